#pragma once
// The check an ingredient line passes before "&Add" or "&Replace" puts it
// into the recipe editor's list.
#include <optional>
#include <string>
#include <vector>

#include "recipe/ingredient_list_line.h"

namespace mj {

class Ui;

enum class EntryMode { kAdd, kReplace };

// The entry field a refused entry sends the focus to.
enum class EntryFocus { kNone, kQuantity, kIngredient };

struct EntryCheck {
  std::optional<std::string> line;  // the new list line; empty when refused
  EntryFocus focus = EntryFocus::kNone;
};

// The fields as the entry boxes hand them over: tabs (which would break the
// list's columns and every tab-separated list the texts later go into) become
// blanks.
IngredientFields FromEntryBoxes(IngredientFields fields);

// `CheckIngredientEntry`: the list line of the entry, or a refusal after its
// message. `listLines` are the editor's list lines, searched in "add" mode
// for the same ingredient ("That ingredient is already in recipe. Continue?").
// A heading line (ingredient holding "----") loses its quantity.
EntryCheck CheckIngredientEntry(EntryMode mode, const IngredientFields& entry,
                                const std::vector<std::string>& listLines, Ui& ui);

}  // namespace mj
