#pragma once
// A launcher that starts nothing and keeps what it was asked to start.
#include <string>
#include <vector>

#include "platform/launcher.h"

namespace mj::test {

class RecordingLauncher final : public Launcher {
 public:
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
  };
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return succeed;
  }
  std::vector<Started> started;
  bool succeed = true;
};

}  // namespace mj::test
