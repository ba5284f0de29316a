// The keyword files ("autokeys.lst", "autokeys.def"), the built-in rows and
// the keyword window's editing rules.
#include "find/auto_keywords.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

#include "base/text_file.h"
#include "find/auto_keywords_editor.h"
#include "support/core_session.h"

namespace mj {
namespace {

using Names = std::vector<std::string>;

// On failure the one message is expected as this start, then "\r\r", then the file's path.
struct ReadCase {
  const char* what;
  std::string content;
  AutoKeys rows;
  std::string message;  // the start of the one message; "" for none
};

class Reading : public ::testing::TestWithParam<ReadCase> {};

// Reading returns true exactly when no message is shown. The rows read so far are kept even when
// it fails.
TEST_P(Reading, KeepsWhatTheFileHolds) {
  test::TempDir dir;
  const std::string path = dir.File("autokeys.lst");
  WriteFileAtomic(path, GetParam().content);
  test::ScriptedUi ui;
  AutoKeys rows;
  EXPECT_EQ(GetAutoKeys(path, rows, ui), GetParam().message.empty());
  EXPECT_EQ(rows, GetParam().rows);
  if (GetParam().message.empty()) {
    EXPECT_EQ(ui.MessageTexts(), Names{});
  } else {
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, GetParam().message + "\r\r" + path);
  }
}

// A row of `n` entries: "big" and keywords k2..kn.
std::string LongRow(int n) {
  std::string text = std::to_string(n) + "\r\n\"big\"\r\n";
  for (int e = 2; e <= n; ++e) text += "\"k" + std::to_string(e) + "\"\r\n";
  return text;
}
AutoKeyRow LongRowEntries(int n) {
  AutoKeyRow row{"big"};
  for (int e = 2; e <= n; ++e) row.push_back("k" + std::to_string(e));
  return row;
}

// The file gives the row count first, then for each row an entry count followed by that many
// values, quoted or bare. Line feeds alone and blank lines are accepted. UTF-8 text is read into
// the same single byte as the Windows-1252 case. A row of 0 entries is dropped. A row over 200
// entries is reported as I%=1 but kept, and reading goes on. A count that is no number, or a file
// that ends early, stops reading after the rows already read, reported with that row's number.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reading,
    ::testing::Values(
        ReadCase{"blanks kept inside quotes",
                 "2\r\n3\r\n\"soup\"\r\n\" stew\"\r\n\"egg \"\r\n1\r\n\"cake\"\r\n",
                 {{"soup", " stew", "egg "}, {"cake"}},
                 ""},
        ReadCase{"line feeds and blank lines",
                 "\n1\n\n2\n\"pie\"\n   \n\"cobbler\"\n\n",
                 {{"pie", "cobbler"}},
                 ""},
        ReadCase{"bare values", "1\r\n2\r\nsoup\r\n broth\r\n", {{"soup", " broth"}}, ""},
        ReadCase{"a quote inside a value",
                 "1\r\n2\r\n\"pie\"\r\n\"5\" tart\"\r\n",
                 {{"pie", "5\" tart"}},
                 ""},
        ReadCase{"Windows-1252",
                 "1\r\n2\r\n\"dessert\"\r\n\"cr\xe8me\"\r\n",
                 {{"dessert", "cr\xe8me"}},
                 ""},
        ReadCase{"UTF-8",
                 "1\r\n2\r\n\"dessert\"\r\n\"cr\xc3\xa8me\"\r\n",
                 {{"dessert", "cr\xe8me"}},
                 ""},
        ReadCase{"an empty row is no row", "2\r\n0\r\n1\r\n\"cake\"\r\n", {{"cake"}}, ""},
        ReadCase{"a row past the limit is reported and kept whole",
                 "2\r\n" + LongRow(201) + "1\r\n\"cake\"\r\n",
                 {LongRowEntries(201), {"cake"}},
                 "Subscript out of range in GetAutoKeys , I%=1"},
        ReadCase{"a row at the limit", "1\r\n" + LongRow(200), {LongRowEntries(200)}, ""},
        ReadCase{"a count that is no number",
                 "2\r\n1\r\n\"cake\"\r\nx\r\n\"pie\"\r\n",
                 {{"cake"}},
                 "Subscript out of range in GetAutoKeys , I%=2"},
        ReadCase{"the file ends inside a row",
                 "2\r\n1\r\n\"cake\"\r\n3\r\n\"pie\"\r\n",
                 {{"cake"}, {"pie"}},
                 "Subscript out of range in GetAutoKeys , I%=2"},
        ReadCase{"an empty file", "", {}, "Subscript out of range in GetAutoKeys , I%=0"}),
    [](const auto& info) { return test::CaseName(info); });

