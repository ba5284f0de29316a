#pragma once
// The records of a cookbook record file as a search reads them: in blocks
// of several hundred records through one open file, so that a scan moving
// forward through the file reads it in large sequential reads, and a record
// chain that jumps back finds its records in one of the last blocks read.
// (Mapping a whole record file costs a page fault per page touched; a
// reused buffer does not.)
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class RecordBlocks {
 public:
  // Opens the file; throws FileError.
  explicit RecordBlocks(const std::string& path);
  ~RecordBlocks();
  RecordBlocks(const RecordBlocks&) = delete;
  RecordBlocks& operator=(const RecordBlocks&) = delete;

  // Record n (1-based), 80 bytes; empty for a record outside the file. The
  // view stays valid only until the next call. Throws FileError on a read
  // error.
  std::string_view Record(std::int64_t n);

 private:
  struct Block {
    std::int64_t first = 0;  // index of its first record (0-based); -1 when empty
    std::size_t size = 0;    // bytes read
    std::uint64_t used = 0;  // when it last served a record
    std::vector<char> bytes;
  };
  Block& Load(std::int64_t blockIndex);

  std::string path_;
  int fd_ = -1;
  std::int64_t fileSize_ = 0;
  std::array<Block, 8> blocks_;
  std::uint64_t clock_ = 0;
};

}  // namespace mj
