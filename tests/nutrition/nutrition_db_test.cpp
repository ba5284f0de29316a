// Reading nutrition databases: items by record number with ReadNutriRec's
// rules, and files whose header does not agree with their size.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_error.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "nutrition/nutrition_db_record.h"

namespace mj {
namespace {

class NutritionDbTest : public testing::Test, protected test::NutritionFolders {
 protected:
  // Every test starts from a freshly built main database. A failed build is recorded, but the test
  // still runs.
  NutritionDbTest() { EXPECT_TRUE(BuildMain()); }
};

TEST_F(NutritionDbTest, ReadNutriRecReadsItemsAndTakesRecordsThatNameNoneAsNotKept) {
  const struct {
    char letter;
    std::int64_t record;
    const char* message;  // "" when none
    const char* code;     // "" for an item that is not kept
  } cases[] = {
      {'M', 2, "", "01001"},
      {'M', 6, "", "11282"},
      {'M', 7, "", ""},  // past the item count
      {'M', 1, "", ""},  // the header
      {'M', 0, "In ReadNutriRec, CurNDBRec < 1.  Setting it = 1.", ""},
      {'M', -4, "In ReadNutriRec, CurNDBRec < 1.  Setting it = 1.", ""},
      {'U', 2, "", ""},  // no user items: the file is missing
      {'I', 2, "", ""},
  };
  NutritionDatabases open(paths);
  for (const auto& c : cases) {
    ui.messages.clear();
    const std::optional<NutritionItem> item = ReadNutriRec(open, c.letter, c.record, ui);
    // Every one of these reads gives an item; an item that is not kept stands for "no item".
    ASSERT_TRUE(item) << c.letter << c.record;
    EXPECT_EQ(ui.MessageTexts(),
              *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.letter << c.record;
    // Records 1, 7 and below 1 all give an item that is not kept. A record below 1 is read as
    // record 1, the header.
    EXPECT_EQ(item->Kept(), *c.code != '\0') << c.letter << c.record;
    if (item->Kept()) EXPECT_EQ(item->code, c.code);
  }
}

TEST_F(NutritionDbTest, ReadNutriRecRefusesAnotherLetter) {
  NutritionDatabases open(paths);
  // Only the upper-case letters are taken; 'm' is refused like 'X'.
  for (const char letter : {'X', 'm', ' ', '\0'}) {
    ui.messages.clear();
    EXPECT_FALSE(ReadNutriRec(open, letter, 2, ui));
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Error finding CurNDB in ReadNutriRec."});
  }
}

TEST_F(NutritionDbTest, AHeaderThatCountsMoreThanTheFileHoldsIsRefused) {
  const std::string bytes = ReadWholeFile(paths.mainData);
  const auto withHeader = [&](std::int32_t items, std::int32_t deleted) {
    // Replaces the first record with a packed header and keeps the five item records after it.
    return PackNutritionHeader({items, deleted}) + bytes.substr(kNutritionRecordLength);
  };
  const struct {
    const char* damage;
    std::string content;
  } cases[] = {
      {"cut inside the last record", bytes.substr(0, bytes.size() - 1)},
      {"cut inside the header", bytes.substr(0, 100)},
      {"more items than records", withHeader(6, 0)},
      {"negative items", withHeader(-1, 0)},
      {"more deleted than items", withHeader(5, 6)},
  };
  for (const auto& c : cases) {
    WriteFileAtomic(paths.mainData, c.content);
    try {
      NutritionDatabase db(paths.mainData);
      ADD_FAILURE() << c.damage << " was opened";
    } catch (const FileError& e) {
      // Opening throws a FileError of kErrInvalidFileFormat.
      EXPECT_EQ(e.number(), kErrInvalidFileFormat) << c.damage;
    }
    // Opened after each write, so it holds the damaged file.
    NutritionDatabases open(paths);
    ui.messages.clear();
    // ReadNutriRec gives no item and names the file in its message.
    EXPECT_FALSE(ReadNutriRec(open, 'M', 2, ui)) << c.damage;
    EXPECT_EQ(ui.MessageTexts(),
              std::vector<std::string>{"VB Error 321 in ReadNutriRec.\r\r" + paths.mainData});
  }
}

TEST_F(NutritionDbTest, AZeroByteFileIsAnEmptyDatabaseAndAMissingOneIsNotFound) {
  WriteFileAtomic(paths.mainData, "");
  const NutritionDatabase empty(paths.mainData);
  // A zero-byte file opens as a database with no items.
  EXPECT_TRUE(empty.Empty());
  EXPECT_FALSE(empty.Read(2).Kept());
  EXPECT_TRUE(empty.ReadAll().empty());
  RemoveFile(paths.mainData);
  try {
    NutritionDatabase missing(paths.mainData);
    ADD_FAILURE() << "a missing file was opened";
  } catch (const FileError& e) {
    EXPECT_EQ(e.number(), kErrFileNotFound);
  }
  // Opening a missing file throws, but reading its header alone gives zero items.
  EXPECT_EQ(ReadNutritionHeader(paths.mainData).items, 0);
}

TEST_F(NutritionDbTest, RecordsPastTheItemCountAreNotItems) {
  // What an append cut short before its header was written leaves.
  NutritionItem stray;
  stray.code = "55555";
  // Adds a sixth item record after the five the header counts; it becomes record 7.
  WriteFileAtomic(paths.mainData, ReadWholeFile(paths.mainData) + PackNutritionItem(stray));
  const NutritionDatabase db(paths.mainData);
  // Reading stops at the header's count of 5, so the stray record is never read.
  EXPECT_EQ(db.ReadAll().size(), 5u);
  EXPECT_FALSE(db.Read(7).Kept());
  // FindCode gives 0 for the stray code and still finds onions at record 6.
  EXPECT_EQ(db.FindCode("55555"), 0);
  EXPECT_EQ(db.FindCode("11282"), 6);
}

TEST(NutritionRecordTest, AnItemReadsBackAsPackedWithItsTextsCutToTheirWidths) {
  NutritionItem item;
  item.code = "123456";
  item.description = std::string(70, 'd');
  for (int i = 0; i < kNutrientCount; ++i) item.values[static_cast<std::size_t>(i)] = -i / 3.0;
  item.measure1Grams = 28.35;
  item.measure1 = std::string(130, 'a');
  item.measure2Grams = 1e-9;
  item.measure2 = "1 tbsp";
  item.refusePercent = 12.5;
  item.letter = 'U';
  item.status = 'D';
  const std::string bytes = PackNutritionItem(item);
  // A packed item is always one record long, whatever the lengths of its texts.
  ASSERT_EQ(bytes.size(), kNutritionRecordLength);
  const NutritionItem back = UnpackNutritionItem(bytes);
  // Over-long texts are cut to their widths: code to 5, description to 60, measure to 120.
  EXPECT_EQ(back.code, "12345");
  EXPECT_EQ(back.description, std::string(60, 'd'));
  // The doubles come back exactly, and 1e-9 is kept too.
  EXPECT_EQ(back.values, item.values);
  EXPECT_EQ(back.measure1, std::string(120, 'a'));
  EXPECT_EQ(back.measure2, "1 tbsp");
  EXPECT_EQ(back.measure1Grams, 28.35);
  EXPECT_EQ(back.measure2Grams, 1e-9);
  EXPECT_EQ(back.refusePercent, 12.5);
  EXPECT_EQ(back.letter, 'U');
  EXPECT_EQ(back.status, 'D');
}

TEST(NutritionPathsTest, NamesTheFilesAndLettersOfEachDatabase) {
  test::TempDir dir;
  Folders folders;
  folders.program = dir.File("program");
  folders.user = dir.File("user");
  folders.programOutput = folders.program;
  const NutritionPaths paths = NutritionPathsOf(folders);
  EXPECT_EQ(paths.mainData, folders.program + "/main.ndb");
  EXPECT_EQ(paths.mainIndex, folders.program + "/main.nix");
  EXPECT_EQ(paths.userData, folders.user + "/user.ndb");
  EXPECT_EQ(paths.userIndex, folders.user + "/user.nix");
  EXPECT_EQ(paths.importedData, folders.user + "/impt.ndb");
  EXPECT_EQ(paths.importedIndex, folders.user + "/impt.nix");
  EXPECT_EQ(paths.DataOf('U'), paths.userData);
  // A letter with no database gives an empty path.
  EXPECT_EQ(paths.DataOf('Q'), "");
  EXPECT_EQ(NutritionLetterOf(paths.importedData), 'I');
  // The letter comes from the file name, upper or lower case alike.
  EXPECT_EQ(NutritionLetterOf("/x/Main.NDB"), 'M');
  // A read-only program folder cannot take it.
  folders.programOutput = dir.path();
  // The main files go to the program output folder, even when it differs from the program folder.
  EXPECT_EQ(NutritionPathsOf(folders).mainData, dir.path() + "/main.ndb");
}

}  // namespace
}  // namespace mj
