#pragma once
// The categories of a cookbook: the category list (".cli": a count line,
// then one name per line, quoted or not) and the category index (".cdx":
// one 200-byte record of "0"/"1" flags per recipe), the default list new
// cookbooks start from, and rebuilding them after damage.
//
// In memory a category is its 1-based position in CookbookState::categoryNames;
// recipe n's flags are tables.categoryFlags[n - 1], flag k at index k - 1.
// Every function that can fail shows its message through Ui and returns false.
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class CookbookChange;
struct CookbookState;
struct Folders;
class Ui;

// The list that applies when the user folder has no "catlist.def".
const std::vector<std::string>& BuiltInCategories();

struct DefaultCategories {
  std::vector<std::string> names;
  // The built-in list was taken: the category editor counts as changed, so
  // that leaving it offers to save the list as "catlist.def".
  bool builtIn = false;
};
// "catlist.def" of the user folder (at most 200 names), or the built-in list
// after the warning that it is missing.
DefaultCategories LoadDefaultCategories(const Folders& folders, Ui& ui);

// What a category list file holds.
struct CategoryListFile {
  std::vector<std::string> names;
  // 0, or the error the count line gives: 62 when it promises more names
  // than the file has, 13 when it is no number. The names that are there
  // are kept either way.
  int errorNumber = 0;
};
// Reads a ".cli" or "catlist.def": the count line, then that many names (at
// most 200). A name may stand in quotes or not; quotes and tabs inside a
// name are dropped, since names may not hold them. Throws FileError.
CategoryListFile ReadCategoryList(const std::string& path);

// What a category index file holds for `count` recipes.
enum class CategoryIndexForm {
  kRegular,   // exactly 200 bytes per recipe
  kEmpty,     // no bytes: every recipe unassigned
  kOld100,    // exactly 100 bytes per recipe: the older 100-category form
  kTooShort,  // neither: the missing records read as unassigned
  kTooLong,   // more than 200 bytes per recipe: the first records are used
};
struct CategoryIndexFile {
  std::vector<std::string> flags;  // `count` records of 200 '0'/'1'
  CategoryIndexForm form = CategoryIndexForm::kRegular;
};
// Reads a ".cdx" for `count` recipes; any byte but "1" reads as "0". The
// older form keeps its 100 categories as 1..100, 101..200 empty. Reads no
// more than the records it needs, however long the file. Throws FileError
// (53 when the file does not exist).
CategoryIndexFile ReadCategoryIndex(const std::string& path, int count);

// The repairs of Getclist and Getcdx (a missing file recreated, a damaged
// one written back) are made only where MayRepairCompanions allows; a
// cookbook held for reading gets in memory what the repair would have
// written, and its files stay as they are.

// Reads the cookbook's ".cli" into categoryNames. A missing file is
// recreated with the index from the defaults (all assignments are lost). A
// count line that disagrees with the names is reported and the file
// written again with the names it has.
bool Getclist(CookbookState& book, const Folders& folders, Ui& ui);
// Writes categoryNames to the existing ".cli" (names in quotes), in
// `change` or in a change of its own. A missing file is reported and not
// written.
bool Putclist(CookbookState& book, Ui& ui, CookbookChange* change = nullptr);

// Reads the category index for NumRecipe recipes: an empty or 100-category
// index is converted and written back; a short one is reported, read as far
// as it goes and written back; a long one is used with a warning; a missing
// one is recreated with the list from the defaults. Does nothing without
// recipes.
bool Getcdx(CookbookState& book, const Folders& folders, Ui& ui);
// Writes every recipe's flags to the ".cdx", in `change` or in a change of
// its own. A missing file is written with every recipe unassigned. Does
// nothing without recipes.
bool Putcdx(CookbookState& book, Ui& ui, CookbookChange* change = nullptr);

enum class RebuildWhat { kList, kIndex, kBoth };
// Recreates the category list from the defaults (names written without
// quotes) and/or the index with every recipe unassigned, as one change,
// after the warning that names the files (only when the cookbook has
// recipes). False after the message; the tables are then as they were.
bool RebuildCategories(CookbookState& book, const Folders& folders, RebuildWhat what, Ui& ui);

// The category whose trimmed name equals `name` exactly; 0 when none does.
int FindCategory(const std::vector<std::string>& names, std::string_view name);
// Whether a recipe's flags put it in category k (1-based).
inline bool InCategory(const std::string& flags, int k) {
  return k >= 1 && static_cast<std::size_t>(k) <= flags.size() && flags[k - 1] == '1';
}

}  // namespace mj
