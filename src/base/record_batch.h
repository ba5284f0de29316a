#pragma once
// Many scattered records of a file read in few reads: the records, in file
// order, are read in spans that take in the short gaps between them, and only
// the records asked for are kept. A batch of thousands of records costs a
// handful of reads instead of one each.
#include <cstdint>
#include <string>
#include <vector>

namespace mj {

class FixedRecordFile;

class RecordBatch {
 public:
  // Reads the records (any order, repeats allowed). Throws FileError.
  RecordBatch(const FixedRecordFile& file, std::vector<std::int64_t> records);

  // What FixedRecordFile::Read gives for the record; one that was not asked
  // for is read from the file then. Throws FileError.
  std::string Read(std::int64_t record) const;

 private:
  const FixedRecordFile& file_;
  std::vector<std::int64_t> records_;  // ascending, each once
  std::vector<std::string> bytes_;     // of records_, in the same order
};

}  // namespace mj
