// The search string: keywords, malformed strings, the parsing preview, the
// keyword file and the search window's choices.
#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "base/text_file.h"
#include "find/keyword_search.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj {
namespace {

// Input text in UTF-8 and the keywords expected from it; both are converted to cp1252 before they
// are compared.
struct ParseCase {
  std::string text;
  std::vector<std::string> keywords;
};

// Keywords are lowercased. Blanks separate them only when the string has no comma or quote; once
// commas are present they separate instead, and a blank after a comma stays (" sugar"). Quotes
// keep a phrase together, and pieces that are empty or only blanks are dropped.
TEST(ParseKeywords, SplitsAtQuotesCommasOrBlanks) {
  const ParseCase cases[] = {
      {"pie crust", {"pie", "crust"}},
      {"\"pie crust\"", {"pie crust"}},
      {"  Pie   CRUST  ", {"pie", "crust"}},
      {"flour, sugar", {"flour", " sugar"}},
      {"flour,,  ,sugar,", {"flour", "sugar"}},
      {"brown sugar,flour", {"brown sugar", "flour"}},
      {"apple \"pie crust\" tart", {"apple", "pie crust", "tart"}},
      {"\" pie\"", {" pie"}},
      // With quotes a comma inside a phrase separates as well.
      {"\"salt, pepper\"", {"salt", " pepper"}},
      {"Crème BRÛLÉE", {"crème", "brûlée"}},
      {"", {}},
      {" , ", {}},
  };
  for (const ParseCase& c : cases) {
    test::ScriptedUi ui;
    const std::string text = Utf8ToCp1252(c.text);
    // Passing false skips the preview question, so no scripted answers are needed.
    const ParsedKeywords parsed = ParseKeywords(false, text, ui);
    EXPECT_TRUE(parsed.go) << c.text;
    std::vector<std::string> expected;
    for (const std::string& k : c.keywords) expected.push_back(Utf8ToCp1252(k));
    EXPECT_EQ(parsed.keywords, expected) << c.text;
    EXPECT_TRUE(ui.messages.empty()) << c.text;
  }
}

// Unbalanced quotes, an empty pair of quotes and two quotes in a row each stop parsing with one
// message. This happens before the preview, even though the preview is turned on.
TEST(ParseKeywords, MalformedStringsStopWithOneMessage) {
  const std::pair<std::string, std::string> cases[] = {
      {"\"pie", "Leading or trailing quote missing in your search string!"},
      {"pie\"", "Leading or trailing quote missing in your search string!"},
      {"\"a\" \"b", "Leading or trailing quote missing in your search string!"},
      {"\"\"", "Search string cannot contain an empty string between quotes!"},
      {"apple \"\"", "Search string cannot contain an empty string between quotes!"},
      {"\"apple\"\"pie\"", "Search string cannot have two adjacent quotes!"},
      {"\"apple\"\"", "Search string cannot have two adjacent quotes!"},
  };
  for (const auto& [text, message] : cases) {
    test::ScriptedUi ui;
    const ParsedKeywords parsed = ParseKeywords(true, text, ui);
    EXPECT_FALSE(parsed.go) << text;
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{message}) << text;
    EXPECT_TRUE(ui.questions.empty()) << "no preview for a malformed string";
  }
}

// Builds "w1 w2 ... wn " with a trailing blank: n blank-separated keywords.
std::string Words(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "w" + std::to_string(i) + " ";
  return text;
}

// 100 keywords pass, while 101 give a warning and stop before the preview is asked.
TEST(ParseKeywords, HundredKeywordsAtMost) {
  test::ScriptedUi ui;
  EXPECT_TRUE(ParseKeywords(false, Words(100), ui).go);
  EXPECT_TRUE(ui.messages.empty());
  const ParsedKeywords parsed = ParseKeywords(true, Words(101), ui);
  EXPECT_FALSE(parsed.go);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Max number keywords (100) exceeded!");
  EXPECT_EQ(ui.messages[0].icon, Icon::kWarning);
  EXPECT_TRUE(ui.questions.empty());
}

