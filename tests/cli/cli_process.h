#pragma once
// Runs the built marjolet-cli in a child process and gathers what it says:
// its standard output and error apart, and its exit status.
#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace mj::test {

// Where the child starts and what it may not do.
struct ChildSetup {
  std::string workingFolder;  // "" : this process's
  // Files may not grow past this many bytes (RLIMIT_FSIZE, its signal
  // ignored), so that a write fails as on a full disk.
  std::optional<rlim_t> fileSize;
  // File permissions hold for it even when the tests run as root.
  bool obeyPermissions = false;
};

struct CliResult {
  int status = -1;  // the exit status; 128 + the signal when one ended it
  std::string out;
  std::string err;
};

// The exit status of a child that could not be made to obey permissions
// (a root without the right to give up its capabilities).
inline constexpr int kCannotObeyPermissions = 125;

CliResult RunCli(const std::vector<std::string>& arguments, const ChildSetup& setup = {});

}  // namespace mj::test
