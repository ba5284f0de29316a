/*
 * Buffers a QIODevice client's writes in memory and flushes them to a temporary file beside the
 * target once 256 KiB collect. Commit flushes the rest, syncs, closes and renames the file over
 * the target. The first failed write is kept in failedErrno_; every later write then returns -1,
 * and Commit discards the temporary file and throws. The destructor removes the temporary file
 * unless Commit got as far as closing it.
 */
#include "ui/staged_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "base/file_error.h"
#include "base/paths.h"

namespace mj {
namespace {

// Writes go to the disk in pieces this large rather than one per call: the
// PDF writer makes many small ones.
constexpr std::size_t kWriteChunk = 256 * 1024;

// For example, /docs/list.pdf becomes /docs/.list.pdf.1234.part for process 1234: a hidden name in
// the same directory, so the final rename moves it within one file system.
std::string TemporaryNameBeside(const std::string& target) {
  std::string name = FileNameOnly(target);
  name.insert(0, 1, '.');
  name += '.';
  name += std::to_string(::getpid());
  name += ".part";
  return JoinPath(DirOnly(target), name);
}

}  // namespace

StagedFile::StagedFile(const std::string& target)
    : target_(target), temp_(TemporaryNameBeside(target)) {
  fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) ThrowLastFileError(target_);
  // The Qt side is opened only after the descriptor exists, so a throw above leaves the device
  // closed.
  QIODevice::open(QIODevice::WriteOnly);
}

StagedFile::~StagedFile() {
  // fd_ is -1 once Commit closed it or DiscardAndThrow ran; both already dealt with the temporary
  // file.
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temp_.c_str());
}

int StagedFile::ErrorNumber() const {
  return failedErrno_ == 0 ? 0 : ErrorNumberFromErrno(failedErrno_);
}

// The device is write-only, so every read fails.
qint64 StagedFile::readData(char*, qint64) {
  return -1;
}

qint64 StagedFile::writeData(const char* data, qint64 size) {
  if (failedErrno_ != 0) return -1;
  pending_.append(data, static_cast<std::size_t>(size));
  // Data below kWriteChunk stays in pending_ but is still reported as written; a failed flush
  // makes this call return -1.
  if (pending_.size() >= kWriteChunk && !WriteOut()) return -1;
  return size;
}

bool StagedFile::WriteOut() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    // A write interrupted by a signal is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that moves no bytes is recorded as a full disk; the buffer is dropped in either
      // failure.
      failedErrno_ = n == 0 ? ENOSPC : errno;
      pending_.clear();
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  pending_.clear();
  return true;
}

void StagedFile::Commit() {
  // After an earlier failure the flush is skipped; a flush that fails here sets failedErrno_ for
  // the next line.
  if (failedErrno_ == 0) WriteOut();
  if (failedErrno_ != 0) DiscardAndThrow(failedErrno_);
  // The data must be on the disk before the name says the file is whole.
  if (::fdatasync(fd_) != 0) DiscardAndThrow(errno);
  // fd_ becomes -1 before close reports, so a failing close is not closed a second time by
  // DiscardAndThrow or the destructor.
  if (::close(std::exchange(fd_, -1)) != 0) DiscardAndThrow(errno);
  if (::rename(temp_.c_str(), target_.c_str()) != 0) DiscardAndThrow(errno);
  QIODevice::close();
}

void StagedFile::DiscardAndThrow(int err) {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  ::unlink(temp_.c_str());
  QIODevice::close();
  throw FileError(ErrorNumberFromErrno(err), target_);
}

}  // namespace mj
