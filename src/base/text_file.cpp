/*
 * Reads whole files with POSIX open and read, splits them into lines on CR LF, LF or a lone CR,
 * and writes files by syncing a temporary copy and renaming it over the target. Failures are
 * raised as FileError through ThrowLastFileError. errno is restored after any cleanup call, so the
 * error reports the first failure rather than the result of close or unlink.
 */
#include "base/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/durable_file.h"
#include "base/file_error.h"
#include "base/paths.h"

namespace mj {

std::string ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowLastFileError(path);
  std::string content;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A read interrupted by a signal is retried rather than treated as an error.
      if (errno == EINTR) continue;
      // close may overwrite errno, so the read's error is saved and put back before throwing.
      const int err = errno;
      ::close(fd);
      errno = err;
      ThrowLastFileError(path);
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

std::vector<std::string> SplitLines(std::string_view content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (content[i] != '\r' && content[i] != '\n') continue;
    lines.emplace_back(content.substr(start, i - start));
    // CR LF counts as one line end: "a\r\nb" gives "a", "b", whereas "a\n\rb" gives "a", "", "b".
    if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A last line without an ending is kept. A trailing line end adds no empty line, and empty
  // content gives no lines.
  if (start < content.size()) lines.emplace_back(content.substr(start));
  return lines;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
  return SplitLines(ReadWholeFile(path));
}

void WriteFileAtomic(const std::string& path, std::string_view bytes, const std::string& tempPath) {
  // The default temporary file sits in the target's folder so the rename stays within one file
  // system. It has a hidden name carrying the process id.
  const std::string temp =
      !tempPath.empty()
          ? tempPath
          : JoinPath(DirOnly(path), "." + FileNameOnly(path) + ".tmp" + std::to_string(::getpid()));
  try {
    WriteSyncedFile(temp, bytes);
  } catch (const FileError& e) {
    // The error is rethrown under the target's path with the same error number.
    throw FileError(e.number(), path);
  }
  // The rename makes the complete copy the file in one step; the old one is
  // never half-overwritten.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    // errno is saved across unlink so the rename's error is the one reported.
    const int err = errno;
    ::unlink(temp.c_str());
    errno = err;
    ThrowLastFileError(path);
  }
}

void WriteTextLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                          const std::string& tempPath) {
  std::string content;
  for (const auto& line : lines) {
    content += line;
    content += "\r\n";
  }
  WriteFileAtomic(path, content, tempPath);
}

}  // namespace mj
