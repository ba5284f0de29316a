#pragma once
// Cookbooks for the category, list and tag tests: one held in memory only,
// and one on disk written through the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "find/recipe_line.h"
#include "store/cookbook.h"
#include "store/recipe_tables_io.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "support/sample_recipes.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace mj::test {

// Recipes "Recipe 1".."Recipe n", in no category, untagged.
inline void FillBook(CookbookState& book, int n,
                     std::vector<std::string> categories = {"breads", "cookies", "soups"}) {
  book.NumRecipe = n;
  book.tables = RecipeTables{};
  for (int i = 1; i <= n; ++i) {
    RecipeIndexEntry e;
    e.name = "Recipe " + std::to_string(i);
    book.tables.RT.push_back(e);
  }
  book.tables.categoryFlags.assign(n, std::string(kCategoryRecordLength, '0'));
  book.tables.RTag.assign(n, '0');
  book.categoryNames = std::move(categories);
}

// The recipe-list lines of the numbered recipes of a book.
inline std::vector<std::string> LinesFor(const CookbookState& book,
                                         const std::vector<int>& numbers) {
  std::vector<std::string> lines;
  for (int n : numbers) lines.push_back(RecipeLine(book.tables.RT[n - 1].name, n));
  return lines;
}

inline std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

// A user folder with a default list of four categories, and a cookbook
// "book.qkf" of sample recipes created and opened through the store.
class DiskBook : public testing::Test, protected CoreSession {
 protected:
  explicit DiskBook(int recipes = 5) {
    WriteTextLinesAtomic(dir.File("catlist.def"),
                         {"4", "\"breads\"", "\"cookies\"", "\"pies\"", "\"soups\""});
    path = dir.File("book.qkf");
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, "book"));
    for (int n = 1; n <= recipes; ++n) {
      Recipe r = SampleRecipe(n);
      EXPECT_TRUE(AppendRecipe(state, r, SampleDirections(n), ui));
    }
    ui.messages.clear();
  }
  CookbookState& book() { return state.cookbook; }
  // Opens the cookbook again from its files, as the next start would.
  void Reload() { ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow)); }
  std::string Companion(const std::string& extension) {
    return path.substr(0, path.size() - 3) + extension;
  }
  std::string Bytes(const std::string& extension) { return ReadWholeFile(Companion(extension)); }
  void Put(const std::string& extension, const std::string& bytes) {
    WriteFileAtomic(Companion(extension), bytes);
  }

  std::string path;
};

}  // namespace mj::test