// Keywords are shown between slashes, with a line break before keywords 10 and 20; an empty list
// shows a single slash.
TEST(ParseKeywords, PreviewBreaksBeforeEveryTenthKeyword) {
  std::vector<std::string> keywords;
  for (int i = 1; i <= 21; ++i) keywords.push_back(std::to_string(i));
  EXPECT_EQ(KeywordParsingText(keywords),
            "MJT will search for 21 string(s):\r\r/1/2/3/4/5/6/7/8/9\r/10/11/12/13/14/15/16/17/"
            "18/19\r/20/21/\r\rContinue?");
  EXPECT_EQ(KeywordParsingText({}), "MJT will search for 0 string(s):\r\r/\r\rContinue?");
}

// With the preview on, the answer to its question decides go; the leading blank kept inside the
// quotes shows up in the preview.
TEST(ParseKeywords, PreviewAnswerDecides) {
  for (const Answer answer : {Answer::kYes, Answer::kNo}) {
    test::ScriptedUi ui;
    ui.answers = {answer};
    const ParsedKeywords parsed = ParseKeywords(true, "\" pie\" crust", ui);
    EXPECT_EQ(parsed.go, answer == Answer::kYes);
    EXPECT_EQ(ui.questions, std::vector<std::string>{
                                "MJT will search for 2 string(s):\r\r/ pie/crust/\r\rContinue?"});
  }
}

// Write puts the given bytes into keys.txt in a temporary folder and returns its path for
// ReadKeywordFile.
class KeywordFileTest : public testing::Test {
 protected:
  std::string Write(const std::string& bytes) {
    const std::string path = dir.File("keys.txt");
    WriteFileAtomic(path, bytes);
    return path;
  }
  test::TempDir dir;
  test::ScriptedUi ui;
};

// Each line is trimmed, and the lines are joined with single blanks. UTF-8 text becomes its single
// cp1252 byte.
TEST_F(KeywordFileTest, LinesAreTrimmedAndJoinedWithBlanks) {
  EXPECT_EQ(ReadKeywordFile(Write("  apple \r\n\"pie crust\"\r\n  nutmeg\n"), ui),
            "apple \"pie crust\" nutmeg");
  EXPECT_EQ(ReadKeywordFile(Write("cr\xC3\xA8me\n"), ui), "cr\xE8me") << "UTF-8 is converted";
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.questions.empty()) << "the file is parsed without the preview";
}

// A file is refused with one message if it has over 100 lines, over 100 keywords, bytes that are
// not text, or a malformed quote. Exactly 100 lines pass.
TEST_F(KeywordFileTest, BadFilesAreRefused) {
  std::string lines101;
  for (int i = 1; i <= 101; ++i) lines101 += "w" + std::to_string(i) + "\r\n";
  std::string words101;
  for (int i = 1; i <= 101; ++i) words101 += "w" + std::to_string(i) + " ";
  const std::pair<std::string, std::string> cases[] = {
      {lines101, "File contains over 100 lines. It is not a valid keyword file."},
      {words101, "Max number keywords (100) exceeded!"},
      {std::string("GIF89a\x01\x00\x01\x00\x00\xff", 12),
       "File is not a text file. It is not a valid keyword file."},
      {"\"apple\r\n", "Leading or trailing quote missing in your search string!"},
  };
  for (const auto& [bytes, message] : cases) {
    ui.messages.clear();
    EXPECT_EQ(ReadKeywordFile(Write(bytes), ui), std::nullopt) << message;
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{message});
  }
  // Cuts lines101 just before "w101", leaving 100 lines that each end in CRLF.
  std::string lines100 = lines101.substr(0, lines101.rfind("w101"));
  ui.messages.clear();
  EXPECT_TRUE(ReadKeywordFile(Write(lines100), ui).has_value());
  EXPECT_TRUE(ui.messages.empty());
}

