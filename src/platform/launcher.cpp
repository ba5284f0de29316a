#include "platform/launcher.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mj {

bool ProcessLauncher::Start(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& folder) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // The grandchild reports through the pipe whether exec worked: the pipe
  // closes on a successful exec and carries one byte when it failed.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    // The intermediate child exits at once so the program is adopted by init.
    setsid();
    if (fork() == 0) {
      if (folder.empty() || chdir(folder.c_str()) == 0) execvp(argv[0], argv.data());
      const char failed = 1;
      [[maybe_unused]] auto n = write(report[1], &failed, 1);
    }
    _exit(0);
  }
  close(report[1]);
  int status = 0;
  waitpid(child, &status, 0);
  char failed = 0;
  const ssize_t n = read(report[0], &failed, 1);
  close(report[0]);
  return n == 0;
}

}  // namespace mj
