// Deriving conversions by chaining and from package sizes, and the checks
// that keep the table free of duplicates.
#include "shop/conversion_expand.h"

#include <gtest/gtest.h>

#include "shop/conversion_print.h"
#include "support/scripted_ui.h"

namespace mj {
namespace {

// Every case chains the entry with the source cup = 16 tbsp unless it gives its own source. Shared
// from units give tbsp = 8/16 = 0.5 fl oz. The entry's to meeting the source's from gives tbsp =
// 1/(16×2) pint. The entry's from meeting the source's to gives cup = 16×3 = 48 tsp. Shared to
// units give cup = 16/2 = 8 fl oz. An item's source ignores generic entries, but a generic source
// chained with an item's entry yields that item's row: lb = 16/4 = 4 cup of flour.
TEST(ChainConversions, EachSharedUnitGivesItsCandidate) {
  const UnitConversion source{"*", "cup", 16, "tbsp"};
  const struct {
    const char* what;
    UnitConversion source;
    UnitConversion entry;
    std::optional<UnitConversion> candidate;
  } cases[] = {
      {"from units meet",
       source,
       {"*", "cup", 8, "fl oz"},
       UnitConversion{"*", "tbsp", 0.5, "fl oz"}},
      {"entry's to meets source's from",
       source,
       {"*", "pint", 2, "cup"},
       UnitConversion{"*", "tbsp", 1.0 / 32, "pint"}},
      {"entry's from meets source's to",
       source,
       {"*", "tbsp", 3, "tsp"},
       UnitConversion{"*", "cup", 48, "tsp"}},
      {"to units meet", source, {"*", "fl oz", 2, "tbsp"}, UnitConversion{"*", "cup", 8, "fl oz"}},
      {"no shared unit", source, {"*", "lb", 16, "oz"}, std::nullopt},
      {"another item's source ignores generic entries",
       {"flour", "cup", 4.25, "oz"},
       {"*", "lb", 16, "oz"},
       std::nullopt},
      {"different items", {"flour", "cup", 4.25, "oz"}, {"sugar", "cup", 7, "oz"}, std::nullopt},
      {"same item",
       {"flour", "cup", 4, "oz"},
       {"flour", "lb", 4, "cup"},
       UnitConversion{"flour", "oz", 1.0 / 16, "lb"}},
      {"a generic source chained with an item's entry applies to that item only",
       {"*", "lb", 16, "oz"},
       {"flour", "cup", 4, "oz"},
       UnitConversion{"flour", "lb", 4, "cup"}},
      {"a factor of zero chains nothing", source, {"*", "tbsp", 0, "tsp"}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ChainConversions(c.source, c.entry), c.candidate) << c.what;
}

// Keep runs KeepNewCandidates on table_, records each status line in statuses_, and starts with no
// stop callback.
class KeepTest : public ::testing::Test {
 protected:
  ExpandResult Keep(const ConversionTable& candidates) {
    return KeepNewCandidates(table_, candidates, ui_, control_);
  }

  ConversionTable table_;
  test::ScriptedUi ui_;
  std::vector<std::string> statuses_;
  ExpandControl control_{[this](const std::string& s) { statuses_.push_back(s); }, nullptr};
};

// The two rows share tbsp, so ExpandAllCandidates yields one candidate, cup = 48 tsp, which is
// inserted in sorted place. The last status still shows kept: 0, since it reports the count before
// that candidate is kept.
TEST_F(KeepTest, ExpandAllDerivesCupsInTeaspoons) {
  table_ = {{"*", "cup", 16, "tbsp"}, {"*", "tbsp", 3, "tsp"}};
  const ExpandResult result = Keep(ExpandAllCandidates(table_, ui_));
  EXPECT_EQ(result.kept, 1);
  EXPECT_EQ(table_,
            (ConversionTable{
                {"*", "cup", 16, "tbsp"}, {"*", "cup", 48, "tsp"}, {"*", "tbsp", 3, "tsp"}}));
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{"1 new conversions created."});
  EXPECT_EQ(statuses_.front(), "Checking 1 candidate conversions for duplicates...");
  EXPECT_EQ(statuses_.back(), "checking #1/1   kept: 0");
}

// Each case starts from tsp = 0.333 tbsp, and no candidate is ever kept. A reversed candidate is
// compared through its reciprocal: 1/3.003 ≈ 0.333 agrees, while 1/3 differs by about 0.00033 and
// leads to a question. Only a Yes replaces the factor, which sets factorsChanged.
TEST_F(KeepTest, DuplicatesAreDroppedAndDisagreeingFactorsAsked) {
  const UnitConversion tspTbsp{"*", "tsp", 0.333, "tbsp"};
  const struct {
    const char* what;
    UnitConversion candidate;
    std::optional<Answer> answer;  // nullopt: no question
    double factorAfter;
  } cases[] = {
      {"reversed, agreeing within 0.0001", {"*", "tbsp", 3.003, "tsp"}, std::nullopt, 0.333},
      {"same way, agreeing", {"*", "tsp", 0.33305, "tbsp"}, std::nullopt, 0.333},
      {"reversed, replaced by the reciprocal", {"*", "tbsp", 3, "tsp"}, Answer::kYes, 1.0 / 3},
      {"same way, replaced", {"*", "tsp", 0.5, "tbsp"}, Answer::kYes, 0.5},
      {"same way, kept", {"*", "tsp", 0.5, "tbsp"}, Answer::kNo, 0.333},
  };
  for (const auto& c : cases) {
    table_ = {tspTbsp};
    // Clears earlier questions and answers so the question count below covers only this case.
    ui_ = {};
    if (c.answer) ui_.answers.push_back(*c.answer);
    const ExpandResult result = Keep({c.candidate});
    EXPECT_EQ(result.kept, 0) << c.what;
    EXPECT_EQ(result.factorsChanged, c.answer == Answer::kYes) << c.what;
    ASSERT_EQ(table_.size(), 1u) << c.what;
    EXPECT_DOUBLE_EQ(table_[0].factor, c.factorAfter) << c.what;
    EXPECT_EQ(ui_.questions.size(), c.answer ? 1u : 0u) << c.what;
  }
}

// The question shows the candidate in the table's direction: tbsp = 3 tsp appears as tsp =
// 0.333333333333333 tbsp, beside the existing 0.25.
TEST_F(KeepTest, TheQuestionShowsBothFactorsTheTableWay) {
  table_ = {{"*", "tsp", 0.25, "tbsp"}};
  ui_.answers.push_back(Answer::kNo);
  Keep({{"*", "tbsp", 3, "tsp"}});
  ASSERT_EQ(ui_.questions.size(), 1u);
  EXPECT_EQ(ui_.questions[0],
            "Possible bad conversion in your table\rYou have:  *  tsp = 0.25  tbsp\r"
            "MJT got:  * tsp = 0.333333333333333 tbsp\rReplace yours with MJT's ?");
}

// Cup = 48 tsp is kept first. Tbsp = 15 cup then disagrees with the 1/16 implied by cup = 16 tbsp,
// and Cancel at that question ends the run before pint is reached, keeping the earlier addition.
TEST_F(KeepTest, CancelAbortsButKeepsWhatWasAdded) {
  table_ = {{"*", "cup", 16, "tbsp"}};
  ui_.answers.push_back(Answer::kCancel);
  const ExpandResult result =
      Keep({{"*", "cup", 48, "tsp"}, {"*", "tbsp", 15, "cup"}, {"*", "pint", 2, "cup"}});
  EXPECT_TRUE(result.aborted);
  EXPECT_EQ(result.kept, 1);
  EXPECT_EQ(table_.size(), 2u);
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{"Expand operation aborted."});
}

// Same-unit candidates are dropped, and tsp = 1/48 cup is dropped as the reverse of the cup = 48
// tsp kept earlier in the same run, without a question.
TEST_F(KeepTest, SameUnitsAndRepeatedCandidatesAreNotKept) {
  const ExpandResult result =
      Keep({{"*", "cup", 1, "cup"}, {"*", "cup", 48, "tsp"}, {"*", "tsp", 1.0 / 48, "cup"}});
  EXPECT_EQ(result.kept, 1);
  EXPECT_EQ(table_, (ConversionTable{{"*", "cup", 48, "tsp"}}));
  EXPECT_TRUE(ui_.questions.empty());
}

// The message carries the table factor and then the candidate factor. The run stops before pint =
// 2 cup is considered.
TEST_F(KeepTest, AReversedCandidateOfZeroEndsTheRun) {
  table_ = {{"*", "cup", 16, "tbsp"}};
  const ExpandResult result = Keep({{"*", "tbsp", 0, "cup"}, {"*", "pint", 2, "cup"}});
  EXPECT_TRUE(result.aborted);
  EXPECT_EQ(result.kept, 0);
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{" AU: 16 0"});
}

