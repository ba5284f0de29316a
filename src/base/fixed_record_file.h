#pragma once
// A random-access file of fixed-length records numbered from 1. A record past
// the end of the file reads as fewer (or zero) bytes, so its fields read blank
// and its links read 0. Every failure throws FileError.
#include <cstdint>
#include <string>
#include <string_view>

namespace mj {

class FixedRecordFile {
 public:
  enum class Mode { kRead, kReadWrite, kCreate };  // kCreate: read/write, created when missing

  FixedRecordFile(const std::string& path, std::size_t recordLength, Mode mode);
  ~FixedRecordFile();
  FixedRecordFile(const FixedRecordFile&) = delete;
  FixedRecordFile& operator=(const FixedRecordFile&) = delete;

  std::string Read(std::int64_t record) const;
  void Write(std::int64_t record, std::string_view bytes);
  // Reads `count` whole records starting at `first` in one read.
  std::string ReadRange(std::int64_t first, std::int64_t count) const;
  void Truncate(std::int64_t records);
  std::int64_t RecordCount() const;  // whole records in the file
  std::int64_t SizeBytes() const;
  void Flush();
  // Starts writing what was written to the disk without waiting for it, so
  // that a later Flush finds little left to do.
  void StartWriteback();
  const std::string& path() const { return path_; }
  std::size_t recordLength() const { return length_; }

 private:
  std::string path_;
  std::size_t length_;
  int fd_ = -1;
};

}  // namespace mj
