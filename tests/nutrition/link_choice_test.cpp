// Choosing a nutrition link: the position guessed from an ingredient's
// words, the page that shows it, the record an existing link names (with
// its code re-found), and the link "&Link" takes from the chosen entry.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "nutrition/link_choice.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_fixture.h"
#include "nutrition/nutrition_user.h"
#include "store/recipe.h"
#include "support/case_name.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

std::vector<NutritionIndexEntry> Entries(const std::vector<std::string>& descriptions) {
  std::vector<NutritionIndexEntry> entries;
  for (std::size_t i = 0; i < descriptions.size(); ++i)
    entries.push_back({IndexDescription(descriptions[i]), 'M', static_cast<std::int64_t>(i + 2),
                       "0000" + std::to_string(i % 10)});
  return entries;
}

// In the item list's order.
const std::vector<NutritionIndexEntry>& GuessList() {
  static const std::vector<NutritionIndexEntry> entries = Entries({
      "apples,raw,with skin",           // 0
      "butter,whipped,with salt",       // 1
      "butter,with salt",               // 2
      "cheese,cheddar",                 // 3
      "egg,whl,raw,frsh",               // 4
      "ice cream,with milk",            // 5
      "onions,raw",                     // 6
      "soup,milk based",                // 7
      "wheat flour,white,all-purpose",  // 8
      "yogurt,plain,whole milk",        // 9
      "zucchini,milk sauce",            // 10
  });
  return entries;
}

struct GuessCase {
  std::string what;
  std::string ingredient;
  std::optional<std::size_t> position;
};

class GuessLinkPositionTest : public testing::TestWithParam<GuessCase> {};

TEST_P(GuessLinkPositionTest, FindsTheLikelyItem) {
  EXPECT_EQ(GuessLinkPosition(GuessList(), GetParam().ingredient), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuessLinkPositionTest,
    testing::Values(GuessCase{"both words in one item", "all-purpose flour", 8},
                    GuessCase{"one word", "Flour", 8},
                    GuessCase{"capitals and trailing commas", "Onions, Raw", 6},
                    // No item holds both: the walk takes every item holding a word...
                    GuessCase{"last item holding a word", "salt cod", 2},
                    // ...and stops at one that begins with a word,
                    GuessCase{"stops where an item begins with a word", "Butter, salted", 1},
                    GuessCase{"stops at a beginning later on", "cheese spread", 3},
                    // or whose first letter comes after both words' first letters.
                    GuessCase{"stops past both words", "skim milk", 9},
                    GuessCase{"only the first two words count", "raw apples with skin", 0},
                    GuessCase{"no item holds a word", "tofu", std::nullopt},
                    GuessCase{"blank ingredient", "   ", std::nullopt}),
    test::CaseName<testing::TestParamInfo<GuessCase>>);

TEST(LinkPageStartTest, ShowsFiveEntriesBeforeThePosition) {
  EXPECT_EQ(LinkPageStart(0), 0u);
  EXPECT_EQ(LinkPageStart(5), 0u);
  EXPECT_EQ(LinkPageStart(6), 1u);
  EXPECT_EQ(LinkPageStart(2999), 2994u);
}

TEST(LinkIngredientTextTest, NamesThePreparationWhenThereIsOne) {
  EXPECT_EQ(LinkIngredientText(" All-Purpose Flour ", "Sifted"), "all-purpose flour; sifted");
  EXPECT_EQ(LinkIngredientText("Butter", "  "), "butter");
}

TEST(LinkOfEntryTest, TakesTheKeyAndCodeOfTheSelectedEntry) {
  test::ScriptedUi ui;
  const NutritionIndexEntry butter{IndexDescription("butter"), 'M', 123, "01001"};
  EXPECT_EQ(LinkOfEntry(&butter, ui), "M123^01001");
  EXPECT_TRUE(ui.messages.empty());

  EXPECT_EQ(LinkOfEntry(nullptr, ui), std::nullopt);
  // A key of more than a letter and six digits does not fit a link.
  const NutritionIndexEntry far{IndexDescription("far"), 'U', 1234567, "00000"};
  EXPECT_EQ(LinkOfEntry(&far, ui), std::nullopt);
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{
                "No nutrition item selected for the link.",
                "Error... Link4Ingred > 7 chars. Nutrition link not created. Link4Ingred=\r\r"
                "/U1234567^00000/"}));
}

// The fixture's main database: butter 2, apples 3, flour 4, egg 5, onions 6.
class LinkedRecordTest : public testing::Test, protected test::NutritionFolders {
 protected:
  void SetUp() override { ASSERT_TRUE(BuildMain()); }
  std::optional<std::string> KeyOf(const std::string& link) {
    NutritionDatabases open(paths);
    const auto record = LinkedRecord(open, NutritionLink::FromText(link), ui);
    if (!record) return std::nullopt;
    return record->Key() + "^" + record->code;
  }
};

TEST_F(LinkedRecordTest, ASoundLinkNamesItsRecord) {
  EXPECT_EQ(KeyOf("M3^09003"), "M3^09003");
  // The record holds another food now: the code is looked for.
  EXPECT_EQ(KeyOf("M3^01001"), "M2^01001");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LinkedRecordTest, LinksThatCountAsNone) {
  for (const char* link : {"M0^00000", "M3^00000", "M7^11282", "M-2^01001", "X3^09003", "M3^99999",
                           "U2^00000", "I2^01001", "^", ""})
    EXPECT_EQ(KeyOf(link), std::nullopt) << link;
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LinkedRecordTest, AUserItemIsNamedByItsRecord) {
  UserItemInput input;
  input.name = "Grandma's jam";
  input.servingGrams = "20";
  ASSERT_TRUE(AddUserItem(paths, input, ui));
  EXPECT_EQ(KeyOf("U2^00000"), "U2^00000");
  EXPECT_EQ(KeyOf("U3^00000"), std::nullopt);
}

TEST_F(LinkedRecordTest, ADamagedDatabaseIsReported) {
  WriteFileAtomic(paths.mainData, ReadWholeFile(paths.mainData).substr(0, 1000));
  EXPECT_EQ(KeyOf("M3^09003"), std::nullopt);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("LinkIngredient"), std::string::npos);
}

}  // namespace
}  // namespace mj
