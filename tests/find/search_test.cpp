// Keyword search over one cookbook: which recipes each mode finds in which
// fields, the range, the requests refused, the progress and the interrupt.
#include <gtest/gtest.h>

#include "find/categories.h"
#include "find/keyword_search.h"
#include "find/keyword_search_scan.h"
#include "search_fixtures.h"
#include "store/second_cookbook.h"

namespace mj {
namespace {

using test::SearchBook;

// Short aliases keep the rows of kCases on one line each.
constexpr SearchMode kAny = SearchMode::kAny;
constexpr SearchMode kAll = SearchMode::kAll;
constexpr SearchMode kNone = SearchMode::kNone;
constexpr SearchMode kOnly = SearchMode::kOnly;

// One row of the case table: the search text, the mode, the ticked fields as letters, the #ingred
// text as typed, and the recipe numbers expected in ascending order.
struct SearchCase {
  const char* text;
  SearchMode mode;
  const char* fields;  // N name, I ingredients, D directions, C contributor
  // This is kept as text because the request takes it as typed. "any" applies no count, " 2 "
  // counts as 2 once its blanks are trimmed, and "3.5" matches no recipe.
  const char* ingredientCount;
  std::vector<int> found;
};

// Each letter found anywhere ticks its field, so order and repeats do not matter. "DN" gives
// {true, false, true, false}, and a string with none of the four letters gives all false.
SearchFields FieldsOf(std::string_view letters) {
  return {letters.find('N') != std::string_view::npos, letters.find('I') != std::string_view::npos,
          letters.find('D') != std::string_view::npos, letters.find('C') != std::string_view::npos};
}

// The recipes are listed in search_fixtures.h.
const SearchCase kCases[] = {
    // Words, letter case and phrases.
    {"apple", kAny, "N", "any", {1, 2}},
    {"  APPLE ", kAny, "N", "any", {1, 2}},
    {"pie crust", kAny, "N", "any", {1}},
    {"\"pie crust\"", kAny, "N", "any", {}},
    {"\"pie crust\"", kAny, "I", "any", {1}},
    {"\"apple pie\"", kAny, "N", "any", {1}},
    {"\"chef anna\" \"tea\"", kAny, "C", "any", {3, 4, 6}},
    // A blank string finds the whole range by name, nothing elsewhere.
    {"", kAny, "N", "any", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"", kAny, "I", "any", {}},
    // Pieces after a comma keep their blank: " sugar" is not the "sugar"
    // that begins a trimmed field.
    {"sugar", kAny, "I", "any", {1, 2}},
    {"nutmeg, sugar", kAny, "I", "any", {2}},
    // Directions are searched one stored line at a time.
    {"cinnamon", kAny, "D", "any", {}},
    {"namon", kAny, "D", "any", {6}},
    {"45 minutes", kAll, "D", "any", {1}},
    // ALL: one field holds every keyword; the ingredient lines may differ
    // per keyword.
    {"apple pie", kAll, "N", "any", {1}},
    {"apple pie", kAll, "ND", "any", {1}},
    {"apple butter", kAll, "NI", "any", {2}},
    {"eggs milk", kAll, "I", "any", {4}},
    {"chef anna", kAll, "C", "any", {3, 4}},
    {"apple sugar", kAll, "NC", "any", {}},
    // NONE: no keyword in any ticked field.
    {"nuts", kNone, "N", "any", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"nuts", kNone, "NI", "any", {1, 2, 3, 4, 5, 6, 8, 9}},
    {"nuts", kNone, "NID", "any", {1, 2, 3, 4, 5, 6, 9}},
    {"nuts", kNone, "NIDC", "any", {1, 2, 3, 4, 5, 6}},
    {"nuts", kNone, "NI", "5", {5, 8}},
    {"nuts", kNone, "NID", "5", {5}},
    // ONLY: every food line holds a keyword; headings are no food.
    {"eggs flour", kOnly, "I", "any", {3, 5}},
    {"eggs flour milk", kOnly, "I", "any", {3, 4, 5}},
    {"eggs, flour", kOnly, "I", "any", {3}},
    {"eggs", kOnly, "I", "any", {}},
    {"eggs flour", kOnly, "N", "any", {}},
    // "#ingred=": a blank string finds every recipe of that many lines.
    {"", kAny, "N", "5", {5, 7, 8}},
    {"", kAny, "I", "2", {3, 6, 9}},
    {"", kNone, "C", " 2 ", {3, 6, 9}},
    {"apple", kAny, "N", "3", {1}},
    {"apple", kAny, "N", "3.5", {}},
    {"eggs flour", kOnly, "I", "2", {3}},
};

// Each row overrides only the mode, fields and count of the fixture's request. The failure message
// repeats the row's settings because every row runs in this one test.
TEST_F(SearchBook, FindsWhatEachModeAndFieldDefine) {
  for (const SearchCase& c : kCases) {
    SearchRequest request = Request(c.text);
    request.mode = c.mode;
    request.fields = FieldsOf(c.fields);
    request.ingredientCount = c.ingredientCount;
    EXPECT_EQ(Found(request), c.found) << "\"" << c.text << "\" " << ModeCaption(c.mode) << " "
                                       << c.fields << " #ingred=" << c.ingredientCount;
  }
}

// "le" hits recipes 1, 2 and 3. The lines are ordered by name, so Apple Crumble (2) comes before
// Apple Pie (1).
TEST_F(SearchBook, ResultLinesAreRecipeLinesSortedByName) {
  const SearchResults results = RunKeywordSearch(ctx, Request("le"));
  ASSERT_TRUE(results.started);
  EXPECT_EQ(results.lines,
            (std::vector<std::string>{RecipeLine("Apple Crumble", 2), RecipeLine("Apple Pie", 1),
                                      RecipeLine("Scrambled Eggs", 3)}));
  EXPECT_TRUE(ui.messages.empty());
  // The flags hold one character per recipe of the nine, '1' for each hit, and they stay set after
  // the search.
  EXPECT_EQ(state.cookbook.tables.searchFlags, "111000000") << "the hit flags stay active";
}

// A search with no hits still counts as started, and it reports the one message.
TEST_F(SearchBook, NothingFoundIsReported) {
  const SearchResults results = RunKeywordSearch(ctx, Request("saffron"));
  EXPECT_TRUE(results.started);
  EXPECT_TRUE(results.lines.empty());
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"No recipes found."});
}

