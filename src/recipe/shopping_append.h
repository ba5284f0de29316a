#pragma once
// The recipe editor's "Add to Shopping List...": the selected ingredient
// lines go to the end of the current shopping list file, which is written
// directly, not through the shopping-list editor.
#include <string>
#include <vector>

namespace mj {

class Ui;

inline constexpr std::size_t kMaxShoppingSelection = 1000;

// The shopping-list file line of one editor list line: the trimmed
// ingredient, unit and quantity, each quoted (fractions stay as they are).
std::string ShoppingLineOf(const std::string& listLine);

// `AppendRecipeIngredients`: after the user agrees, appends the selected list
// lines (at most 1000) to the shopping list at `listPath`, keeping its lines
// as they are. False when nothing was added (the message has been shown,
// or the user said No).
bool AppendRecipeIngredients(const std::string& listPath,
                             const std::vector<std::string>& selectedLines, Ui& ui);

}  // namespace mj
