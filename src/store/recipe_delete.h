#pragma once
// Deleting recipes: their record chains go to the front of the free chain and
// every per-recipe table closes the gap, so that the same number keeps naming
// the same recipe in each.
#include <vector>

namespace mj {

struct AppState;
class CookbookChange;
class Ui;

// Deletes the recipes of the open cookbook with these numbers (any order;
// duplicates count once) as one change. False after the message; nothing is
// deleted when a number is out of range, a recipe's chain is not where its
// index says or a write fails.
bool DeleteRecipes(AppState& state, std::vector<int> numbers, Ui& ui);
// The same as a part of a larger change, which the caller commits.
bool DeleteRecipes(CookbookChange& change, AppState& state, std::vector<int> numbers, Ui& ui);

}  // namespace mj
