#pragma once
// An open cookbook for the windows that list recipes: "Recipe 1" to
// "Recipe n" in a fresh folder, with the categories "soups", "breads" and
// "cakes" and whatever categories and tags each recipe is given.
#include <QList>
#include <QListWidget>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/context.h"
#include "base/text_file.h"
#include "find/recipe_line.h"
#include "store/cookbook.h"
#include "store/recipe_tables_io.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"

namespace mj::test {

// What recipe n is given: its categories as "0"/"1" for soups, breads,
// cakes (e.g. "110"), and its tag.
struct ListRecipe {
  std::string categories = "000";
  bool tagged = false;
};
using ListRecipeFn = std::function<ListRecipe(int n)>;

// The usual six: recipes 1 and 2 are soups, 2 and 3 breads, 4 to 6 have no
// category; 2 and 5 are tagged.
inline ListRecipe SixRecipes(int n) {
  static const char* const categories[] = {"100", "110", "010"};
  return {n <= 3 ? categories[n - 1] : "000", n == 2 || n == 5};
}

// The recipe numbers behind the lines of a list, from the top.
inline QList<int> ListedNumbers(const QListWidget* list) {
  QList<int> numbers;
  for (int row = 0; row < list->count(); ++row)
    numbers << RecipeNumberOf(list->item(row)->data(Qt::UserRole).toByteArray().toStdString())
                   .value_or(-1);
  return numbers;
}

class ListCookbook : public CoreSession {
 public:
  explicit ListCookbook(int count, const ListRecipeFn& recipeOf = {},
                        const std::string& stem = "book") {
    WriteTextLinesAtomic(dir.File("catlist.def"), {"3", "\"soups\"", "\"breads\"", "\"cakes\""});
    Add(stem, count, recipeOf);
  }

  // Creates another cookbook in the same folder and makes it the open one.
  std::string Add(const std::string& stem, int count, const ListRecipeFn& recipeOf = {}) {
    const std::string path = dir.File(stem + ".qkf");
    if (!CreateCookbook(ctx, path, Show::kNoShow, "")) qFatal("cannot create %s", path.c_str());
    RecipeAppender appender(state, ui);
    for (int n = 1; n <= count; ++n) {
      const ListRecipe wanted = recipeOf ? recipeOf(n) : ListRecipe{};
      RecipeExtras extras;
      extras.categoryFlags.replace(0, wanted.categories.size(), wanted.categories);
      extras.tag = wanted.tagged ? '1' : '0';
      Recipe recipe;
      recipe.title = "Recipe " + std::to_string(n);
      if (!appender.Append(recipe, {}, extras)) qFatal("cannot append recipe %d", n);
    }
    if (!appender.Finish()) qFatal("cannot finish %s", path.c_str());
    ui.messages.clear();
    return path;
  }

  // Recipe J's category flags as the ".cdx" holds them (the first three).
  std::string CdxFlags(int J) const {
    return ReadWholeFile(state.cookbook.paths.cdx).substr(static_cast<std::size_t>(J - 1) * 200, 3);
  }
  std::string MemoryFlags(int J) const {
    return state.cookbook.tables.categoryFlags[static_cast<std::size_t>(J - 1)].substr(0, 3);
  }
};

}  // namespace mj::test
