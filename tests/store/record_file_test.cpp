/*
 * Checks the byte layout of the cookbook file, building expected bytes by hand and comparing them
 * with what the writers produce. It covers the 80-byte header record of a new cookbook and the
 * errors reported for short, foreign, missing or unwritable files. It also checks where each
 * record kind packs its fields. Finally it traces how FindLink hands out record numbers, first
 * along the free chain and then past the last record, updating the header as it goes.
 */
#include <gtest/gtest.h>

#include "base/fixed_record_file.h"
#include "base/text_file.h"
#include "store/cookbook_file.h"
#include "store/record_layout.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

// Little-endian 4 bytes, as the file stores integers: 1 becomes "\x01\0\0\0".
std::string Int32Bytes(std::uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
          static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

// The new header is 'B', three integers (0, 1, 0), the note padded with blanks to 63, and a final
// 0: 1 + 12 + 63 + 4 = 80 bytes, one record.
TEST(NewCookbook, HeaderIsExactlyOneRecord) {
  test::TempDir dir;
  test::ScriptedUi ui;
  const std::string path = dir.File("cook0001.qkf");
  ASSERT_TRUE(WriteNewCookHeader(path, "New cookbook created 13-Dec-2026  10:30", ui));
  const std::string note = "New cookbook created 13-Dec-2026  10:30";
  const std::string expected = "B" + Int32Bytes(0) + Int32Bytes(1) + Int32Bytes(0) + note +
                               std::string(63 - note.size(), ' ') + Int32Bytes(0);
  EXPECT_EQ(ReadWholeFile(path), expected);
}

// A 70-character note is cut to 63, and the record stays 80 bytes.
TEST(NewCookbook, LongNoteIsCutTo63) {
  test::TempDir dir;
  test::ScriptedUi ui;
  ASSERT_TRUE(WriteNewCookHeader(dir.File("a.qkf"), std::string(70, 'n'), ui));
  const auto header = ReadFullCookHeader(dir.File("a.qkf"), ui);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->note, std::string(63, 'n'));
  EXPECT_EQ(ReadWholeFile(dir.File("a.qkf")).size(), 80u);
}

// A 40-byte file is too short for a header (error 62), 80 bytes not starting with 'B' are refused
// (error 321), and a missing file gives error 53; each message ends with the path after two
// carriage returns.
TEST(CookbookHeader, DamagedHeadersAreReportedNotRead) {
  test::TempDir dir;
  test::ScriptedUi ui;
  WriteFileAtomic(dir.File("short.qkf"), std::string(40, 'B'));
  WriteFileAtomic(dir.File("text.qkf"), std::string(80, 'x'));
  EXPECT_FALSE(ReadFullCookHeader(dir.File("short.qkf"), ui));
  EXPECT_FALSE(ReadRecipeCount(dir.File("text.qkf"), ui));
  EXPECT_FALSE(ReadRecipeCount(dir.File("none.qkf"), ui));
  EXPECT_EQ(
      ui.MessageTexts(),
      (std::vector<std::string>{
          "ReadFullCookHeader:  VB Error 62 reading cookbook in path \r\r" + dir.File("short.qkf"),
          "VB Error 321 reading cookbook in path \r\r" + dir.File("text.qkf"),
          "VB Error 53 reading cookbook in path \r\r" + dir.File("none.qkf")}));
}

// The folder is not created; the write fails with error 53 and nothing is left behind to read.
TEST(CookbookHeader, WritingIntoAMissingFolderIsReported) {
  test::TempDir dir;
  test::ScriptedUi ui;
  const std::string path = dir.File("no/such/folder/x.qkf");
  EXPECT_FALSE(WriteNewCookHeader(path, "", ui));
  EXPECT_EQ(
      ui.MessageTexts(),
      std::vector<std::string>{"VB Error 53 writing header on new cookbook in path \r\r" + path});
}

