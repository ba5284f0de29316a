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
    std::string folder;
  };
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& folder = {}) override {
    started.push_back({program, arguments, folder});
    return succeed;
  }
  std::vector<Started> started;
  bool succeed = true;
};

}  // namespace mj::test
