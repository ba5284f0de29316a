/*
 * Tests the fixed-length record layer: packing and unpacking fields with RecordWriter and
 * RecordReader, record reads, counts and open errors of FixedRecordFile, splitting paths into
 * folder, name and stem, and formatting dates for the status bar and notes.
 */
#include <gtest/gtest.h>

#include "base/date_format.h"
#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/record.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

TEST(Record, PacksTextPaddedAndIntegersLittleEndian) {
  // Text is padded with blanks or cut to its width and integers go low byte first; the 12-byte
  // length is the sum of the widths 4, 2, 4 and 2.
  const std::string bytes =
      RecordWriter(12).Text("abc", 4).Int16(-2).Int32(0x01020304).Text("toolong", 2).bytes();
  EXPECT_EQ(bytes, std::string("abc \xFE\xFF\x04\x03\x02\x01to", 12));
  RecordReader in(bytes);
  EXPECT_EQ(in.Text(4), "abc");
  EXPECT_EQ(in.Int16(), -2);
  EXPECT_EQ(in.Int32(), 0x01020304);
}

TEST(Record, FieldsPastTheEndReadBlankAndZero) {
  RecordReader in(std::string("R", 1));
  // Moving past the one byte held puts every later field past the end, so each reads as empty text
  // or zero.
  in.At(1);
  EXPECT_EQ(in.Text(60), "");
  EXPECT_EQ(in.Int32(), 0);
}

TEST(FixedRecordFile, ReadsPastTheEndAsNoBytes) {
  test::TempDir dir;
  FixedRecordFile file(dir.File("r.bin"), 4, FixedRecordFile::Mode::kCreate);
  // Records count from 1; writing record 2 of an empty file leaves record 1 as zero bytes, while
  // record 3, past the end, reads as an empty string.
  file.Write(2, "abcd");
  EXPECT_EQ(file.Read(1), std::string(4, '\0'));
  EXPECT_EQ(file.Read(2), "abcd");
  EXPECT_EQ(file.Read(3), "");
  EXPECT_EQ(file.RecordCount(), 2);
}

TEST(FixedRecordFile, MissingFileAndFolderCarryTheirErrorNumbers) {
  test::TempDir dir;
  try {
    // A missing file and a folder opened as a file throw FileError with different numbers.
    FixedRecordFile(dir.File("none.qkf"), 80, FixedRecordFile::Mode::kRead);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.number(), kErrFileNotFound);
  }
  try {
    FixedRecordFile(dir.path(), 80, FixedRecordFile::Mode::kRead);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.number(), kErrPathFileAccess);
  }
}

TEST(Paths, SplitFolderNameAndStem) {
  struct Case {
    std::string path, dir, name, stem, idx;
  } cases[] = {
      {"/home/cook/Books/family.qkf", "/home/cook/Books", "family.qkf", "FAMILY",
       "/home/cook/Books/family.idx"},
      {"/data/v1.2/book.qkf", "/data/v1.2", "book.qkf", "BOOK", "/data/v1.2/book.idx"},
      {"/data/v1.2/noext", "/data/v1.2", "noext", "NOEXT", "/data/v1.2/noext.idx"},
      {"plain.qkf", "", "plain.qkf", "PLAIN", "plain.idx"},
  };
  // The stem is upper-cased without folder or extension, a point in a folder name does not start
  // an extension, and a bare name has an empty folder.
  for (const auto& c : cases) {
    EXPECT_EQ(DirOnly(c.path), c.dir) << c.path;
    EXPECT_EQ(FileNameOnly(c.path), c.name) << c.path;
    EXPECT_EQ(FileStem(c.path), c.stem) << c.path;
    EXPECT_EQ(WithExtension(c.path, "idx"), c.idx) << c.path;
  }
}

TEST(DateFormat, StatusBarAndNoteFormats) {
  const DateTime when{2026, 12, 3, 9, 5, 0, 4};
  // The status bar right-aligns the day with blanks, while "dd" pads it with a zero.
  EXPECT_EQ(StatusBarDate(when), "Thu   3-Dec-2026");
  EXPECT_EQ(FormatDate(when, "dd-mmm-yyyy  hh:mm"), "03-Dec-2026  09:05");
}

}  // namespace
}  // namespace mj
