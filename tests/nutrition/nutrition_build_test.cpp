// Building the main nutrition database from the nutrient table: the record
// layout byte for byte, the sorted index, lines that do not read, and the
// start-up build of a missing or damaged database.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <functional>

#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "nutrition/nutrition_build.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "nutrition/nutrition_index.h"

namespace mj {
namespace {

using test::TableFood;

// Each test gets its own temporary program and user folders, the nutrition paths and a scripted
// UI.
class NutritionBuildTest : public testing::Test, protected test::NutritionFolders {};

std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
  std::uint32_t u = 0;
  // Reads four bytes little-endian: i runs from 3 down to 0, so the byte at offset ends up lowest.
  // The bytes 05 00 00 00 read as 5.
  for (std::size_t i = 4; i-- > 0;) u = (u << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return static_cast<std::int32_t>(u);
}

double DoubleAt(const std::string& bytes, std::size_t offset) {
  std::uint64_t u = 0;
  for (std::size_t i = 8; i-- > 0;) u = (u << 8) | static_cast<unsigned char>(bytes[offset + i]);
  // Builds the eight bytes little-endian, the same way, then takes the bit pattern as a double.
  return std::bit_cast<double>(u);
}

TEST_F(NutritionBuildTest, WritesTheHeaderAndOneRecordPerLineInTheFileLayout) {
  ASSERT_TRUE(BuildMain());
  const std::string bytes = ReadWholeFile(paths.mainData);
  // One header record plus one record for each of the five foods.
  ASSERT_EQ(bytes.size(), 6 * kNutritionRecordLength);
  // Header: item count, deleted count, two reserved zeros, blanks.
  EXPECT_EQ(Int32At(bytes, 0), 5);
  EXPECT_EQ(Int32At(bytes, 4), 0);
  EXPECT_EQ(bytes.substr(8, 8), std::string(8, '\0'));
  EXPECT_EQ(bytes.substr(16, kNutritionRecordLength - 16),
            std::string(kNutritionRecordLength - 16, ' '));
  // Record 3 is the table's second line (apples), description lower-cased.
  const std::string apples = bytes.substr(2 * kNutritionRecordLength, kNutritionRecordLength);
  // Record layout: code in 5 bytes and description in 60. Thirty doubles start at 65 and end at
  // 305. Then come the first measure's grams and 120-byte text, the second measure's grams and
  // text, and the refuse at 561. The letter and status follow at 569.
  EXPECT_EQ(apples.substr(0, 5), "09003");
  EXPECT_EQ(apples.substr(5, 60), "apples,raw,with skin" + std::string(40, ' '));
  // Fixture values other than protein, fat and carbohydrate are their position plus a quarter:
  // 1.25 for value 1, 30.25 for value 30.
  EXPECT_DOUBLE_EQ(DoubleAt(apples, 65), 1.25);            // value 1
  EXPECT_DOUBLE_EQ(DoubleAt(apples, 65 + 2 * 8), 0.26);    // protein
  EXPECT_DOUBLE_EQ(DoubleAt(apples, 65 + 4 * 8), 13.81);   // carbohydrate
  EXPECT_DOUBLE_EQ(DoubleAt(apples, 65 + 29 * 8), 30.25);  // value 30
  EXPECT_DOUBLE_EQ(DoubleAt(apples, 305), 125);
  EXPECT_EQ(Trim(apples.substr(313, 120)), "1 cup, chopped");
  EXPECT_DOUBLE_EQ(DoubleAt(apples, 433), 182);
  EXPECT_EQ(Trim(apples.substr(441, 120)), "1 medium (3 in dia)");
  EXPECT_DOUBLE_EQ(DoubleAt(apples, 561), 10);
  // Database letter 'M' and status 'K' for an item that is kept.
  EXPECT_EQ(apples.substr(569, 2), "MK");
}

TEST_F(NutritionBuildTest, WritesTheIndexSortedByDescriptionWithKeysAndCodes) {
  ASSERT_TRUE(BuildMain());
  const std::vector<std::string> lines = ReadTextLines(paths.mainIndex);
  const auto line = [](const std::string& description, const char* key, const char* code) {
    return "\"" + description + std::string(60 - description.size(), ' ') + "\",\"" + key +
           "\",\"" + code + "\"";
  };
  // Entries are sorted by description. Each key is the letter plus the record number, which
  // follows table order: butter was the first line, so it is M2. Descriptions are padded to 60
  // characters inside the quotes.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       line("apples,raw,with skin", "M3", "09003"),
                       line("butter,with salt", "M2", "01001"),
                       line("egg,whl,raw,frsh", "M5", "01123"),
                       line("onions,raw", "M6", "11282"),
                       line("wheat flour,white,all-purpose,enriched,bleached", "M4", "20081"),
                   }));
  // The last line ends with CR LF too.
  EXPECT_TRUE(EndsWith(ReadWholeFile(paths.mainIndex), "\"20081\"\r\n"));
}