// Row breads-1 of the flag table is the breads column, so recipes 7 and 8 go into breads and
// recipe 1 goes into the next column. RTag tags recipes 1, 7 and 9. "bread" matches only 7 and 8:
// the category name is trimmed, an unknown category finds nothing, neither is unassigned, and only
// 7 is tagged.
TEST_F(SearchBook, SearchesWithinTheRange) {
  CookbookState& book = state.cookbook;
  const int breads = FindCategory(book.categoryNames, "breads");
  ASSERT_GT(breads, 0);
  book.tables.categoryFlags[6][breads - 1] = '1';
  book.tables.categoryFlags[7][breads - 1] = '1';
  book.tables.categoryFlags[0][breads] = '1';  // Apple Pie is in another category
  book.tables.RTag = "100000101";
  struct RangeCase {
    ListRange range;
    std::string category;
    std::vector<int> found;
  } cases[] = {
      {ListRange::kAll, "", {7, 8}},
      {ListRange::kCategory, " breads ", {7, 8}},
      {ListRange::kCategory, "no such category", {}},
      {ListRange::kUnassigned, "", {}},
      {ListRange::kTagged, "", {7}},
  };
  for (const RangeCase& c : cases) {
    SearchRequest request = Request("bread");
    request.range = c.range;
    request.category = c.category;
    EXPECT_EQ(Found(request), c.found) << RangeWord(c.range) << " " << c.category;
  }
  // A blank string over the unassigned range lists every recipe that has no category. Recipes 1, 7
  // and 8 were assigned above, which leaves 2, 3, 4, 5, 6 and 9.
  SearchRequest unassigned = Request("");
  unassigned.range = ListRange::kUnassigned;
  EXPECT_EQ(Found(unassigned), (std::vector<int>{2, 3, 4, 5, 6, 9}));
}