// The table starts one short of the maximum, so the first candidate fills it. The limit message
// comes before the count message, and the second candidate is not kept.
TEST_F(KeepTest, StopsWhenTheTableIsFull) {
  for (int i = 0; i < kMaxConversions - 1; ++i)
    table_.push_back({"*", "u" + std::to_string(i), 2, "v" + std::to_string(i)});
  const ExpandResult result = Keep({{"*", "a", 2, "b"}, {"*", "c", 2, "d"}});
  EXPECT_EQ(result.kept, 1);
  EXPECT_EQ(table_.size(), static_cast<std::size_t>(kMaxConversions));
  EXPECT_EQ(ui_.MessageTexts(),
            (std::vector<std::string>{"# conversions = max (19000). Stopping here.",
                                      "1 new conversions created."}));
}

TEST_F(KeepTest, AStopRequestEndsTheRunAtTheNextCandidate) {
  int asked = 0;
  // Returns false on the first call and true after that, so exactly one candidate gets in.
  control_.stopRequested = [&asked] { return ++asked > 1; };
  const ExpandResult result = Keep({{"*", "a", 2, "b"}, {"*", "c", 2, "d"}});
  EXPECT_EQ(result.kept, 1);
  EXPECT_EQ(table_, (ConversionTable{{"*", "a", 2, "b"}}));
}

