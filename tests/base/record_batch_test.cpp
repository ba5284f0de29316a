// Reading many scattered records at once gives what reading them one by one
// gives, wherever they lie: in one span, across the span limit, past the end.
#include "base/record_batch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

class RecordBatchTest : public ::testing::Test {
 protected:
  // 9,000 records of 6 bytes, each naming itself, and half a record after
  // them.
  RecordBatchTest() : file_(dir_.File("r.bin"), 6, FixedRecordFile::Mode::kCreate) {
    std::string bytes;
    for (int r = 1; r <= 9000; ++r) {
      const std::string name = std::to_string(r);
      bytes += std::string(6 - name.size(), '#') + name;
    }
    file_.Write(1, bytes + "tai");
  }

  test::TempDir dir_;
  FixedRecordFile file_;
};

TEST_F(RecordBatchTest, GivesWhatSingleReadsGive) {
  std::vector<std::int64_t> spread;
  for (std::int64_t r = 1; r <= 9000; r += 37) spread.push_back(r);
  const std::vector<std::vector<std::int64_t>> batches = {
      {9000, 2, 1, 2, 150},      // any order, a repeat
      spread,                    // longer than one span may be
      {1, 9000},                 // far apart
      {8999, 9001, 9002, 12000}  // the half record and past the end
  };
  for (const std::vector<std::int64_t>& records : batches) {
    const RecordBatch batch(file_, records);
    for (std::int64_t r : records) EXPECT_EQ(batch.Read(r), file_.Read(r)) << r;
  }
  EXPECT_EQ(RecordBatch(file_, {9001}).Read(9001), "tai");
}

TEST_F(RecordBatchTest, RecordNotAskedForIsReadThen) {
  const RecordBatch batch(file_, {10, 20});
  file_.Write(15, "fresh!");
  EXPECT_EQ(batch.Read(15), "fresh!");
}

TEST_F(RecordBatchTest, BadRecordNumberFailsAsTheFileDoes) {
  const RecordBatch batch(file_, {0, -3, 5});
  EXPECT_EQ(batch.Read(5), "#####5");
  for (std::int64_t r : {0, -3}) {
    try {
      batch.Read(r);
      FAIL() << r;
    } catch (const FileError& e) {
      EXPECT_EQ(e.number(), kErrBadRecordNumber);
    }
  }
}

}  // namespace
}  // namespace mj