// The search book is loaded as the second cookbook, and then "other.qkf", holding only Apple Tart,
// becomes the open one. kRT2 searches the second cookbook and kRT searches the open one, and
// neither search changes which cookbook is open.
TEST_F(SearchBook, SearchesTheSecondCookbookWhenStartedForIt) {
  ASSERT_TRUE(LoadSecondCookbook(state, path, ui));
  const std::string other =
      test::WriteSearchCookbook(*this, "other.qkf", {{"Apple Tart", "", {}, {"Bake."}}});
  SearchRequest request = Request("apple");
  request.which = Rtx::kRT2;
  EXPECT_EQ(Found(request), (std::vector<int>{1, 2}));
  request.which = Rtx::kRT;
  EXPECT_EQ(Found(request), (std::vector<int>{1}));
  EXPECT_EQ(state.cookbook.paths.qkf, other);
}

// Messages are cleared per case, so each refusal shows exactly its own message. No progress
// caption appears because the refusal comes before any search starts. An empty count is refused
// like "five", while "any" is accepted.
TEST_F(SearchBook, RefusedRequestsSearchNothing) {
  struct RefusedCase {
    std::string text;
    std::string ingredientCount;
    SearchFields fields;
    std::string message;
  } cases[] = {
      {"apple", "five", {}, "You have entered a non-numeric # of ingredients."},
      {"apple", "", {}, "You have entered a non-numeric # of ingredients."},
      {"apple",
       "any",
       {false, false, false, false},
       "You must check 'name', 'ingredients', 'directions', or 'contributor'."},
      {"\"apple", "any", {}, "Leading or trailing quote missing in your search string!"},
      {"\"\" apple", "any", {}, "Search string cannot contain an empty string between quotes!"},
  };
  for (const RefusedCase& c : cases) {
    ui.messages.clear();
    SearchRequest request = Request(c.text);
    request.ingredientCount = c.ingredientCount;
    request.fields = c.fields;
    const SearchResults results = RunKeywordSearch(ctx, request);
    EXPECT_FALSE(results.started) << c.text;
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{c.message}) << c.text;
    EXPECT_TRUE(ui.progressCaptions.empty()) << "nothing was searched";
  }
}

// The comma splits the text into "apple" and the quoted "pie crust", which is shown without its
// quotes between slashes. A No stops the search before it starts. The same request answered Yes
// finds recipes 1 and 2.
TEST_F(SearchBook, ParsingPreviewAnsweredNoStopsTheSearch) {
  SearchRequest request = Request("apple, \"pie crust\"");
  request.showParsing = true;
  ui.answers = {Answer::kNo};
  EXPECT_FALSE(RunKeywordSearch(ctx, request).started);
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(ui.questions[0], "MJT will search for 2 string(s):\r\r/apple/pie crust/\r\rContinue?");

  ui.answers = {Answer::kYes};
  EXPECT_EQ(test::NumbersOf(RunKeywordSearch(ctx, request).lines), (std::vector<int>{1, 2}));
}

// The assignment of recipe 1 to the first category exists only in memory. After a No, the category
// index file still reads '0' there. After a Yes, the file is written before the search and reads
// '1'.
TEST_F(SearchBook, UnsavedAssignmentsAreSavedFirstOrTheSearchStops) {
  SearchRequest request = Request("apple");
  request.unsavedAssignments = true;
  state.cookbook.tables.categoryFlags[0][0] = '1';

  ui.answers = {Answer::kNo};
  SearchResults results = RunKeywordSearch(ctx, request);
  EXPECT_FALSE(results.started);
  EXPECT_FALSE(results.assignmentsSaved);
  EXPECT_EQ(ReadCategoryIndex(state.cookbook.paths.cdx, 9).flags[0][0], '0');

  ui.answers = {Answer::kYes};
  results = RunKeywordSearch(ctx, request);
  EXPECT_TRUE(results.started);
  EXPECT_TRUE(results.assignmentsSaved);
  EXPECT_EQ(ui.questions.back(),
            "Changes you have made in category assignments will be saved prior to this search.  "
            "Continue?");
  EXPECT_EQ(ReadCategoryIndex(state.cookbook.paths.cdx, 9).flags[0][0], '1');
}

