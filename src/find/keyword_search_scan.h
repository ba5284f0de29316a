#pragma once
// Searching one cookbook: the keyword tests of each mode over the recipe
// fields, and the scan that reads every recipe of a range straight from the
// record file in large blocks (no Recipe is built, no field allocated).
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "find/keyword_search_parse.h"  // kMaxKeywords
#include "find/keyword_search_types.h"
#include "store/recipe_index.h"

namespace mj {

class Progress;
class Ui;

// The text of one recipe as the tests see it. Fields are raw record bytes
// (space padded); the tests trim and lower-case them. The lines are asked
// for only when a test needs them.
class SearchableRecipe {
 public:
  virtual ~SearchableRecipe() = default;
  virtual std::string_view Name() = 0;
  virtual int IngredientCount() = 0;
  virtual std::string_view Contributor() = 0;
  virtual const std::vector<std::string_view>& IngredientTexts() = 0;  // 35 characters each
  virtual const std::vector<std::string_view>& DirectionTexts() = 0;   // 75 characters each
};

// A search's tests, decided once and applied to every recipe.
struct SearchQuery {
  std::vector<std::string> keywords;  // lower case, as ParseKeywords gives them
  SearchMode mode = SearchMode::kAny;
  SearchFields fields;
  std::optional<double> ingredientCount;  // nullopt: "#ingred=" is "any"
  bool blankString = true;                // the normalized search string is empty
};

class KeywordMatcher {
 public:
  // A query without keywords searches in mode ANY.
  explicit KeywordMatcher(SearchQuery query);
  // Whether the recipe is found. Asks the recipe only for the fields the
  // tests reach, so a scan reads no record it does not need.
  bool Found(SearchableRecipe& recipe) const;

 private:
  enum class Verdict { kFound, kNotFound, kGoOn };
  using Hits = std::bitset<kMaxKeywords>;
  // Calls onHit(k) for every keyword k found in a lowered text, in one pass
  // over the text, until it returns true; true when it did.
  template <class OnHit>
  bool Scan(std::string_view lowered, OnHit onHit) const;
  bool AnyIn(std::string_view lowered) const;
  // Adds the keywords found in a lowered text; true once all are found.
  bool AddHits(std::string_view lowered, Hits& hits, std::size_t& found) const;
  Verdict Field(std::string_view field) const;
  Verdict Lines(const std::vector<std::string_view>& lines) const;
  bool OnlyKeywordsIn(const std::vector<std::string_view>& ingredients) const;

  SearchQuery query_;
  // The keywords by first byte: those beginning with byte c are
  // byFirst_[firstAt_[c]] up to byFirst_[firstAt_[c + 1]].
  std::array<std::uint16_t, 257> firstAt_{};
  std::vector<std::uint16_t> byFirst_;
};

// The recipes a scan looks at: the record file, the cookbook's index and
// the range's recipe numbers (ascending).
struct CookbookToSearch {
  std::string qkfPath;
  std::string name;  // for the status text, see SearchCookbookName
  const RecipeTable& RT;
  const std::vector<int>& recipes;
};

enum class ScanEnd { kDone, kInterrupted, kDamaged };

// After how many recipes the status is shown again (and the interrupt
// checked): 2 up to 50 recipes, 5 above 50, 10 above 100, 20 above 200,
// 50 above 500, 100 above 1000 and 1000 above 10,000.
int SearchStatusInterval(int count);

// `SearchCookbook`: sets flags[n - 1] ('1' found, '0' not) for every recipe
// n of the range, in order; `flags` is sized to the index first, '0'. Every
// SearchStatusInterval recipes the status reads "In NAME, #searched=i/count"
// and an interrupt request ends the scan (kInterrupted; the flags of the
// recipes looked at stay). A record file that cannot be read or a recipe
// whose records are damaged (outside the file, of the wrong kind) is
// reported once and gives kDamaged.
ScanEnd SearchCookbook(const CookbookToSearch& book, const KeywordMatcher& matcher,
                       Progress& progress, std::string& flags, Ui& ui);

// The report of a cookbook that is skipped because it is damaged: `detail`
// says what is wrong, the path follows.
std::string NotSearchedMessage(std::string_view detail, const std::string& path);

}  // namespace mj
