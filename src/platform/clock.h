#pragma once
#include "base/date_format.h"

namespace mj {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

// The local time of the system.
class SystemClock : public Clock {
 public:
  DateTime Now() const override;
};

}  // namespace mj