// Writing quotes every value and ends each line with CRLF, so leading and trailing blanks and a
// "-" entry survive a round trip.
TEST(KeywordFile, WritesWhatItReads) {
  test::TempDir dir;
  const std::string path = dir.File("autokeys.lst");
  const AutoKeys rows = {{"soup", " stew", "egg "}, {"dessert", "cr\xe8me", "-dog"}};
  test::ScriptedUi ui;
  ASSERT_TRUE(PutAutoKeys(path, rows, ui));
  EXPECT_EQ(ReadWholeFile(path),
            "2\r\n3\r\n\"soup\"\r\n\" stew\"\r\n\"egg \"\r\n3\r\n\"dessert\"\r\n\"cr\xe8me\"\r\n"
            "\"-dog\"\r\n");
  AutoKeys read;
  EXPECT_TRUE(GetAutoKeys(path, read, ui));
  EXPECT_EQ(read, rows);
}

// A failed read clears the rows it was given, so nothing left over from before survives.
TEST(KeywordFile, MissingIsReported) {
  test::TempDir dir;
  test::ScriptedUi ui;
  AutoKeys rows{{"left over"}};
  EXPECT_FALSE(GetAutoKeys(dir.File("autokeys.lst"), rows, ui));
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(ui.MessageTexts(), Names{"VB Error 53 in GetAutoKeys\r\r" + dir.File("autokeys.lst")});
}

// The built-in table: 52 rows, each with its number of entries.
TEST(BuiltinKeywords, HoldTheirRowsInOrder) {
  const std::vector<std::pair<std::string, std::size_t>> expected = {
      {"soup", 8},      {"bread", 13},     {"cookie", 1},    {"cake", 1},       {"pie", 2},
      {"salad", 5},     {"candies", 6},    {"dessert", 20},  {"fruit", 22},     {"sandwich", 8},
      {"gravies", 2},   {"mexican", 23},   {"poultry", 8},   {"fish", 33},      {"beverage", 31},
      {"meats", 49},    {"vegetable", 45}, {"pasta", 12},    {"sauce", 1},      {"dip", 3},
      {"preserve", 5},  {"relish", 1},     {"spread", 3},    {"main dish", 3},  {"chili", 2},
      {"cajun", 2},     {"chinese", 11},   {"cheese", 4},    {"eggs", 2},       {"breakfast", 4},
      {"spice", 2},     {"bean", 1},       {"jewish", 1},    {"russian", 1},    {"swedish", 1},
      {"spanish", 1},   {"japanese", 1},   {"thai", 1},      {"vietnamese", 1}, {"portuguese", 1},
      {"mideast", 1},   {"moroccan", 1},   {"italian", 12},  {"korean", 1},     {"australian", 1},
      {"canadian", 1},  {"german", 3},     {"hungarian", 1}, {"chocolat", 1},   {"african", 1},
      {"appetizer", 6}, {"holiday", 6}};
  const AutoKeys& rows = LoadBuiltinAutoKeys();
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r].front(), expected[r].first);
    EXPECT_EQ(rows[r].size(), expected[r].second) << expected[r].first;
    for (const std::string& entry : rows[r]) EXPECT_FALSE(entry.starts_with("-")) << entry;
  }
  // The first row is compared whole, so the blanks in " stew" and " stock" are part of the
  // expected table.
  EXPECT_EQ(rows[0], (AutoKeyRow{"soup", "broth", "porridge", " stew", " stock", "chowder",
                                 "minestrone", "minestra"}));
}