TEST_F(NutritionBuildTest, ShowsTheProgressAndTheCountWhenDone) {
  WriteTable(test::FixtureFoods());
  // kNoAsk asks no question before building.
  ASSERT_TRUE(ReadNutri(paths, TablePath(), BuildQuestion::kNoAsk, ui));
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Nutrition Database Creation"});
  ASSERT_EQ(ui.messages.size(), 1u);
  // The message counts the items written; its lines are split with "\r".
  EXPECT_EQ(ui.messages[0].text, "#food items = 5\r\rNutrition database successfully created!");
  EXPECT_TRUE(ui.questions.empty());
}

TEST_F(NutritionBuildTest, LinesThatDoNotReadAreNamedAndLeftOut) {
  std::vector<TableFood> foods = test::FixtureFoods();
  std::string shortLine = test::TableLine(foods[1]);
  // Cutting at the last comma drops the refuse field.
  shortLine.erase(shortLine.rfind(','));  // the refuse field is missing
  std::string wordValue = test::TableLine(foods[3]);
  // The six characters ",0.72," are the egg's carbohydrate field; "n/a" puts a word where a number
  // goes.
  wordValue.replace(wordValue.find(",0.72,"), 6, ",n/a,");
  WriteTableLines({test::TableLine(foods[0]), shortLine, "", test::TableLine(foods[2]), wordValue,
                   test::TableLine(foods[4])});
  ASSERT_TRUE(ReadNutri(paths, TablePath(), BuildQuestion::kNoAsk, ui));
  ASSERT_EQ(ui.messages.size(), 2u);
  // Line numbers are 1-based and give each left-out line's code. The blank third line is neither
  // counted nor named.
  EXPECT_EQ(ui.messages[0].text, "2 line(s) of\r\r" + TablePath() +
                                     "\r\rdo not hold 37 fields with numbers where the values go, "
                                     "and were left out:\rline 2: 09003\rline 5: 01123");
  EXPECT_EQ(ui.messages[1].text, "#food items = 3\r\rNutrition database successfully created!");
  // The records follow one another without gaps.
  const NutritionDatabase db(paths.mainData);
  EXPECT_EQ(db.header().items, 3);
  // Butter, flour and onions take records 2, 3 and 4; the lines left out leave no empty records.
  EXPECT_EQ(db.Read(3).code, "20081");
  EXPECT_EQ(db.Read(4).code, "11282");
}

TEST_F(NutritionBuildTest, AMissingTableOrADeclinedQuestionKeepsTheOldDatabase) {
  ASSERT_TRUE(BuildMain());
  const std::string data = ReadWholeFile(paths.mainData);
  const std::string index = ReadWholeFile(paths.mainIndex);
  RemoveFile(TablePath());
  // A missing table gives false and one message with the table path, and the database files stay
  // as they were.
  EXPECT_FALSE(ReadNutri(paths, TablePath(), BuildQuestion::kNoAsk, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "VB Error 53 in ReadNutri.\r\r" + TablePath());

  WriteTable({test::FixtureFoods()[0]});
  ui.answers = {Answer::kNo};
  // With kAsk, declining the one question stops the build before it writes anything.
  EXPECT_FALSE(ReadNutri(paths, TablePath(), BuildQuestion::kAsk, ui));
  EXPECT_EQ(ui.questions, std::vector<std::string>{
                              "This routine will create your main nutrition database.\r\rYou "
                              "should not interrupt this process once it is started.\r\rContinue "
                              "with creation of database?"});
  // The old data and index are unchanged byte for byte.
  EXPECT_EQ(ReadWholeFile(paths.mainData), data);
  EXPECT_EQ(ReadWholeFile(paths.mainIndex), index);
}

constexpr const char* kStartMessage =
    "MJT will now take a few moments to create the main nutrition database. This is a one-time "
    "operation.\r\rPlease do not interrupt this process once it has started.";

TEST_F(NutritionBuildTest, StartUpBuildsAMissingDatabaseOnceWithoutAsking) {
  WriteTable(test::FixtureFoods());
  // The database is missing, so it is built without asking, preceded by the start message. It is
  // built in the program output folder, which the fixture sets to the program folder.
  BuildMainDatabaseAtStart(folders, ui);
  EXPECT_TRUE(ui.questions.empty());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, kStartMessage);
  EXPECT_EQ(NutritionDatabase(folders.InProgram("main.ndb")).header().items, 5);
  EXPECT_TRUE(FileExists(folders.InProgram("main.nix")));
  EXPECT_FALSE(FileExists(folders.InUser("main.ndb")));

  ui.messages.clear();
  // Once the database reads, start-up does nothing: no message and no second progress window.
  BuildMainDatabaseAtStart(folders, ui);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.progressCaptions.size(), 1u);
}

