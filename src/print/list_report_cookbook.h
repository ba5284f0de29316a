#pragma once
// The recipe-names and categories reports of a cookbook, or the categories
// of a category list file (the defaults new cookbooks start from).
#include <optional>
#include <string>
#include <vector>

#include "print/print_engine.h"

namespace mj {

struct AppState;
class Ui;

// What the two reports read of a cookbook; a category list file has
// categories and no recipes.
struct CookbookListing {
  std::string path;
  bool isCookbook = true;
  std::vector<std::string> recipeNames;    // recipe n at n - 1
  std::vector<std::string> categoryFlags;  // recipe n at n - 1
  std::vector<std::string> categoryNames;
};

// The open cookbook when `source` is empty or names it, else the cookbook
// at `source`, read beside the open one without disturbing it. nullopt
// after the message when there is none or it cannot be read.
std::optional<CookbookListing> ReadCookbookListing(const AppState& state, const std::string& source,
                                                   Ui& ui);
// Whether the categories report reads `source` as a category list file: it
// is neither empty nor a cookbook (".qkf").
bool IsCategoryListSource(const AppState& state, const std::string& source);
// A category list file ("catlist.def", a ".cli"). Throws FileError.
CookbookListing ReadCategoryListing(const std::string& path);

// "Cookbook:", the path, a blank line, then every recipe name sorted
// without regard to case.
std::vector<PrintLine> RecipeNameLines(const CookbookListing& book);

// The heading, then per category in name order its name and recipe count
// ("  (3 recipes)", "  (1 recipe)"); with `recipeNames` the names of its
// recipes, sorted, at column 5 and a blank line. A category list file has
// no counts to give: its names stand alone.
std::vector<PrintLine> CategoryLines(const CookbookListing& book, bool recipeNames);

}  // namespace mj
