// The conversion table file, its lookup, and the table shipped with the
// program.
#include "shop/unit_conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "base/tagged_value.h"
#include "base/text.h"
#include "base/text_file.h"
#include "shop/conversion_order.h"
#include "shop/conversion_print.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

// resize pads with spaces when text is shorter than width and cuts it when longer.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A record is 35 item bytes, 18 from-unit bytes, the factor bytes from PutDouble and 18 to-unit
// bytes. With an 8-byte factor that is 35 + 18 + 8 + 18 = 79 bytes.
std::string RecordOf(const std::string& item, const std::string& from, double factor,
                     const std::string& to) {
  std::string factorBytes;
  PutDouble(factorBytes, factor);
  return Padded(item, 35) + Padded(from, 18) + factorBytes + Padded(to, 18);
}

TEST(ConversionFile, TwoEntryTableIsWrittenByteForByte) {
  const ConversionTable table = {{"*", "cup", 16, "tbsp"}, {"flour", "cup", 4.5, "oz"}};
  // Six bytes come before the first record; the two records follow directly with no separator.
  const std::string expected = std::string("\x03\x00\x02\x00\x00\x00", 6) +
                               RecordOf("*", "cup", 16, "tbsp") +
                               RecordOf("flour", "cup", 4.5, "oz");
  EXPECT_EQ(ConversionFileBytes(table), expected);
  // The first factor starts at offset 59 = 6 + 35 + 18, right after the item and from-unit texts
  // of the first record.
  EXPECT_EQ(expected.substr(6 + 53, 8), std::string("\0\0\0\0\0\0\x30\x40", 8));
  EXPECT_EQ(ParseConversions(expected), table);
}

TEST(ConversionFile, ReadsAnyNumericCountAndTrimsTexts) {
  std::string int16Count;
  PutInt16Tagged(int16Count, 1);
  // The count here is written with PutInt16Tagged instead of the way ConversionFileBytes writes
  // it; the record's texts are trimmed on both sides when read.
  const auto table = ParseConversions(int16Count + RecordOf("  sugar", "cup ", 7, " oz"));
  ASSERT_TRUE(table);
  EXPECT_EQ(*table, (ConversionTable{{"sugar", "cup", 7, "oz"}}));
}

TEST(ConversionFile, DamagedFilesAreRefused) {
  std::string countOfTwo;
  PutInt32Tagged(countOfTwo, 2);
  std::string negativeCount;
  PutInt32Tagged(negativeCount, -1);
  std::string textCount;
  PutTextTagged(textCount, "2");
  const std::string record = RecordOf("*", "cup", 16, "tbsp");
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"count cut short", countOfTwo.substr(0, 4)},
      {"count larger than its records", countOfTwo + record},
      {"last record truncated", countOfTwo + record + record.substr(0, 78)},
      {"negative count", negativeCount + record},
      {"count that is text", textCount + record + record},
      {"unknown type code", std::string("\x09\x00", 2) + record},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseConversions(c.bytes)) << c.what;
}

TEST(ConversionFile, MissingFileReadsAsNothing) {
  test::TempDir dir;
  // A missing file gives an empty optional rather than an error.
  EXPECT_FALSE(ReadConversions(dir.File("unitcvrt.lst")));
}

// Zero and NaN factors are parsed as they are, but UsableFactor rejects both.
TEST(ConversionFile, FactorsOfZeroOrNoNumberAreReadAsTheyStand) {
  const ConversionTable table = {{"*", "cup", 0, "tbsp"},
                                 {"*", "lb", std::numeric_limits<double>::quiet_NaN(), "oz"}};
  const auto read = ParseConversions(ConversionFileBytes(table));
  ASSERT_TRUE(read);
  EXPECT_EQ((*read)[0].factor, 0);
  EXPECT_TRUE(std::isnan((*read)[1].factor));
  EXPECT_FALSE(UsableFactor((*read)[0].factor));
  EXPECT_FALSE(UsableFactor((*read)[1].factor));
}

