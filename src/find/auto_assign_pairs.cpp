// Which keyword rows stand for which categories, and the exclusions that
// take recipes out of them again.
#include <algorithm>

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/text.h"
#include "find/auto_assign.h"
#include "find/recipe_line.h"

namespace mj {
namespace {

// Whether the part without `ending` is the category string.
bool SingularIs(std::string_view part, std::string_view ending, const std::string& categoryString) {
  return EndsWith(part, ending) && part.substr(0, part.size() - ending.size()) == categoryString;
}

// A plural in "es" also stands for its singular: without it the rows
// "sandwich" and "relish" could never reach the categories "sandwiches" and
// "relishes/preserves".
bool RowStandsFor(const std::string& categoryString, const std::string& categoryName) {
  if (TrimView(categoryString).empty()) return false;
  for (const std::string& part : Split(LowerCase(Trim(categoryName)), '/')) {
    if (categoryString == part || SingularIs(part, "s", categoryString) ||
        SingularIs(part, "es", categoryString))
      return true;
  }
  return false;
}

// The lower-cased 60-character names, worked out once and only when an
// exclusion needs them.
class LoweredNames {
 public:
  explicit LoweredNames(const RecipeTable& RT) : RT_(RT) {}
  const std::string& Of(int J) {
    if (names_.empty()) {
      names_.reserve(RT_.size());
      for (const RecipeIndexEntry& entry : RT_)
        names_.push_back(LowerCase(PaddedRecipeName(entry.name)));
    }
    return names_[static_cast<std::size_t>(J - 1)];
  }

 private:
  const RecipeTable& RT_;
  std::vector<std::string> names_;
};

}  // namespace

std::vector<AutoKeyPair> PairRowsWithCategories(const AutoKeys& rows,
                                                const std::vector<std::string>& categoryNames) {
  std::vector<AutoKeyPair> pairs;
  const int categories =
      std::min(static_cast<int>(categoryNames.size()), static_cast<int>(kMaxCategories));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string categoryString = LowerCase(rows[r].front());
    for (int k = 1; k <= categories; ++k)
      if (RowStandsFor(categoryString, categoryNames[static_cast<std::size_t>(k - 1)]))
        pairs.push_back({k, static_cast<int>(r)});
  }
  return pairs;
}

int ApplyExclusions(AppState& state, const AutoKeys& rows, const std::vector<AutoKeyPair>& pairs) {
  CookbookState& book = state.cookbook;
  const int recipes = std::min({book.NumRecipe, static_cast<int>(book.tables.RT.size()),
                                static_cast<int>(book.tables.categoryFlags.size())});
  LoweredNames names(book.tables.RT);
  int excluded = 0;
  for (const AutoKeyPair& pair : pairs) {
    const AutoKeyRow& row = rows[static_cast<std::size_t>(pair.row)];
    const std::string categoryString = LowerCase(row.front());
    for (std::size_t e = 1; e < row.size(); ++e) {
      if (!StartsWith(row[e], "-")) continue;
      const std::string word = LowerCase(std::string_view(row[e]).substr(1));
      // An exclusion the category string holds would empty the category of
      // the very recipes its row stands for.
      if (Contains(categoryString, word)) break;
      for (int J = 1; J <= recipes; ++J) {
        char& flag = book.tables.categoryFlags[static_cast<std::size_t>(J - 1)]
                                              [static_cast<std::size_t>(pair.category - 1)];
        if (flag == '1' && Contains(names.Of(J), word)) {
          flag = '0';
          ++excluded;
        }
      }
    }
  }
  return excluded;
}

}  // namespace mj