// Without the shipped file, the defaults come from the built-in table, and a message names the
// file that was looked for.
struct DefaultsCase {
  const char* what;
  bool shipped;  // the program folder has "autokeys.def"
};

class Defaults : public ::testing::TestWithParam<DefaultsCase> {};

// Whichever defaults are used replace the user's "mine" row and are written to autokeys.lst at
// once. That is why the editor reports no change and clears the selection.
TEST_P(Defaults, ReplaceTheUserRowsAndAreWrittenAtOnce) {
  test::CoreSession s;
  test::TempDir program;
  s.state.folders.program = program.path();
  const AutoKeys shipped = {{"soup", "broth"}};
  if (GetParam().shipped) PutAutoKeys(program.File("autokeys.def"), shipped, s.ui);
  PutAutoKeys(s.state.folders.InUser("autokeys.lst"), {{"mine"}}, s.ui);
  AutoKeysEditor editor({{"mine"}});
  editor.Select(0);
  s.ui.answers = {Answer::kYes};
  ASSERT_TRUE(AskRestoreDefaults(s.ui));
  editor.RestoreDefaults(s.state.folders, s.ui);
  const AutoKeys& expected = GetParam().shipped ? shipped : LoadBuiltinAutoKeys();
  EXPECT_EQ(editor.Rows(), expected);
  EXPECT_FALSE(editor.changed());
  EXPECT_FALSE(editor.Selected());
  AutoKeys written;
  GetAutoKeys(s.state.folders.InUser("autokeys.lst"), written, s.ui);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(s.ui.questions,
            Names{"This will erase your user-defined category and keyword strings and replace them "
                  "with MJT defaults.  Are you absolutely sure you want to do this?"});
  EXPECT_EQ(s.ui.MessageTexts(),
            GetParam().shipped
                ? Names{}
                : Names{"Could not find defaults file: \r\r" + program.File("autokeys.def") +
                        "\r\rRebuilding using hardwired defaults..."});
}

INSTANTIATE_TEST_SUITE_P(Cases, Defaults,
                         ::testing::Values(DefaultsCase{"shipped", true},
                                           DefaultsCase{"builtin", false}),
                         [](const auto& info) { return std::string(info.param.what); });

// Each refusal shows one message and leaves the rows unchanged. Blanks are trimmed before
// comparing, so " soup " duplicates "soup" and " cake " is stored as "cake" at index 2 and
// selected. A replacement may keep its own row's text but not take another row's.
TEST(KeywordEditor, CategoryStringsFollowTheListRules) {
  test::ScriptedUi ui;
  AutoKeysEditor editor({{"soup", "broth"}, {"pie"}});
  EXPECT_FALSE(editor.AddCategory("  ", ui));
  EXPECT_FALSE(editor.AddCategory(" soup ", ui));
  EXPECT_FALSE(editor.AddCategory("a \"b\"", ui));
  EXPECT_FALSE(editor.ReplaceCategory("cake", ui));
  EXPECT_FALSE(editor.DeleteCategory(ui));
  EXPECT_EQ(ui.MessageTexts(),
            (Names{"Can't add a blank category string.", "Category string already exists.",
                   "Quotes not allowed in droplist entry.", "Nothing selected.",
                   "No category keystring entered or selected."}));
  EXPECT_FALSE(editor.changed());

  EXPECT_EQ(editor.AddCategory(" cake ", ui), std::optional<std::size_t>(2));
  EXPECT_EQ(editor.Selected(), std::optional<std::size_t>(2));
  editor.Select(0);
  EXPECT_FALSE(editor.ReplaceCategory("pie", ui));
  EXPECT_TRUE(editor.ReplaceCategory("soup", ui));  // its own text may stay
  EXPECT_TRUE(editor.ReplaceCategory("chowder", ui));
  editor.Select(1);
  EXPECT_TRUE(editor.DeleteCategory(ui));
  EXPECT_EQ(editor.Rows(), (AutoKeys{{"chowder", "broth"}, {"cake"}}));
  EXPECT_TRUE(editor.changed());
}