// Byte 0 holds the record kind, the title follows at byte 1, and the integer 24 sits little-endian
// at bytes 70 and 71; LinkOf reads the link without unpacking the rest.
TEST(RecordLayout, EveryKindRoundTripsAtItsOffsets) {
  RecipeHeadRecord head{'R', "Apple Pie", 24, 3, 2, 77};
  const std::string h = Pack(head);
  ASSERT_EQ(h.size(), 80u);
  EXPECT_EQ(h.substr(0, 10), "RApple Pie");
  EXPECT_EQ(h.substr(70, 2), std::string("\x18\x00", 2));
  EXPECT_EQ(LinkOf(h), 77);
  EXPECT_EQ(UnpackRecipeHead(h).directionCount, 2);

  QuantityRecord q;
  q.quantity = "1 1/2";
  q.preparation = "chopped";
  q.link = 9;
  const std::string qb = Pack(q);
  // With no nutrition link set, bytes 64 to 75 hold zeros, "M0" and blanks, and the food number
  // reads back as "0".
  EXPECT_EQ(qb.substr(64, 12), "00000M0     ");  // unlinked nutrition fields
  const QuantityRecord back = UnpackQuantity(qb);
  EXPECT_EQ(back.quantity, "1 1/2");
  EXPECT_EQ(back.foodNumber, "0");
  EXPECT_EQ(back.link, 9);

  // Direction text longer than 75 characters is cut to 75 when packed.
  const std::string d = Pack(DirectionRecord{std::string(80, 'x'), 0});
  EXPECT_EQ(d.substr(0, 1), "D");
  EXPECT_EQ(UnpackDirection(d).text, std::string(75, 'x'));

  const std::string i = Pack(IngredientRecord{"flour", "cups", 5});
  EXPECT_EQ(i.substr(36, 4), "cups");
  EXPECT_EQ(UnpackIngredient(i).unit, "cups");
  const std::string n = Pack(RecipeInfoRecord{"Grandma", "8 servings", "1:30", 6});
  EXPECT_EQ(n.substr(56, 10), "8 servings");
  EXPECT_EQ(UnpackRecipeInfo(n).prepTime, "1:30");
}

// Inputs are the header's free head and last record, the number of records in the file and the
// link stored in record 5; the last four fields are the expected record, its next and the header's
// values after the call.
struct FindLinkCase {
  const char* name;
  std::int32_t freeHead, lastRecord;
  int recordsInFile;
  std::int32_t linkOfRecord5;
  std::int32_t record, next, freeAfter, lastAfter;
};

// Lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const FindLinkCase& c, std::ostream* os) {
  *os << c.name;
}

class FindLinkTest : public testing::TestWithParam<FindLinkCase> {};

TEST_P(FindLinkTest, HandsOutFreeRecordsFirst) {
  const FindLinkCase& c = GetParam();
  test::TempDir dir;
  test::ScriptedUi ui;
  FixedRecordFile file(dir.File("c.qkf"), kRecordLength, FixedRecordFile::Mode::kCreate);
  // Every record links to 0 except record 5, which carries the case's link.
  for (int r = 1; r <= c.recordsInFile; ++r)
    file.Write(r, Pack(DirectionRecord{"", r == 5 ? c.linkOfRecord5 : 0}));
  CookbookHeader header;
  header.freeHead = c.freeHead;
  header.lastRecord = c.lastRecord;
  const auto link = FindLink(header, file, ui);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->record, c.record);
  EXPECT_EQ(link->next, c.next);
  EXPECT_EQ(header.freeHead, c.freeAfter);
  EXPECT_EQ(header.lastRecord, c.lastAfter);
}

// EmptyChain appends past record 10; ChainOfOne takes record 5, whose link 0 sends next and the
// free head to 11; ChainOfTwo follows 5 to 7, leaving the end at 10; ChainPastTheEnd takes a free
// head beyond the file and moves both values to 12.
INSTANTIATE_TEST_SUITE_P(Cases, FindLinkTest,
                         testing::Values(FindLinkCase{"EmptyChain", 0, 10, 10, 0, 11, 12, 0, 11},
                                         FindLinkCase{"ChainOfOne", 5, 10, 10, 0, 5, 11, 11, 11},
                                         FindLinkCase{"ChainOfTwo", 5, 10, 10, 7, 5, 7, 7, 10},
                                         FindLinkCase{"ChainPastTheEnd", 11, 11, 10, 0, 11, 12, 12,
                                                      12}),
                         [](const auto& info) { return std::string(info.param.name); });

// Free chain 3 -> 5 ends, so the calls hand out 3, 5, then 7 and 8 past the last record 6; each
// next equals the record handed out after it, so one recipe's records form a single chain.
TEST(FindLink, ARecipeWrittenInOneRunIsOneChain) {
  test::TempDir dir;
  test::ScriptedUi ui;
  FixedRecordFile file(dir.File("c.qkf"), kRecordLength, FixedRecordFile::Mode::kCreate);
  for (int r = 1; r <= 6; ++r) file.Write(r, Pack(DirectionRecord{"", 0}));
  file.Write(3, Pack(DirectionRecord{"", 5}));  // free chain 3 -> 5 -> end
  CookbookHeader header;
  header.freeHead = 3;
  header.lastRecord = 6;
  std::vector<std::int32_t> records, nexts;
  for (int k = 0; k < 4; ++k) {
    const auto link = FindLink(header, file, ui);
    ASSERT_TRUE(link);
    records.push_back(link->record);
    nexts.push_back(link->next);
  }
  EXPECT_EQ(records, (std::vector<std::int32_t>{3, 5, 7, 8}));
  EXPECT_EQ(nexts, (std::vector<std::int32_t>{5, 7, 8, 9}));
}

}  // namespace
}  // namespace mj
