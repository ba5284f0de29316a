#pragma once
// Two cookbooks in one folder for transfer tests: "source.qkf" with the
// categories soups, breads and cakes, tags and a picture, and "target.qkf"
// with the categories cakes and pies, which is the open cookbook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_file.h"
#include "find/categories.h"
#include "store/cookbook.h"
#include "store/image_library.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"
#include "transfer/transfer_engine.h"
#include "transfer/transfer_queue.h"

namespace mj::test {

struct SourceRecipe {
  std::string title;
  std::string categories;  // "0"/"1" for soups, breads, cakes
  bool tagged = false;
};

class TransferBooks : public CoreSession, public ::testing::Test {
 protected:
  // Writes a cookbook of the recipes with the category list given; it is
  // the open cookbook afterwards.
  std::string Book(const std::string& stem, const std::vector<std::string>& categories,
                   const std::vector<SourceRecipe>& recipes) {
    std::vector<std::string> def{std::to_string(categories.size())};
    for (const std::string& name : categories) def.push_back("\"" + name + "\"");
    WriteTextLinesAtomic(dir.File("catlist.def"), def);
    const std::string path = dir.File(stem + ".qkf");
    EXPECT_TRUE(CreateCookbook(ctx, path, Show::kNoShow, ""));
    RecipeAppender appender(state, ui);
    for (std::size_t i = 0; i < recipes.size(); ++i) {
      RecipeExtras extras;
      extras.categoryFlags.replace(0, recipes[i].categories.size(), recipes[i].categories);
      extras.tag = recipes[i].tagged ? '1' : '0';
      Recipe recipe;
      recipe.title = recipes[i].title;
      recipe.contributor = "Cook " + std::to_string(i + 1);
      recipe.ingredients.push_back({"2", "cups", "flour", "sifted", {}});
      DirectionLines directions{"Mix the " + recipes[i].title + "."};
      EXPECT_TRUE(appender.Append(recipe, directions, extras));
    }
    EXPECT_TRUE(appender.Finish());
    return path;
  }

  // The three recipes of "source.qkf": Zucchini Soup (soups), Apple Pie
  // (soups and cakes, tagged, with a picture) and Bread (breads).
  void MakeBooks(const std::vector<SourceRecipe>& targetRecipes = {}) {
    source = Book("source", {"soups", "breads", "cakes"},
                  {{"Zucchini Soup", "100"}, {"Apple Pie", "101", true}, {"Bread", "010"}});
    picture = std::string(1500, 'p') + "end";
    WriteFileAtomic(dir.File("pie.gif"), picture);
    EXPECT_TRUE(AddImage(ctx, 2, dir.File("pie.gif")));
    target = Book("target", {"cakes", "pies"}, targetRecipes);
    ui.messages.clear();
  }

  std::string Entry(int J) const {
    static const char* const names[] = {"Zucchini Soup", "Apple Pie", "Bread"};
    return QueueEntryText(source, names[J - 1], J);
  }

  TransferJob Job(TransferMode mode) const {
    TransferJob job;
    job.mode = mode;
    job.source = source;
    job.target = target;
    return job;
  }

  // Opens a cookbook afresh from its files.
  void Reopen(const std::string& path) {
    ASSERT_TRUE(LoadCookbook(ctx, ListMode::kNoList, path, Show::kNoShow));
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& entry : state.cookbook.tables.RT) titles.push_back(Trim(entry.name));
    return titles;
  }
  // The names of recipe J's categories in the open cookbook.
  std::vector<std::string> CategoriesOf(int J) const {
    std::vector<std::string> names;
    const std::string& flags = state.cookbook.tables.categoryFlags[static_cast<std::size_t>(J - 1)];
    for (std::size_t k = 0; k < state.cookbook.categoryNames.size(); ++k)
      if (flags[k] == '1') names.push_back(state.cookbook.categoryNames[k]);
    return names;
  }

  std::string source;
  std::string target;
  std::string picture;
};

}  // namespace mj::test