TEST(WriteConversions, LeavesOutRowsWhoseFactorIsNoNumber) {
  test::TempDir dir;
  const std::string path = dir.File("unitcvrt.lst");
  test::ScriptedUi ui;
  // Factors arrive as text here. The row with "a lot" is left out and reported once, and the other
  // rows keep their order.
  ASSERT_TRUE(WriteConversions(
      path, {{"*", "cup", "16", "tbsp"}, {"*", "lb", "a lot", "oz"}, {"*", "tbsp", "3", "tsp"}},
      ui));
  EXPECT_EQ(ReadConversions(path),
            (ConversionTable{{"*", "cup", 16, "tbsp"}, {"*", "tbsp", 3, "tsp"}}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "13 trying to save non-numeric quantity \r\ra lot\r\rfound for conversion from lb to "
            "oz\r\rThis entry will not be included in the file.\r\rMake sure all your entries are "
            "valid numeric and not letters or special characters.");
}

TEST(WriteConversions, AFailedWriteIsReported) {
  test::TempDir dir;
  // A folder in the file's place: the new file cannot be put there.
  const std::string path = dir.File("unitcvrt.lst");
  // A folder with a file inside sits at the target path, so the write fails; the folder's content
  // must survive.
  std::filesystem::create_directory(path);
  WriteFileAtomic(path + "/kept", "x");
  test::ScriptedUi ui;
  EXPECT_FALSE(WriteConversions(path, {{"*", "a", "1", "b"}}, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(StartsWith(ui.messages[0].text, "VB Error ")) << ui.messages[0].text;
  EXPECT_TRUE(EndsWith(ui.messages[0].text, " in WriteConversions\r\r" + path));
  EXPECT_EQ(ReadWholeFile(path + "/kept"), "x");
}

// The item matches exactly or through "*", and units match with case; inputs are trimmed first.
// unitA as the from-unit gives kForward, and the reverse gives kBackward with the stored factor
// unchanged. "flour cup lb" finds the flour lb-to-cup entry, backward, at 3.5.
TEST(FindConversion, LooksUpFromTheLastEntryForward) {
  const ConversionTable table = {{"*", "cup", 16, "tbsp"},
                                 {"*", "lb", 16, "oz"},
                                 {"flour", "cup", 4.5, "oz"},
                                 {"flour", "lb", 3.5, "cup"}};
  const struct {
    const char* item;
    const char* unitA;
    const char* unitB;
    std::optional<double> factor;
    ConversionDirection direction;
  } cases[] = {
      {"flour", "cup", "oz", 4.5, ConversionDirection::kForward},
      {"sugar", "cup", "tbsp", 16, ConversionDirection::kForward},
      {"sugar", "tbsp", "cup", 16, ConversionDirection::kBackward},
      {"flour", "cup", "lb", 3.5, ConversionDirection::kBackward},
      {" flour ", " cup", "oz ", 4.5, ConversionDirection::kForward},
      {"Flour", "cup", "oz", std::nullopt, {}},
      {"sugar", "cup", "oz", std::nullopt, {}},
      {"sugar", "Cup", "tbsp", std::nullopt, {}},
  };
  for (const auto& c : cases) {
    const auto match = FindConversion(table, c.item, c.unitA, c.unitB);
    ASSERT_EQ(match.has_value(), c.factor.has_value()) << c.item << " " << c.unitA;
    if (!match) continue;
    EXPECT_EQ(match->factor, *c.factor) << c.item << " " << c.unitA;
    EXPECT_EQ(match->direction, c.direction) << c.item << " " << c.unitA;
  }
}

// Both entries qualify for butter cup/tbsp, and the later, backward one is returned.
TEST(FindConversion, TheLaterOfTwoQualifyingEntriesWins) {
  const ConversionTable table = {{"*", "cup", 16, "tbsp"}, {"butter", "tbsp", 0.0625, "cup"}};
  const auto match = FindConversion(table, "butter", "cup", "tbsp");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->factor, 0.0625);
  EXPECT_EQ(match->direction, ConversionDirection::kBackward);
}

// The shipped table is made from its readable source by a script; both are
// kept, so they must say the same.
TEST(ShippedConversions, BinaryMatchesItsTextSource) {
  std::vector<ConversionRow> rows;
  // Blank lines and lines starting with "#" are skipped; each other line must hold four
  // '|'-separated fields: item, from unit, factor text, to unit.
  for (const std::string& line : ReadTextLines(std::string(MARJOLET_DATA_DIR) + "/unitcvrt.txt")) {
    if (Trim(line).empty() || StartsWith(line, "#")) continue;
    const std::vector<std::string> fields = Split(line, '|');
    ASSERT_EQ(fields.size(), 4u) << line;
    rows.push_back({Trim(fields[0]), Trim(fields[1]), Trim(fields[2]), Trim(fields[3])});
  }
  // Rows are ordered with SortRows before writing, so the written bytes can be compared with the
  // shipped file.
  SortRows(rows);
  test::TempDir dir;
  test::ScriptedUi ui;
  ASSERT_TRUE(WriteConversions(dir.File("unitcvrt.lst"), rows, ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ReadWholeFile(dir.File("unitcvrt.lst")),
            ReadWholeFile(std::string(MARJOLET_DATA_DIR) + "/unitcvrt.lst"));
}

// Every factor must be usable and positive. Once an entry for a specific item appears, no "*"
// entry may follow, so all generic entries come first.
TEST(ShippedConversions, EveryFactorIsUsableAndGenericEntriesComeFirst) {
  const auto table = ReadConversions(std::string(MARJOLET_DATA_DIR) + "/unitcvrt.lst");
  ASSERT_TRUE(table);
  ASSERT_FALSE(table->empty());
  bool specificSeen = false;
  for (const UnitConversion& entry : *table) {
    EXPECT_TRUE(UsableFactor(entry.factor) && entry.factor > 0) << entry.item << entry.fromUnit;
    if (entry.item != "*") specificSeen = true;
    EXPECT_FALSE(specificSeen && entry.item == "*") << entry.fromUnit << " " << entry.toUnit;
  }
  // A known lookup: flour from cup to g gives 120.
  const auto flour = FindConversion(*table, "flour", "cup", "g");
  ASSERT_TRUE(flour);
  EXPECT_EQ(flour->factor, 120);
}

}  // namespace
}  // namespace mj