// The single caption names the range searched. Tagging all nine recipes makes the tagged range the
// whole book.
TEST_F(SearchBook, ProgressShowsTheRangeAndTheCountSearched) {
  SearchRequest request = Request("");
  request.range = ListRange::kTagged;
  state.cookbook.tables.RTag = "111111111";
  RunKeywordSearch(ctx, request);
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Searching Tagged Recipes"});
}

// A progress window that tells what it was shown.
class WatchedUi : public test::ScriptedUi {
 public:
  // The caption is ignored. The first status goes through SetStatus so that it is recorded like
  // the later ones.
  std::unique_ptr<Progress> StartProgress(const std::string&, const std::string& status,
                                          bool canInterrupt) override {
    auto progress = std::make_unique<Watched>(*this, interruptAfter);
    progress->SetStatus(status);
    interruptible = canInterrupt;
    return progress;
  }
  std::vector<std::string> statuses;
  int checks = 0;
  bool interruptible = false;

 private:
  // Each status shown is recorded on the owning ui. Each interrupt check is counted there before
  // the scripted answer is given.
  class Watched : public test::ScriptedProgress {
   public:
    Watched(WatchedUi& ui, int after) : ScriptedProgress(after), ui_(ui) {}
    void SetStatus(const std::string& text) override { ui_.statuses.push_back(text); }
    bool InterruptRequested() override {
      ++ui_.checks;
      return ScriptedProgress::InterruptRequested();
    }

   private:
    // The ui that created this window must outlive it, because statuses and checks are written
    // through this reference.
    WatchedUi& ui_;
  };
};

// This fixture uses its own session and a WatchedUi in place of the plain scripted ui. Members are
// built in declaration order, so ctx is made after the session and ui it refers to.
class SearchProgressTest : public testing::Test {
 protected:
  struct Session : test::CoreSession {
    Session() { test::WriteSearchCookbook(*this, "book.qkf", test::SearchRecipes()); }
  } session;
  WatchedUi ui;
  Context ctx{session.state, ui, session.shell, session.clock, session.launcher};
};

// With nine recipes the interval is 2. A status follows recipes 2, 4, 6 and 8 after the two
// opening ones, and each of these four comes with one interrupt check.
TEST_F(SearchProgressTest, StatusEveryDesignedIntervalWithTheInterruptChecked) {
  SearchRequest request;
  request.searchString = "";
  RunKeywordSearch(ctx, request);
  EXPECT_TRUE(ui.interruptible);
  EXPECT_EQ(ui.statuses,
            (std::vector<std::string>{"One moment please...", "Starting search...",
                                      "In book, #searched=2/9", "In book, #searched=4/9",
                                      "In book, #searched=6/9", "In book, #searched=8/9"}));
  EXPECT_EQ(ui.checks, 4);
}

// The first check answers no and the second asks to stop, after four recipes. A blank string
// matches every name, so recipes 1 to 4 are kept.
TEST_F(SearchProgressTest, InterruptKeepsWhatWasFoundAndSaysSoOnce) {
  ui.interruptAfter = 1;  // the second check asks to stop
  SearchRequest request;
  request.searchString = "";
  const SearchResults results = RunKeywordSearch(ctx, request);
  EXPECT_TRUE(results.interrupted);
  EXPECT_EQ(test::NumbersOf(results.lines), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Search interrupted!"});
  EXPECT_EQ(ui.checks, 2) << "the search ends at the check that asked";
}

// The step changes between 50 and 51 (2 to 5), by 101 (10), by 201 (20), by 501 (50), between 1000
// and 1001 (100), and between 10000 and 10001 (1000).
TEST(SearchStatusInterval, GrowsWithTheCount) {
  const std::pair<int, int> cases[] = {{1, 2},       {50, 2},       {51, 5},      {101, 10},
                                       {201, 20},    {501, 50},     {1000, 50},   {1001, 100},
                                       {10000, 100}, {10001, 1000}, {32000, 1000}};
  // Each row checks one count against the interval, and the count is added to any failure message.
  for (const auto& [count, every] : cases) EXPECT_EQ(SearchStatusInterval(count), every) << count;
}

}  // namespace
}  // namespace mj