TEST_F(NutritionBuildTest, StartUpRebuildsADatabaseThatCannotBeRead) {
  const struct {
    const char* damage;
    std::function<void(const std::string&)> apply;
  } cases[] = {
      {"0 bytes", [](const std::string& path) { WriteFileAtomic(path, ""); }},
      {"cut short",
       [](const std::string& path) {
         // Three full records plus part of a fourth, so the header's count does not fit the size.
         std::filesystem::resize_file(path, 3 * kNutritionRecordLength + 100);
       }},
      {"header only", [](const std::string& path) { std::filesystem::resize_file(path, 10); }},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh build. BuildMain clears the messages and progress windows, so
    // the checks see only the start-up run.
    ASSERT_TRUE(BuildMain());
    c.apply(paths.mainData);
    BuildMainDatabaseAtStart(folders, ui);
    ASSERT_FALSE(ui.messages.empty()) << c.damage;
    EXPECT_EQ(ui.messages[0].text, kStartMessage) << c.damage;
    EXPECT_EQ(NutritionDatabase(paths.mainData).header().items, 5) << c.damage;
    ui.messages.clear();
  }
}

TEST_F(NutritionBuildTest, StartUpRebuildsAMissingIndexAloneWithoutAMessage) {
  ASSERT_TRUE(BuildMain());
  const std::string index = ReadWholeFile(paths.mainIndex);
  // Only the index is gone; the data file still reads.
  RemoveFile(paths.mainIndex);
  BuildMainDatabaseAtStart(folders, ui);
  EXPECT_TRUE(ui.messages.empty());
  // The index is rebuilt without a message and matches the first build byte for byte.
  EXPECT_EQ(ReadWholeFile(paths.mainIndex), index);
}

TEST_F(NutritionBuildTest, TheShippedTableBuildsInFull) {
  const std::string shipped = std::string(MARJOLET_DATA_DIR) + "/" + kNutrientTableName;
  // Skipped, not failed, when the data folder has no table.
  if (!FileExists(shipped)) GTEST_SKIP() << "no shipped table yet: " << shipped;
  ASSERT_TRUE(ReadNutri(paths, shipped, BuildQuestion::kNoAsk, ui));
  // The only message is the count, so no line was left out.
  ASSERT_EQ(ui.messages.size(), 1u) << ui.messages[0].text;
  const std::size_t lines = ReadTextLines(shipped).size();
  const NutritionDatabase db(paths.mainData);
  EXPECT_EQ(static_cast<std::size_t>(db.header().items), lines);
  EXPECT_LE(lines, 7000u);
  // Every table line gives one item and one index entry, and there are at most 7000 of them.
  EXPECT_EQ(ReadNutritionIndex(paths.mainIndex).size(), lines);
  // Butter with salt, as the table's source gives it.
  const std::int64_t butter = db.FindCode("01001");
  // FindCode gives the record number, and 0 when the code is not there.
  ASSERT_GT(butter, 0);
  const NutritionItem item = db.Read(butter);
  EXPECT_EQ(item.description, "butter,with salt");
  EXPECT_NEAR(item.Value(kProteinValue), 0.85, 1e-9);
  EXPECT_NEAR(item.Value(kFatValue), 81.11, 1e-9);
  EXPECT_NEAR(item.Value(kCarbohydrateValue), 0.06, 1e-9);
}

}  // namespace
}  // namespace mj
