// The conversion editor's rules: adding with its checks and "Expand New",
// saving, the expansions from the editor, and finding text in the table.
#include "shop/conversion_editor.h"

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "shop/conversion_print.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

// The fixture starts every test with three conversions loaded and Expand New off, so Add does not
// derive extra entries unless a test turns it back on.
class ConversionEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written out of order so LoadsTheTableSorted can show that loading sorts the rows.
    WriteFileAtomic(path_, ConversionFileBytes({{"*", "tsp", 0.333, "tbsp"},
                                                {"*", "cup", 16, "tbsp"},
                                                {"flour", "cup", 4.25, "oz"}}));
    // Failing here ends the test, since every test needs the loaded rows.
    ASSERT_TRUE(editor_.Load(ui_));
    editor_.SetExpandNew(false);
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("unitcvrt.lst");
  test::ScriptedUi ui_;
  // Declared after path_, because members are initialized in declaration order and the editor is
  // given path_.
  ConversionEditor editor_{path_, {}};
};

// Rows sort by item and then by the first unit, with "*" before "flour". Factors appear as text,
// and loading does not count as a change.
TEST_F(ConversionEditorTest, LoadsTheTableSorted) {
  EXPECT_EQ(editor_.rows(), (std::vector<ConversionRow>{{"*", "cup", "16", "tbsp"},
                                                        {"*", "tsp", "0.333", "tbsp"},
                                                        {"flour", "cup", "4.25", "oz"}}));
  EXPECT_EQ(editor_.CountText(), "3 item(s):");
  EXPECT_FALSE(editor_.changed());
}

// A one-byte file is not a valid table. Load fails with a single critical message.
TEST_F(ConversionEditorTest, AnUnreadableTableIsAnError) {
  WriteFileAtomic(path_, "\x03");
  ConversionEditor editor(path_, {});
  EXPECT_FALSE(editor.Load(ui_));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "Probable error in unitcvrt.lst or file not found.");
  EXPECT_EQ(ui_.messages[0].icon, Icon::kCritical);
}

// Each refused Add shows exactly one message and leaves the rows and the changed flag alone. The
// quantity is checked before the units, so an entry with no units at all reports the missing
// quantity. The duplicate check also catches the reverse of an existing row, such as tbsp = 3 tsp
// against tsp = 0.333 tbsp. A first item box of only spaces is refused, and a second unit of only
// a space counts as missing.
TEST_F(ConversionEditorTest, AddRefusesWhatItCannotUse) {
  const struct {
    ConversionEntry entry;
    const char* message;
  } cases[] = {
      {{"", "", "cup", "", "tbsp"}, "No quantity entered."},
      {{"", "", "pint", "two", "cup"},
       "Trying to add non-numeric quantity \r\rtwo\r\rfor conversion from \r\rpint to cup\r\r"
       "Make sure all your entries are valid numeric and not letters or special characters."},
      {{"", "", "pint", "0", "cup"}, "The quantity must be a number greater than zero."},
      {{"", "", "tbsp", "3", "tsp"},
       "Item and unit combination exists in list.\r\rNo action taken."},
      {{"flour", "", "oz", "0.25", "cup"},
       "Item and unit combination exists in list.\r\rNo action taken."},
      {{"  ", "", "pint", "2", "cup"}, "No item entered or selected."},
      {{"", "", "", "2", "cup"}, "No first unit entered."},
      {{"", "", "pint", "2", " "}, "No second unit entered."},
  };
  for (const auto& c : cases) {
    ui_.messages.clear();
    EXPECT_FALSE(editor_.Add(c.entry, ui_)) << c.message;
    EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{c.message});
  }
  EXPECT_EQ(editor_.rows().size(), 3u);
  EXPECT_FALSE(editor_.changed());
}

// A filled first box supplies the item. A blank first box hands over to a filled second box, and
// when neither box is filled the item is "*". Rows stay sorted, so "*" dozen lands at index 1,
// between "*" cup and "*" tsp.
TEST_F(ConversionEditorTest, TheItemComesFromTheFirstFilledBox) {
  const struct {
    ConversionEntry entry;
    const char* item;
  } cases[] = {
      {{"sugar", "paper towels", "cup", "7", "oz"}, "sugar"},
      {{" ", "paper towels", "roll", "2", "sheet"}, "paper towels"},
      {{"", " ", "dozen", "12", "whole"}, "*"},
  };
  for (const auto& c : cases) {
    const std::optional<std::size_t> row = editor_.Add(c.entry, ui_);
    ASSERT_TRUE(row) << c.item;
    EXPECT_EQ(editor_.rows()[*row].item, c.item);
  }
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(editor_.changed());
  EXPECT_EQ(editor_.rows()[1], (ConversionRow{"*", "dozen", "12", "whole"}));
}

