/*
 * Writes whole files and makes them durable with POSIX calls. WriteNewFile is shared by both
 * writers and returns the still-open descriptor, so each caller must close it. One writer waits
 * for the data with fdatasync; the other only starts writeback with sync_file_range, and SyncFile
 * does the waiting later. SyncFolder makes name changes in a folder durable. A write or sync that
 * fails unlinks the partial file before throwing.
 */
#include "base/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/file_error.h"

namespace mj {
namespace {

[[noreturn]] void CloseAndThrow(int fd, const std::string& path) {
  // close may overwrite errno, so it is saved here and restored, letting ThrowLastFileError map
  // the original failure.
  const int err = errno;
  ::close(fd);
  errno = err;
  ThrowLastFileError(path);
}

// Opens a new file and writes the bytes; removes the file when that fails.
int WriteNewFile(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) ThrowLastFileError(path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno; ENOSPC makes it report as a full disk
      // (kErrDiskFull).
      if (n == 0) errno = ENOSPC;
      ::unlink(path.c_str());
      CloseAndThrow(fd, path);
    }
    done += static_cast<std::size_t>(n);
  }
  return fd;
}

}  // namespace

void WriteSyncedFile(const std::string& path, std::string_view bytes) {
  const int fd = WriteNewFile(path, bytes);
  if (::fdatasync(fd) != 0) {
    ::unlink(path.c_str());
    CloseAndThrow(fd, path);
  }
  // A failed close after a successful sync throws but leaves the file in place.
  if (::close(fd) != 0) ThrowLastFileError(path);
}

void WriteFileStartingWriteback(const std::string& path, std::string_view bytes) {
  const int fd = WriteNewFile(path, bytes);
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  if (::close(fd) != 0) ThrowLastFileError(path);
}

void SyncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return;
    ThrowLastFileError(path);
  }
  if (::fdatasync(fd) != 0) CloseAndThrow(fd, path);
  ::close(fd);
}

void SyncFolder(const std::string& folder) {
  // An empty folder means the current directory, which is what DirOnly returns for a bare file
  // name.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowLastFileError(folder);
  // Some file systems cannot sync a folder; their renames are as durable as
  // they get.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) CloseAndThrow(fd, folder);
  ::close(fd);
}

}  // namespace mj
