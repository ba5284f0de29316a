/*
 * Runs programs in forked children whose output goes to files, starting them together. Each child
 * is forked with a merged environment and then blocks reading a shared pipe; only after every
 * child is forked does the parent close both pipe ends, so that end of file reaches all of them at
 * once and each runs execve. The parent then waits for each child in turn and reads its output
 * file. Argument and environment arrays are built before fork, because the child may only make
 * async-signal-safe calls.
 */
#include "crash/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "crash/bytes.h"

// The process's own variables, read to build each child's environment.
extern char** environ;

namespace mj::crash {
namespace {

// The variables of this process with the command's own put over them.
std::vector<std::string> EnvironmentOf(const ChildCommand& command) {
  // A map keeps one value per name, so a command's value replaces an inherited one of the same
  // name; entries without '=' are dropped.
  std::map<std::string, std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos) merged[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [name, value] : command.environment) merged[name] = value;
  std::vector<std::string> entries;
  for (const auto& [name, value] : merged) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers point into `texts`, which must outlive them and must not be resized; the trailing
// null ends the array as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In the child: waits until the gate's write end is closed by the parent,
// then becomes the program. Only async-signal-safe calls from here on.
[[noreturn]] void BecomeProgram(int gate, int output, char** argv, char** envp) {
  char byte;
  // read returns 0 only once every write end is closed; EINTR is retried so a signal cannot
  // release one child early.
  while (::read(gate, &byte, 1) < 0 && errno == EINTR) {
  }
  ::dup2(output, STDOUT_FILENO);
  ::dup2(output, STDERR_FILENO);
  ::execve(argv[0], argv, envp);
  ::_exit(127);
}

struct Started {
  pid_t pid;
  std::string outputPath;
};

// Output is opened with O_CLOEXEC, yet the dup2 copies on stdout and stderr survive execve while
// the original descriptor closes.
Started Start(const ChildCommand& command, int gate[2]) {
  std::vector<std::string> args = command.argv;
  std::vector<std::string> env = EnvironmentOf(command);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);
  const int output =
      ::open(command.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (output < 0) throw std::runtime_error("cannot write " + command.outputPath);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(gate[1]);
    BecomeProgram(gate[0], output, argv.data(), envp.data());
  }
  ::close(output);
  if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  return {pid, command.outputPath};
}

ChildResult Wait(const Started& child) {
  int status = 0;
  while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
  }
  ChildResult result;
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  // Read after the child has ended; a missing output file gives empty output.
  result.output = ReadBytes(child.outputPath).value_or("");
  return result;
}

}  // namespace

std::string ChildResult::Status() const {
  return signal != 0 ? "signal " + std::to_string(signal) : "exit " + std::to_string(exitCode);
}

std::vector<ChildResult> RunTogether(const std::vector<ChildCommand>& commands) {
  int gate[2];
  if (::pipe2(gate, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  std::vector<Started> children;
  for (const ChildCommand& command : commands) children.push_back(Start(command, gate));
  ::close(gate[0]);
  ::close(gate[1]);
  std::vector<ChildResult> results;
  for (const Started& child : children) results.push_back(Wait(child));
  return results;
}

ChildResult RunChild(const ChildCommand& command) {
  // A single command goes through the same gate, as a list of one.
  return RunTogether({command}).front();
}

}  // namespace mj::crash
