// The nutrition indexes: their lines, and rebuilding one from its data file.
#include <gtest/gtest.h>

#include "base/paths.h"
#include "base/text_file.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "nutrition/nutrition_db_record.h"
#include "nutrition/nutrition_index.h"

namespace mj {
namespace {

// Each test gets temporary folders, the nutrition paths and a scripted UI.
class NutritionIndexTest : public testing::Test, protected test::NutritionFolders {};

TEST(NutritionIndexLineTest, ReadsOnlyLinesOfThreeFieldsWithAKey) {
  const std::string padded = "butter,with salt" + std::string(44, ' ');
  const struct {
    std::string line;
    bool reads;
  } cases[] = {
      {"\"" + padded + "\",\"M2\",\"01001\"", true},
      {"\"Butter,With Salt\",\"U12\",\"00000\"", true},
      {"\"" + padded + "\",\"M2\"", false},
      {"\"" + padded + "\",\"M2\",\"01001\",\"x\"", false},
      {"\"" + padded + "\",\"X2\",\"01001\"", false},
      {"\"" + padded + "\",\"M\",\"01001\"", false},
      {"\"" + padded + "\",\"M2a\",\"01001\"", false},
      {"\"" + padded + "\",\"2\",\"01001\"", false},
      {"", false},
  };
  // A line reads only when it has exactly three quoted fields. The key must be a letter followed
  // only by digits: "M", "2", "M2a" and a key with 'X' are refused.
  for (const auto& c : cases) {
    NutritionIndexEntry entry;
    EXPECT_EQ(ParseNutritionIndexLine(c.line, entry), c.reads) << c.line;
  }
  NutritionIndexEntry entry;
  // Case 1 has no padding and mixed case.
  ASSERT_TRUE(ParseNutritionIndexLine(cases[1].line, entry));
  // Descriptions are compared lower-cased at their full width.
  EXPECT_EQ(entry.description, padded);
  EXPECT_EQ(entry.Key(), "U12");
  // List text is the description, four tabs, then the key, "^" and the code.
  EXPECT_EQ(entry.ListText(), padded + "\t\t\t\tU12^00000");
  // Writing the entry back gives the lower-cased, padded form, not the line as read.
  EXPECT_EQ(NutritionIndexLine(entry), "\"" + padded + "\",\"U12\",\"00000\"");
}

TEST_F(NutritionIndexTest, RebuildGivesTheIndexTheBuildWrote) {
  ASSERT_TRUE(BuildMain());
  const std::string built = ReadWholeFile(paths.mainIndex);
  // The damaged index holds one entry that is not in the data.
  WriteTextLinesAtomic(paths.mainIndex, {"\"garbage\",\"M99\",\"00000\""});
  // The rebuild shows its own progress window and no message.
  ASSERT_TRUE(RebuildNutritionIndex(paths.mainData, ui));
  EXPECT_EQ(ReadWholeFile(paths.mainIndex), built);
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Rebuilding Nutrition Index"});
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NutritionIndexTest, RebuildLeavesOutDeletedRecordsAndKeysByTheFileLetter) {
  // An imported database of three items, the second deleted.
  std::string bytes = PackNutritionHeader({3, 1});
  const char* names[] = {"Zucchini bread", "Gone", "almond cake"};
  for (int i = 0; i < 3; ++i) {
    NutritionItem item;
    item.code = "0000" + std::to_string(i + 1);
    item.description = names[i];
    item.letter = 'I';
    item.status = i == 1 ? 'D' : 'K';
    bytes += PackNutritionItem(item);
  }
  WriteFileAtomic(paths.importedData, bytes);
  // The deleted item at record 3 is left out.
  ASSERT_TRUE(RebuildNutritionIndex(paths.importedData, ui));
  const std::vector<NutritionIndexEntry> index = ReadNutritionIndex(paths.importedIndex);
  ASSERT_EQ(index.size(), 2u);
  // Sorting uses the lower-cased description, so "almond cake" at record 4 comes before "zucchini
  // bread" at record 2.
  EXPECT_EQ(index[0].ListText(), IndexDescription("almond cake") + "\t\t\t\tI4^00003");
  EXPECT_EQ(index[1].ListText(), IndexDescription("zucchini bread") + "\t\t\t\tI2^00001");
}

TEST_F(NutritionIndexTest, RebuildOfAMissingOrDamagedFileSaysSoAndWritesNothing) {
  // The user data file does not exist yet.
  EXPECT_FALSE(RebuildNutritionIndex(paths.userData, ui));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Error rebuilding NDB index... file not found:\r\r" +
                                     paths.userData});
  // The header counts four items, but the file holds no records after it.
  WriteFileAtomic(paths.userData, PackNutritionHeader({4, 0}));
  ui.messages.clear();
  EXPECT_FALSE(RebuildNutritionIndex(paths.userData, ui));
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{
                                   "VB Error 321 in RebuildNutritionIndex.\r\r" + paths.userData});
  // Neither failure writes an index file.
  EXPECT_FALSE(FileExists(paths.userIndex));
}

TEST_F(NutritionIndexTest, RebuildIndexesTakesEachDatabaseThatIsThere) {
  ASSERT_TRUE(BuildMain());
  NutritionItem item;
  item.code = "00000";
  item.description = "Stew";
  item.letter = 'U';
  // A user database of one item; no imported database exists.
  WriteFileAtomic(paths.userData, PackNutritionHeader({1, 0}) + PackNutritionItem(item));
  RemoveFile(paths.mainIndex);
  // Rebuilds the main and user indexes. The missing imported database is passed over without a
  // message or an index file.
  ASSERT_TRUE(RebuildNutritionIndexes(paths, ui));
  EXPECT_EQ(ReadNutritionIndex(paths.mainIndex).size(), 5u);
  EXPECT_EQ(ReadNutritionIndex(paths.userIndex).front().ListText(),
            IndexDescription("stew") + "\t\t\t\tU2^00000");
  EXPECT_FALSE(FileExists(paths.importedIndex));
  EXPECT_TRUE(ui.messages.empty());
  RemoveFile(paths.mainData);
  // A missing main database is reported by its path, and the rebuild fails.
  EXPECT_FALSE(RebuildNutritionIndexes(paths, ui));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Error rebuilding NDB index... file not found:\r\r" +
                                     paths.mainData});
}

}  // namespace
}  // namespace mj
