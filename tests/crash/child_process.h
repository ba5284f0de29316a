#pragma once
// Runs a program in a child process with extra environment variables, its
// standard output and error gathered in one file.
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace mj::crash {

struct ChildCommand {
  std::vector<std::string> argv;                   // argv[0] is the program's path
  std::map<std::string, std::string> environment;  // added to this process's own
  std::string outputPath;                          // stdout and stderr, replaced
};

struct ChildResult {
  int exitCode = -1;   // when it exited
  int signal = 0;      // when a signal ended it
  std::string output;  // stdout and stderr

  bool Exited(int code) const { return signal == 0 && exitCode == code; }
  std::string Status() const;  // "exit 1" or "signal 9"
};

// Starts the commands held at one gate and opens it once all of them are
// ready, so that they begin at the same moment; waits for all of them.
std::vector<ChildResult> RunTogether(const std::vector<ChildCommand>& commands);

ChildResult RunChild(const ChildCommand& command);

}  // namespace mj::crash