// All 200 entries share "cup", so there are 19900 pairs, more than kMaxCandidates. Collecting
// stops at the limit and shows one message.
TEST(ExpandCandidates, CollectingStopsAt19000) {
  ConversionTable table;
  for (int i = 0; i < 200; ++i) table.push_back({"*", "cup", 1.0 + i, "u" + std::to_string(i)});
  test::ScriptedUi ui;
  EXPECT_EQ(ExpandAllCandidates(table, ui).size(), kMaxCandidates);
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{
                "Max # candidate conversions (19000) reached. Discontinuing check here.."});
}

// Only a parenthesized number followed by oz is read, with spaces allowed around it, from either
// unit of an entry. "16oz" with no space, the reversed parentheses of the corn bag, and the word
// "zero" give nothing.
TEST(SmartCandidates, ReadPackageSizesOutOfUnits) {
  const ConversionTable table = {
      {"tomatoes", "jar (12 oz)", 1, "cup"}, {"beans", "cup", 0.5, "can ( 15.5  oz )"},
      {"peas", "can (16oz)", 2, "cup"},      {"corn", "bag )(1 lb", 2, "cup"},
      {"soup", "can (zero oz)", 2, "cup"},
  };
  test::ScriptedUi ui;
  EXPECT_EQ(SmartCandidates(table, ui),
            (ConversionTable{{"tomatoes", "jar (12 oz)", 12, "oz"},
                             {"beans", "can ( 15.5  oz )", 15.5, "oz"}}));
}

}  // namespace
}  // namespace mj
