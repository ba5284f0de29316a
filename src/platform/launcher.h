#pragma once
// Starting the user's other programs: the text editor, the web browser, the
// image editor. They run on their own; nothing waits for them.
#include <string>
#include <vector>

namespace mj {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts `program` (a path, or a name looked up on PATH) with `arguments`,
  // in `folder` when one is given. False when it could not be started.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& folder = {}) = 0;
};

// Starts programs as detached processes: they outlive this one and leave no
// zombie behind.
class ProcessLauncher final : public Launcher {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& folder = {}) override;
};

}  // namespace mj