TEST_F(ConversionEditorTest, ExpandNewSavesAndKeepsTheDerivedEntries) {
  // With Expand New on, the new pint = 2 cup is chained with the loaded rows. Cup = 16 tbsp gives
  // pint = 32 tbsp, and flour's cup = 4.25 oz gives flour's pint = 8.5 oz.
  editor_.SetExpandNew(true);
  const std::optional<std::size_t> row = editor_.Add({"", "", "pint", "2", "cup"}, ui_);
  ASSERT_TRUE(row);
  EXPECT_EQ(editor_.rows()[*row], (ConversionRow{"*", "pint", "2", "cup"}));
  EXPECT_EQ(editor_.rows(), (std::vector<ConversionRow>{{"*", "cup", "16", "tbsp"},
                                                        {"*", "pint", "2", "cup"},
                                                        {"*", "pint", "32", "tbsp"},
                                                        {"*", "tsp", "0.333", "tbsp"},
                                                        {"flour", "cup", "4.25", "oz"},
                                                        {"flour", "pint", "8.5", "oz"}}));
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{"2 new conversions created."});
  EXPECT_TRUE(editor_.changed());
  // The new entry itself was saved before the expansion; the derived ones wait for a save.
  EXPECT_EQ(ReadConversions(path_)->size(), 4u);
  ASSERT_TRUE(editor_.Save(ui_));
  EXPECT_EQ(ReadConversions(path_)->size(), 6u);
}

// Saving with nothing changed still succeeds and says so. After an edit and a delete, the save
// writes only the flour row: the row whose factor became "lots" is neither written nor kept in the
// editor.
TEST_F(ConversionEditorTest, SaveWritesOnlyWhatChanged) {
  ASSERT_TRUE(editor_.Save(ui_));
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{"No changes made."});
  editor_.EditCell({1, static_cast<int>(ConversionColumn::kFactor)}, "lots");
  editor_.Delete(0);
  ui_.messages.clear();
  ASSERT_TRUE(editor_.Save(ui_));
  EXPECT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ReadConversions(path_), (ConversionTable{{"flour", "cup", 4.25, "oz"}}));
  EXPECT_EQ(editor_.rows(), (std::vector<ConversionRow>{{"flour", "cup", "4.25", "oz"}}));
  EXPECT_FALSE(editor_.changed());
}

// Answering No leaves the table as it was, and the call returns false.
TEST_F(ConversionEditorTest, ExpandAllAsksFirst) {
  ui_.answers = {Answer::kNo};
  EXPECT_FALSE(editor_.ExpandAll(ui_));
  EXPECT_EQ(editor_.rows().size(), 3u);
  ui_.answers = {Answer::kYes};
  EXPECT_TRUE(editor_.ExpandAll(ui_));
  EXPECT_EQ(ui_.questions.back(),
            "Expanding all conversions may take a few moments.  Are you prepared to wait?");
  // cup = 16 tbsp with tsp = 0.333 tbsp gives cup = 48.048... tsp; with
  // flour's cup = 4.25 oz it gives flour's tbsp, not a tbsp of anything.
  ASSERT_EQ(editor_.rows().size(), 5u);
  EXPECT_EQ(editor_.rows()[1].fromUnit, "cup");
  EXPECT_EQ(editor_.rows()[1].toUnit, "tsp");
  EXPECT_EQ(editor_.rows()[4], (ConversionRow{"flour", "tbsp", "0.265625", "oz"}));
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{"2 new conversions created."});
}

// The "12 oz" inside the unit "jar (12 oz)" becomes a new tomatoes row, jar = 12 oz, after the
// user answers Yes. The row sorts last because "tomatoes" comes after the other items.
TEST_F(ConversionEditorTest, SmartConvertAddsPackageSizes) {
  ASSERT_TRUE(editor_.Add({"tomatoes", "", "jar (12 oz)", "1.5", "cup"}, ui_));
  ui_.answers = {Answer::kYes};
  EXPECT_TRUE(editor_.SmartConvert(ui_));
  EXPECT_EQ(editor_.rows().back(), (ConversionRow{"tomatoes", "jar (12 oz)", "12", "oz"}));
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{"1 new conversions created."});
}

// Each search continues after the previous hit, even when the text changes: "cup" after the tbsp
// hit in row 0 is found in row 2, not in row 0. Past the last hit the editor asks whether to start
// again. Yes restarts from the top, No ends with no hit. Empty text shows a message, and a
// cancelled prompt returns nothing without a message.
TEST_F(ConversionEditorTest, FindGoesOnAfterTheLastHitAndStartsAgainWhenAsked) {
  using Cell = ConversionCell;
  const struct {
    std::optional<std::string> typed;
    std::optional<Answer> answer;
    std::optional<Cell> hit;
  } steps[] = {
      {"tbsp", std::nullopt, Cell{0, 3}},         {"tbsp", std::nullopt, Cell{1, 3}},
      {"tbsp", Answer::kYes, Cell{0, 3}},         {"cup", std::nullopt, Cell{2, 1}},
      {"cup", Answer::kNo, std::nullopt},         {"", std::nullopt, std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& step : steps) {
    // Each step supplies one typed value, and an answer only when the step expects the start-again
    // question.
    ui_.inputs = {step.typed};
    if (step.answer) ui_.answers = {*step.answer};
    EXPECT_EQ(editor_.Find(ui_), step.hit) << step.typed.value_or("(cancel)");
  }
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{"No search string entered."});
}

}  // namespace
}  // namespace mj