// A missing file gives no result, and the message carries the read error's number.
TEST_F(KeywordFileTest, ReadFailureGivesTheErrorNumber) {
  EXPECT_EQ(ReadKeywordFile(dir.File("missing.txt"), ui), std::nullopt);
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"53 in cmdBrowse_Click..."});
}

// A dialog that ends with no file chosen gives nullopt. Once ChooseNext supplies a file, its
// keywords come back.
TEST_F(KeywordFileTest, BrowseAsksForATextFile) {
  EXPECT_EQ(BrowseKeywordFile(dir.path(), ui), std::nullopt);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].title, "Provide Filename for Search Keywords");
  EXPECT_EQ(ui.dialogs[0].defaultExtension, "txt");
  EXPECT_TRUE(ui.messages.empty()) << "a cancelled dialog ends silently";

  ui.ChooseNext(Write("apple\r\n"));
  EXPECT_EQ(BrowseKeywordFile(dir.path(), ui), "apple");
}

// The count accepts "any" in any case with blanks around it, or a plain decimal number with an
// optional sign. A word, an empty string, trailing characters, "inf" and exponent forms are all
// invalid.
TEST(SearchChoices, IngredientCountIsAnyOrANumber) {
  const std::pair<std::string, IngredientCountFilter> cases[] = {
      {"any", {true, std::nullopt}},
      {" Any ", {true, std::nullopt}},
      {"5", {true, 5.0}},
      {" 12 ", {true, 12.0}},
      {"2.5", {true, 2.5}},
      {"+3", {true, 3.0}},
      {"five", {false, std::nullopt}},
      {"", {false, std::nullopt}},
      {"5x", {false, std::nullopt}},
      {"inf", {false, std::nullopt}},
      {"1e3", {false, std::nullopt}},
  };
  for (const auto& [text, filter] : cases) {
    const IngredientCountFilter read = ParseIngredientCount(text);
    EXPECT_EQ(read.valid, filter.valid) << text;
    EXPECT_EQ(read.count, filter.count) << text;
  }
}

// ONLY keeps just the ingredient field on and disables the others. In both cases shown, a
// different mode turns the first field on and the ingredient field off, and keeps the last two as
// they were.
TEST(SearchChoices, OnlyLooksInTheIngredientsAlone) {
  const SearchFields all{true, true, true, true};
  EXPECT_EQ(FieldsAfterModeChoice(SearchMode::kOnly, all),
            (SearchFields{false, true, false, false}));
  EXPECT_FALSE(OtherFieldsEnabled(SearchMode::kOnly));
  const SearchFields onlyFields{false, true, false, false};
  EXPECT_EQ(FieldsAfterModeChoice(SearchMode::kAll, onlyFields),
            (SearchFields{true, false, false, false}));
  EXPECT_EQ(FieldsAfterModeChoice(SearchMode::kNone, {false, true, true, true}),
            (SearchFields{true, false, true, true}));
  EXPECT_TRUE(OtherFieldsEnabled(SearchMode::kAny));
  // Each caption must map to a mode and back to the same caption.
  for (const std::string& caption : ModeCaptions())
    EXPECT_EQ(ModeCaption(ModeOfCaption(caption)), caption);
}

// The window caption names the range and shows the category in brackets; the progress caption
// names only the kind of range.
TEST(SearchChoices, Captions) {
  EXPECT_EQ(SearchWindowCaption(ListRange::kAll, ""), "Search Range:  All Recipes");
  EXPECT_EQ(SearchWindowCaption(ListRange::kUnassigned, ""), "Search Range:  Unassigned Recipes");
  EXPECT_EQ(SearchWindowCaption(ListRange::kCategory, "soups"),
            "Search Range:  Recipes in Category [soups]");
  EXPECT_EQ(SearchWindowCaption(ListRange::kTagged, ""), "Search Range:  Tagged Recipes");
  EXPECT_EQ(SearchProgressCaption(ListRange::kUnassigned), "Searching Unassigned Recipes");
  EXPECT_EQ(SearchProgressCaption(ListRange::kCategory), "Searching Category Recipes");
}

}  // namespace
}  // namespace mj
