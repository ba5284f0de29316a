#include "base/record_batch.h"

#include <algorithm>

#include "base/fixed_record_file.h"

namespace mj {
namespace {

// Reading a gap this long costs less than another read.
constexpr std::int64_t kLargestGap = 64;
// A span's buffer stays small however many records the batch holds.
constexpr std::int64_t kLargestSpan = 4096;

}  // namespace

RecordBatch::RecordBatch(const FixedRecordFile& file, std::vector<std::int64_t> records)
    : file_(file) {
  // Numbers below 1 are left to Read, which fails on them as the file does.
  std::erase_if(records, [](std::int64_t record) { return record < 1; });
  std::sort(records.begin(), records.end());
  records.erase(std::unique(records.begin(), records.end()), records.end());
  records_ = std::move(records);
  bytes_.reserve(records_.size());
  const std::size_t length = file.recordLength();
  for (std::size_t i = 0; i < records_.size();) {
    const std::int64_t first = records_[i];
    std::size_t end = i + 1;
    while (end < records_.size() && records_[end] - records_[end - 1] <= kLargestGap &&
           records_[end] - first < kLargestSpan)
      ++end;
    const std::string span = file.ReadRange(first, records_[end - 1] - first + 1);
    for (; i < end; ++i) {
      const std::size_t at = static_cast<std::size_t>(records_[i] - first) * length;
      bytes_.push_back(at < span.size() ? span.substr(at, length) : std::string());
    }
  }
}

std::string RecordBatch::Read(std::int64_t record) const {
  const auto found = std::lower_bound(records_.begin(), records_.end(), record);
  if (found == records_.end() || *found != record) return file_.Read(record);
  return bytes_[static_cast<std::size_t>(found - records_.begin())];
}

}  // namespace mj