// Keywords keep their blanks as typed, so " stew" and "bouillon " are stored as written.
// AddKeyword needs a selected row and returns the keyword's index within that row, not counting
// the category string. "egg " is the first keyword of eggs, so it gets index 0.
TEST(KeywordEditor, KeywordsAreTakenAsTypedAndGoBackToTheirRow) {
  test::ScriptedUi ui;
  AutoKeysEditor editor({{"soup", "broth"}, {"eggs"}});
  EXPECT_FALSE(editor.AddKeyword("stock", ui));
  editor.Select(0);
  EXPECT_EQ(editor.AddKeyword(" stew", ui), std::optional<std::size_t>(1));
  EXPECT_FALSE(editor.AddKeyword(" stew", ui));
  EXPECT_FALSE(editor.AddKeyword("   ", ui));
  EXPECT_FALSE(editor.ReplaceKeyword(std::nullopt, "x", ui));
  EXPECT_TRUE(editor.ReplaceKeyword(0, "bouillon ", ui));
  editor.Select(1);
  EXPECT_EQ(editor.AddKeyword("egg ", ui), std::optional<std::size_t>(0));
  // An empty text refuses the deletion even though an index is given.
  EXPECT_FALSE(editor.DeleteKeywords("", {0}, ui));
  editor.Select(0);
  EXPECT_EQ(editor.Keywords(), (Names{"bouillon ", " stew"}));
  EXPECT_TRUE(editor.DeleteKeywords("bouillon ", {0}, ui));
  EXPECT_EQ(editor.Rows(), (AutoKeys{{"soup", " stew"}, {"eggs", "egg "}}));
  EXPECT_EQ(ui.MessageTexts(),
            (Names{"You must select a category string before adding keyword strings (keyword "
                   "strings must be associated with a category string!)",
                   "Keyword string already exists.", "Can't add a blank keyword string.",
                   "Nothing selected.", "No keyword string entered or selected."}));
}

// The count includes the category string. 199 leaves room for a 200th entry, 200 is refused
// because adding would exceed the limit, and 201, already past it as a read file may be, gives the
// other message.
struct LimitCase {
  int entries;  // in the row, the category string counted
  std::string message;
};

class KeywordLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(KeywordLimit, KeepsARowWithinTwoHundredEntries) {
  AutoKeyRow row{"big"};
  for (int e = 2; e <= GetParam().entries; ++e) row.push_back("k" + std::to_string(e));
  test::ScriptedUi ui;
  AutoKeysEditor editor({row});
  editor.Select(0);
  EXPECT_EQ(editor.AddKeyword("new", ui).has_value(), GetParam().message.empty());
  EXPECT_EQ(ui.MessageTexts(), GetParam().message.empty() ? Names{} : Names{GetParam().message});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeywordLimit,
    ::testing::Values(LimitCase{199, ""},
                      LimitCase{200,
                                "Adding another keyword string to big would exceed 200 (max)."},
                      LimitCase{201,
                                "Error... # keyword strings for this category string has reached "
                                "maximum (200)."}));

// Saving writes every row, including the keyword just added, to the user folder's autokeys.lst and
// clears the changed flag.
TEST(KeywordEditor, SavesTheRowsWithTheShownKeywords) {
  test::CoreSession s;
  AutoKeysEditor editor({{"soup"}});
  editor.Select(0);
  editor.AddKeyword(" stew", s.ui);
  ASSERT_TRUE(editor.Save(s.state.folders, s.ui));
  EXPECT_FALSE(editor.changed());
  AutoKeys written;
  GetAutoKeys(s.state.folders.InUser("autokeys.lst"), written, s.ui);
  EXPECT_EQ(written, (AutoKeys{{"soup", " stew"}}));
}

}  // namespace
}  // namespace mj
