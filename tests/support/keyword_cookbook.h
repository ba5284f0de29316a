/*
 * Builds an open cookbook for keyword tests. The constructor first replaces the seeded category
 * list with the given names, then creates "book.qkf" from it and appends each recipe with its
 * category flags. Finish must succeed before the cookbook can be used, and the messages are
 * cleared so a test sees only its own. After construction, WriteKeys stores keyword rows, and
 * CategoriesOf and Cdx read back the result in memory and on disk.
 */
#pragma once
// An open cookbook for automatic categorising: the named categories, recipes
// with names, ingredients and hand-made assignments, and the user's keyword
// rows in "autokeys.lst".
#include <stdexcept>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/text_file.h"
#include "find/auto_keywords.h"
#include "store/cookbook.h"
#include "store/recipe_tables_io.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"

namespace mj::test {

struct KeywordRecipe {
  std::string name;
  std::vector<std::string> ingredients = {};
  // Positions past the end of this string keep whatever RecipeExtras starts with.
  std::string categories = "";  // "0"/"1" per category, from the first
};

class KeywordCookbook : public CoreSession {
 public:
  KeywordCookbook(const std::vector<std::string>& categories,
                  const std::vector<KeywordRecipe>& recipes) {
    // The list starts with its count, then one quoted name per line, for example "2", "\"soups\"",
    // "\"cakes\"".
    std::vector<std::string> list{std::to_string(categories.size())};
    for (const std::string& name : categories) list.push_back(Quoted(name));
    WriteTextLinesAtomic(dir.File("catlist.def"), list);
    if (!CreateCookbook(ctx, dir.File("book.qkf"), Show::kNoShow, ""))
      throw std::runtime_error("cannot create the cookbook");
    RecipeAppender appender(state, ui);
    for (const KeywordRecipe& wanted : recipes) {
      Recipe recipe;
      recipe.title = wanted.name;
      for (const std::string& ingredient : wanted.ingredients)
        recipe.ingredients.push_back({"1", "cup", ingredient, "", {}});
      RecipeExtras extras;
      // Only the leading flags are overwritten; for example, "01" puts the recipe in the second
      // category alone.
      extras.categoryFlags.replace(0, wanted.categories.size(), wanted.categories);
      if (!appender.Append(recipe, {}, extras)) throw std::runtime_error("cannot append");
    }
    if (!appender.Finish()) throw std::runtime_error("cannot finish the cookbook");
    ui.messages.clear();
  }

  void WriteKeys(const AutoKeys& rows) {
    if (!PutAutoKeys(state.folders.InUser(kAutoKeysFile), rows, ui))
      throw std::runtime_error("cannot write the keywords");
  }

  // Recipe J's categories in memory, by name, in category order.
  std::vector<std::string> CategoriesOf(int J) const {
    std::vector<std::string> names;
    // J is 1-based, so recipe 1 reads row 0.
    const std::string& flags = state.cookbook.tables.categoryFlags[static_cast<std::size_t>(J - 1)];
    for (std::size_t k = 0; k < state.cookbook.categoryNames.size(); ++k)
      if (flags[k] == '1') names.push_back(state.cookbook.categoryNames[k]);
    return names;
  }
  std::string Cdx() const { return ReadWholeFile(state.cookbook.paths.cdx); }
};

}  // namespace mj::test
