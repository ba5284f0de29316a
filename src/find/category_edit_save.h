#pragma once
// Saving the category editor's list. For a cookbook the new list and every
// recipe's assignments, carried over to the categories' new positions and
// names, are written as one change: a failure or a kill leaves the old list
// and index, never a mix. For the default list, "catlist.def" is written.
#include <string>
#include <vector>

namespace mj {

class CategoryEditor;
struct CookbookState;
struct Folders;
class Ui;

// For each entry of the edited list, the number (1-based) of the cookbook's
// category whose recipes it takes over; 0 for a new, empty category. A
// category that a rename entry takes is new when its old name is added
// again.
std::vector<int> CarriedCategories(const std::vector<std::string>& entries,
                                   const std::vector<std::string>& oldNames);

// `SaveCategories`: writes the edited list to the cookbook's ".cli" and the
// carried assignments to its ".cdx", then holds them in memory. More than
// 200 entries are refused; so is a cookbook that is not the one the list
// was edited for. False after the message; the files and the tables are then
// as they were.
bool SaveCategories(CookbookState& book, CategoryEditor& editor, Ui& ui);

// Writes the edited list as "catlist.def" (the new names of renamed
// entries). False after the message.
bool SaveDefaultCategories(const Folders& folders, CategoryEditor& editor, Ui& ui);

// Writes every recipe's flags to the ".cdx" as memory holds them, in a change
// of its own; unlike Putcdx, a ".cdx" gone missing is written from memory
// rather than as every recipe unassigned. False after the message.
bool WriteCategoryAssignments(CookbookState& book, Ui& ui);

// The entries (indices into the edited list) whose categories hold no
// recipe, by the assignments saving would carry over.
std::vector<std::size_t> EmptyCategories(const CategoryEditor& editor, const CookbookState& book);

// "De&faults...": after the user agrees, the cookbook's list and index are
// rebuilt from the defaults and the editor shows the new list. True when
// done.
bool RestoreDefaultCategories(CookbookState& book, const Folders& folders, CategoryEditor& editor,
                              Ui& ui);

}  // namespace mj
