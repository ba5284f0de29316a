/*
 * Reads the fixed-length records of one file through a cache of eight blocks, each holding 800
 * consecutive records loaded with pread. Record turns a 1-based number into a block, reuses a
 * cached block or has Load refill the least recently used one, and stamps it with a rising clock
 * so the oldest is chosen next. The descriptor and file size taken at construction serve every
 * read. A returned view points into a block's buffer, which a later Load may overwrite.
 */
#include "find/keyword_search_records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/file_error.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// 800 records, 64,000 bytes: large enough that a scan reads the file in a
// few hundred reads, small enough that eight of them stay in the cache.
constexpr std::int64_t kRecordsPerBlock = 800;
constexpr std::size_t kBlockBytes = kRecordsPerBlock * kRecordLength;

}  // namespace

RecordBlocks::RecordBlocks(const std::string& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) ThrowLastFileError(path);
  struct stat st {};
  // A directory is refused here with a file error. The descriptor is closed first because the
  // destructor does not run for a constructor that throws.
  if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd_);
    throw FileError(kErrPathFileAccess, path);
  }
  fileSize_ = st.st_size;
  // A first index of -1 marks every block empty so that no lookup matches it. Their used stamps
  // stay 0, so Load fills empty blocks before it evicts loaded ones.
  for (Block& b : blocks_) b.first = -1;
}

RecordBlocks::~RecordBlocks() {
  ::close(fd_);
}

std::string_view RecordBlocks::Record(std::int64_t n) {
  // Record n ends at byte n * 80, so record 3 needs a file of at least 240 bytes. A partial last
  // record gives an empty view.
  if (n < 1 || n * static_cast<std::int64_t>(kRecordLength) > fileSize_) return {};
  const std::int64_t index = n - 1;
  // Example: record 1601 has index 1600, which falls in block 2 (first index 1600), at offset 0.
  const std::int64_t blockIndex = index / kRecordsPerBlock;
  const auto found = std::find_if(blocks_.begin(), blocks_.end(), [&](const Block& b) {
    return b.first == blockIndex * kRecordsPerBlock;
  });
  Block& block = found != blocks_.end() ? *found : Load(blockIndex);
  block.used = ++clock_;
  const std::size_t offset = static_cast<std::size_t>(index - block.first) * kRecordLength;
  // Gives an empty view when the block holds fewer bytes than this record needs, as when the reads
  // stopped short of the size seen at open.
  if (offset + kRecordLength > block.size) return {};
  return {block.bytes.data() + offset, kRecordLength};
}

RecordBlocks::Block& RecordBlocks::Load(std::int64_t blockIndex) {
  Block& block = *std::min_element(blocks_.begin(), blocks_.end(),
                                   [](const Block& a, const Block& b) { return a.used < b.used; });
  block.bytes.resize(kBlockBytes);
  // The block is marked empty before reading, so a read that throws leaves no block claiming
  // records it does not hold.
  block.first = -1;
  block.size = 0;
  const off_t start = static_cast<off_t>(blockIndex * static_cast<std::int64_t>(kBlockBytes));
  // pread may return fewer bytes than asked for. The loop goes on until the block is full, the
  // file ends (0) or an error throws, and it retries on EINTR.
  while (block.size < kBlockBytes) {
    const ssize_t n = ::pread(fd_, block.bytes.data() + block.size, kBlockBytes - block.size,
                              start + static_cast<off_t>(block.size));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowLastFileError(path_);
    if (n == 0) break;
    block.size += static_cast<std::size_t>(n);
  }
  block.first = blockIndex * kRecordsPerBlock;
  return block;
}

}  // namespace mj
