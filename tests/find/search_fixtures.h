#pragma once
// A small cookbook for the keyword search tests, written through the store,
// whose recipes each show one rule of the search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "find/keyword_search.h"
#include "find/recipe_line.h"
#include "store/cookbook.h"
#include "store/recipe_writer.h"
#include "support/core_session.h"

namespace mj::test {

struct SearchRecipe {
  std::string title;
  std::string contributor;
  std::vector<std::string> ingredients;
  DirectionLines directions;  // as stored: cuts of 75 characters
};

// 1 Apple Pie      2 Apple Crumble   3 Scrambled Eggs   4 Pancakes   5 Layer Cake
// 6 Spiced Tea     7 Walnut Bread    8 Plain Bread      9 Trail Mix
inline const std::vector<SearchRecipe>& SearchRecipes() {
  static const std::vector<SearchRecipe> recipes = {
      {"Apple Pie",
       "Grandma Moses",
       {"apples", "sugar", "pie crust"},
       {"Peel and slice the apples. Fill the pie crust and bake for 45 minutes."}},
      {"Apple Crumble",
       "Uncle Bob",
       {"apples", "brown sugar", "flour", "butter"},
       {"Serve it like a pie."}},
      {"Scrambled Eggs",
       "Chef Anna",
       {"large eggs", "all-purpose flour"},
       {"Whisk and cook gently."}},
      {"Pancakes", "Chef Anna", {"large eggs", "all-purpose flour", "milk"}, {"Mix and fry."}},
      {"Layer Cake",
       "Pastry Club",
       {"---- Cake ----", "eggs", "flour", "---- Glaze ----", "flour"},
       {"Bake the layers, then glaze them."}},
      // "cinnamon" is cut across the two stored lines.
      {"Spiced Tea",
       "Tea Society",
       {"black tea", "water"},
       {"Steep the black tea for five minutes, then serve it hot with a stick of cin",
        "namon and honey."}},
      {"Walnut Bread",
       "Nutty Baker",
       {"flour", "yeast", "water", "salt", "chopped nuts"},
       {"Knead, rise and bake."}},
      {"Plain Bread",
       "Baker Jo",
       {"flour", "yeast", "water", "salt", "oil"},
       {"Knead and bake; no nuts please."}},
      {"Trail Mix", "Nuts About Hiking", {"raisins", "chocolate chips"}, {"Mix."}},
  };
  return recipes;
}

inline Recipe ToRecipe(const SearchRecipe& s) {
  Recipe r;
  r.title = s.title;
  r.contributor = s.contributor;
  for (const std::string& text : s.ingredients) {
    IngredientLine line;
    line.quantity = "1";
    line.unit = "cup";
    line.ingredient = text;
    r.ingredients.push_back(line);
  }
  return r;
}

// Creates a cookbook of the given recipes in the session's folder (leaving
// it open) and gives its path.
inline std::string WriteSearchCookbook(CoreSession& s, const std::string& fileName,
                                       const std::vector<SearchRecipe>& recipes) {
  const std::string path = s.dir.File(fileName);
  EXPECT_TRUE(CreateCookbook(s.ctx, path, Show::kNoShow, "search"));
  for (const SearchRecipe& sr : recipes) {
    Recipe r = ToRecipe(sr);
    EXPECT_TRUE(AppendRecipe(s.state, r, sr.directions, s.ui));
  }
  return path;
}

// The recipe numbers of result lines (of the open cookbook alone).
inline std::vector<int> NumbersOf(const std::vector<std::string>& lines) {
  std::vector<int> numbers;
  for (const std::string& line : lines) numbers.push_back(RecipeNumberOf(line).value_or(0));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// The search cookbook "book.qkf", open.
class SearchBook : public testing::Test, protected CoreSession {
 protected:
  SearchBook() {
    path = WriteSearchCookbook(*this, "book.qkf", SearchRecipes());
    ui.messages.clear();
  }
  // A request for the open cookbook: name ticked, mode ANY, "#ingred=" any.
  static SearchRequest Request(const std::string& text) {
    SearchRequest request;
    request.searchString = text;
    return request;
  }
  std::vector<int> Found(const SearchRequest& request) {
    return NumbersOf(RunKeywordSearch(ctx, request).lines);
  }

  std::string path;
};

}  // namespace mj::test
