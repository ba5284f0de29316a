#pragma once
// "&Map...": the recipes of one category are put in other categories as
// well. The change stays in memory; the editor writes the index when it is
// left (WriteCategoryAssignments).
#include <functional>
#include <optional>
#include <vector>

namespace mj {

class CategoryEditor;
struct CookbookState;
class Ui;

// The category (1-based) to map from: the list must be saved first (the
// user is asked, and `save` saves it) and an entry chosen. nullopt after
// the message, or when the user would not save.
std::optional<int> MapSource(const CategoryEditor& editor, const std::vector<std::size_t>& selected,
                             Ui& ui, const std::function<bool()>& save);

// The categories the map window offers for `source`: all others, in list
// order.
std::vector<int> MapTargets(const CookbookState& book, int source);

// After the user confirms, puts every recipe of category `source` in each of
// `targets` too; the source keeps its recipes. Gives the number of recipes
// mapped, or nullopt when nothing was done (no target chosen, after the
// message, or the user declined).
std::optional<int> MapCategory(CookbookState& book, int source, const std::vector<int>& targets,
                               Ui& ui);

}  // namespace mj
