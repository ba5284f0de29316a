#pragma once
// Adding to the current shopping list from other windows: the recipe
// editor's selected ingredients and the price or coupon editor's selected
// item go to the end of the list file, which is written directly, not
// through the shopping-list editor.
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

// The caller kinds of AppendPricedItem.
inline constexpr std::string_view kPriceEditorKind = "editprice";
inline constexpr std::string_view kCouponEditorKind = "editcoupon";

// `AppendPricedItem`: appends the item and unit of the price editor's
// ("editprice") or coupon editor's ("editcoupon") selected row with the bare
// quantity 1. False when nothing was added (the message has been shown).
bool AppendPricedItem(const std::string& callerKind, const std::string& currentListPath,
                      const std::string& item, const std::string& unit, Ui& ui);

}  // namespace mj
