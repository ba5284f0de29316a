#pragma once
// Search results: the found recipes of a cookbook as result lines, and the
// conversions of selected result lines for the windows they are applied to.
#include <string>
#include <string_view>
#include <vector>

#include "store/recipe_index.h"

namespace mj {

// The name a cookbook goes by in result lines and the search status: its
// file name without folder and extension, letter case kept.
std::string SearchCookbookName(std::string_view qkfPath);

// `CollectResults`: appends a result line for every recipe whose flag is
// '1' (flags[n - 1] for recipe n), in recipe-number order: the recipe-list
// line of its index entry, after "[" + cookbookName + "] " when a search
// over all cookbooks names the cookbook (empty: no prefix).
void CollectResults(std::string_view cookbookName, const RecipeTable& RT, const std::string& flags,
                    std::vector<std::string>& lines);

// Sorts result lines by their text without regard to case, as the results
// list keeps them (texts equal but for case in their order as they are).
// The lines of one cookbook sort together, by its bracketed name.
void SortResults(std::vector<std::string>& lines);

// `SrchSel2List`: the selected result lines as entries of the print and
// transfer queues and the menu window: a line that begins with a bracketed
// cookbook name becomes the path of that cookbook (in the open cookbook's
// folder, `currentQkf`), "@" and the rest of the line after "] "; other
// lines pass unchanged.
std::vector<std::string> SrchSel2List(const std::vector<std::string>& selectedLines,
                                      const std::string& currentQkf);

// `SrchSel2CatList`: the selected result lines of the open cookbook, as
// plain recipe-list lines for category assignment (AddList2Cat): a line
// whose bracketed name (trimmed, any letter case) is the open cookbook's
// loses its prefix, lines of other cookbooks are dropped, and lines without
// a prefix (a search of the open cookbook alone) pass unchanged.
std::vector<std::string> SrchSel2CatList(const std::vector<std::string>& selectedLines,
                                         const std::string& currentQkf);

}  // namespace mj
