#pragma once
// Whole cookbooks, or whole categories of them, as print lists.
#include <string>
#include <vector>

#include "print/recipe_print.h"
#include "store/recipe_index.h"

namespace mj {

// The print entries of the recipes `numbers` of a cookbook whose index is
// `RT`, in name order without regard to case (names that differ only in case
// keep their order).
std::vector<RecipePrintEntry> EntriesInNameOrder(const std::string& cookbookPath,
                                                 const RecipeTable& RT,
                                                 const std::vector<int>& numbers);

}  // namespace mj
