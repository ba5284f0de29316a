#pragma once
// Assigning recipes to categories: the assignment window's commands, the
// categories of one recipe, and the categories of an imported recipe by name.
// Changes stay in memory until the caller writes the index with Putcdx.
#include <string>
#include <string_view>
#include <vector>

namespace mj {

struct CookbookState;
struct Folders;
class Settings;
class Ui;

struct AssignResult {
  bool selected = false;                // lines were selected at all
  int assigned = 0;                     // recipes newly put in the category
  int alreadyAssigned = 0;              // recipes that were in it before
  std::vector<std::string> addedLines;  // the lines of the newly assigned, for the category's list
};
// `AddList2Cat`: puts the recipes of the selected lines (at most 1000) into
// category k. Reports a line without a recipe number, and the recipes that
// were already in the category.
AssignResult AddList2Cat(CookbookState& book, int category,
                         const std::vector<std::string>& selectedLines, Ui& ui);

// "&Unassign from Category": takes the recipes of the selected lines of the
// category's list out of category k. Gives the number unassigned.
int UnassignFromCategory(CookbookState& book, int category,
                         const std::vector<std::string>& selectedLines, Ui& ui);
// "&Unassign All...": after the user agrees, takes every recipe out of every
// category in use. True when done.
bool UnassignAll(CookbookState& book, Ui& ui);

// The window is left without saving: the list and index are read again from
// disk ("Checking..."), dropping what was changed in memory.
bool ReloadCategories(CookbookState& book, const Folders& folders, Ui& ui);

// The categories of one recipe (frmShowCats): a tick per category in use, and
// "&Save" setting the ticked ones and clearing all others.
std::vector<bool> RecipeCategoryTicks(const CookbookState& book, int recipe);
// The same for a recipe not yet in the cookbook, whose flags the editor holds.
std::vector<bool> CategoryTicks(const CookbookState& book, const std::string& flags);
std::string CategoryFlagsOf(const std::vector<bool>& ticks);
void SetRecipeCategories(CookbookState& book, int recipe, const std::vector<bool>& ticks);

// Singular and plural of a lower-cased category name: a name ending in "s"
// is its own plural; any other gains an "s".
struct NameForms {
  std::string singular;
  std::string plural;
};
NameForms SingularPlural(std::string_view name);

// One import run's category assignments. It remembers whether the 200
// limit stopped it from adding a category, so that the limit is reported
// once at the end. The recipes are appended first; when the appender has
// finished, the caller writes the list (Putclist, when CategoriesAdded())
// and the index (Putcdx), which carry what the run changed in memory.
class CategoryImportRun {
 public:
  // `TransferNewCat` decides whether unknown names become new categories
  // (anything but "no" allows it).
  CategoryImportRun(CookbookState& book, const Settings& settings);

  // `AssignImportedCategory`: gives recipe `recipe` (the newest recipe) the
  // categories matching `name` by singular or plural, or a new category of
  // that name. Empty names and names holding a quote are ignored.
  void AssignImportedCategory(int recipe, std::string_view name);

  bool CategoriesAdded() const { return added_; }
  bool LimitReached() const { return limitReached_; }
  // After the import: the limit message when it was reached (once per run).
  void ReportLimit(Ui& ui);

 private:
  // The forms of the cookbook's category names, worked out once per name:
  // a run matches thousands of recipes against the same names.
  const std::vector<NameForms>& CategoryForms();
  CookbookState& book_;
  std::vector<NameForms> categoryForms_;
  bool mayAdd_;
  bool added_ = false;
  bool limitReached_ = false;
  bool reported_ = false;
};

}  // namespace mj
