/*
 * Wraps one descriptor, opened in the constructor and closed in the destructor. Records are read
 * and written with pread/pwrite at computed offsets, so no shared file position is involved.
 * ReadRange returns what is there and stops early at end of file. StartWriteback and Flush split
 * durability into a start that does not block and a sync that waits.
 */
#include "base/fixed_record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/file_error.h"

namespace mj {

FixedRecordFile::FixedRecordFile(const std::string& path, std::size_t recordLength, Mode mode)
    : path_(path), length_(recordLength) {
  int flags = O_CLOEXEC;
  if (mode == Mode::kRead) flags |= O_RDONLY;
  if (mode == Mode::kReadWrite) flags |= O_RDWR;
  // kCreate has no O_TRUNC, so an existing file keeps its records.
  if (mode == Mode::kCreate) flags |= O_RDWR | O_CREAT;
  fd_ = ::open(path.c_str(), flags, 0666);
  if (fd_ < 0) ThrowLastFileError(path);
  struct stat st {};
  // A folder can be opened read-only, so it is refused here as a path access error.
  if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw FileError(kErrPathFileAccess, path);
  }
}

FixedRecordFile::~FixedRecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string FixedRecordFile::ReadRange(std::int64_t first, std::int64_t count) const {
  if (first < 1) throw FileError(kErrBadRecordNumber, path_);
  // The buffer holds count whole records, e.g. 3 records of length 100 take 300 bytes; it is later
  // shrunk to what was actually read.
  std::string bytes(static_cast<std::size_t>(count) * length_, '\0');
  std::size_t done = 0;
  // Record 1 starts at offset 0; with length 100, record 5 starts at byte 400.
  const off_t offset = static_cast<off_t>(first - 1) * static_cast<off_t>(length_);
  while (done < bytes.size()) {
    const ssize_t n =
        ::pread(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowLastFileError(path_);
    // End of file ends the loop, so records past the end come back short or empty instead of
    // failing.
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

std::string FixedRecordFile::Read(std::int64_t record) const {
  return ReadRange(record, 1);
}

void FixedRecordFile::Write(std::int64_t record, std::string_view bytes) {
  // No upper bound is checked: a record beyond the end grows the file, and the gap reads as zero
  // bytes.
  if (record < 1) throw FileError(kErrBadRecordNumber, path_);
  std::size_t done = 0;
  const off_t offset = static_cast<off_t>(record - 1) * static_cast<off_t>(length_);
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ThrowLastFileError(path_);
    done += static_cast<std::size_t>(n);
  }
}

void FixedRecordFile::Truncate(std::int64_t records) {
  // Sets the size to a whole number of records, cutting the file or extending it.
  if (::ftruncate(fd_, static_cast<off_t>(records) * static_cast<off_t>(length_)) != 0)
    ThrowLastFileError(path_);
}

std::int64_t FixedRecordFile::SizeBytes() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) ThrowLastFileError(path_);
  return st.st_size;
}

std::int64_t FixedRecordFile::RecordCount() const {
  // Integer division drops a trailing partial record, e.g. 250 bytes with length 100 gives 2.
  return SizeBytes() / static_cast<std::int64_t>(length_);
}

void FixedRecordFile::StartWriteback() {
  // Only a hint: a file system without it syncs everything at Flush.
  ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void FixedRecordFile::Flush() {
  if (::fdatasync(fd_) != 0) ThrowLastFileError(path_);
}

}  // namespace mj
