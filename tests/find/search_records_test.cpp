// The block reader under the search scan, and a scan over a cookbook whose
// records span many blocks.
#include <gtest/gtest.h>

#include "base/file_error.h"
#include "base/text_file.h"
#include "find/keyword_search.h"
#include "find/keyword_search_records.h"
#include "find_fixtures.h"
#include "search_fixtures.h"
#include "store/recipe_delete.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// A file of `count` records, record n holding its number in its text.
std::string NumberedRecords(const test::TempDir& dir, int count, std::size_t tail = 0) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) {
    std::string record = "D" + std::to_string(n);
    record.resize(kRecordLength, ' ');
    bytes += record;
  }
  bytes += std::string(tail, 'x');
  const std::string path = dir.File("records.qkf");
  WriteFileAtomic(path, bytes);
  return path;
}

std::string NumberIn(std::string_view record) {
  return std::string(record.substr(1, record.find(' ') - 1));
}

TEST(RecordBlocks, ServesEveryRecordInAnyOrder) {
  test::TempDir dir;
  RecordBlocks records(NumberedRecords(dir, 20000, 40));
  // Forward through every block, then jumps back and forth across more
  // blocks than are kept.
  for (int n = 1; n <= 20000; n += 97) EXPECT_EQ(NumberIn(records.Record(n)), std::to_string(n));
  for (const int n : {19999, 1, 12345, 800, 801, 1600, 1601, 3, 20000, 7999, 8000, 8001, 2})
    EXPECT_EQ(NumberIn(records.Record(n)), std::to_string(n)) << n;
  EXPECT_TRUE(records.Record(0).empty());
  EXPECT_TRUE(records.Record(20001).empty()) << "the 40 bytes after the last record are none";
  EXPECT_EQ(records.Record(20000).size(), kRecordLength);
}

TEST(RecordBlocks, MissingFileThrows) {
  test::TempDir dir;
  try {
    RecordBlocks records(dir.File("none.qkf"));
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.number(), kErrFileNotFound);
  }
}

// 400 recipes of about 8 records each: the records span four blocks; after
// deleting and saving again some recipes reuse freed records far back.
TEST(SearchScan, FindsTheSameAcrossManyBlocks) {
  test::CoreSession s;
  std::vector<test::SearchRecipe> recipes;
  for (int n = 1; n <= 400; ++n) {
    test::SearchRecipe r{"Recipe " + std::to_string(n), "Cook", {"flour", "water"}, {"Mix."}};
    if (n % 7 == 0) r.directions = {"Mix.", "Add a pinch of saffron."};
    recipes.push_back(r);
  }
  test::WriteSearchCookbook(s, "big.qkf", recipes);
  // Recipes 1..20 go; ten come back at the end, in the freed records.
  ASSERT_TRUE(DeleteRecipes(s.state, test::Range(1, 20), s.ui));
  for (int n = 1; n <= 10; ++n) {
    Recipe r = test::ToRecipe({"Again " + std::to_string(n), "Cook", {"flour"}, {}});
    ASSERT_TRUE(AppendRecipe(s.state, r, {"Now with saffron."}, s.ui));
  }
  ASSERT_LT(s.state.cookbook.tables.RT[380].head, s.state.cookbook.tables.RT[379].head)
      << "the recipes saved again reuse freed records";
  s.ui.messages.clear();
  SearchRequest request;
  request.searchString = "saffron";
  request.fields = {false, false, true, false};
  std::vector<int> expected;
  for (int n = 21; n <= 400; ++n)
    if (n % 7 == 0) expected.push_back(n - 20);
  for (int n = 381; n <= 390; ++n) expected.push_back(n);
  EXPECT_EQ(test::NumbersOf(RunKeywordSearch(s.ctx, request).lines), expected);
  EXPECT_TRUE(s.ui.messages.empty());
}

}  // namespace
}  // namespace mj
