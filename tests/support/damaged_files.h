#pragma once
// Damaging a cookbook the way a crash, a bad disk or another program does,
// and telling afterwards whether anything in its folder changed.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "base/fixed_record_file.h"
#include "base/text_file.h"
#include "store/record_layout.h"

namespace mj::test {

// Overwrites the link of record `record` of a record file (and its kind
// letter when given).
inline void DamageRecord(const std::string& qkf, std::int32_t record, std::int32_t link,
                         char kind = 0) {
  FixedRecordFile file(qkf, kRecordLength, FixedRecordFile::Mode::kReadWrite);
  std::string bytes = file.Read(record);
  bytes.replace(kLinkOffset, 4, Pack(DirectionRecord{"", link}).substr(kLinkOffset, 4));
  if (kind != 0) bytes[0] = kind;
  file.Write(record, bytes);
}

// Every file of a folder (not its subfolders) by name, with its bytes.
using FolderBytes = std::map<std::string, std::string>;
inline FolderBytes FolderContents(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file())
      files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
  return files;
}

// Runs `body` in a child process whose files may not grow past `bytes`
// (the signal of the limit ignored, so that a write past it fails as on a
// full disk). Gives the child's exit status, `body`'s result; -1 when it
// did not exit normally.
inline int RunWithFileSizeLimit(rlim_t bytes, const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
    ::_exit(body());
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace mj::test
