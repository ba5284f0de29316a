#pragma once
// Duplicate recipes: recipes of a cookbook that repeat another one's name
// (and, checking more than the name, its ingredient count), found within one
// cookbook or against another cookbook's comparison file.
#include <optional>
#include <string>
#include <vector>

namespace mj {

struct AppState;
struct CookbookState;
class Ui;

enum class DupeCheck { kNameOnly, kMoreThanName };

// A recipe as the checks compare it.
struct DupeKey {
  std::string name;     // the 60-character index name, padded
  int ingredients = 0;  // -1: the head record could not be read (never a duplicate)
  int directions = 0;
  int number = 0;  // the recipe number; 0 in a comparison file
  bool operator==(const DupeKey&) const = default;
};

// The open cookbook's recipes in name order; among equal names the lower
// number comes first, so it is the one that stays. The counts are read from
// the head records when the check looks at more than the name. Throws
// FileError when the record file cannot be read.
std::vector<DupeKey> SortedDupeKeys(const CookbookState& book, DupeCheck check);
// The same, or nullopt after the message when the record file cannot be read.
std::optional<std::vector<DupeKey>> ReadSortedDupeKeys(const CookbookState& book, DupeCheck check,
                                                       Ui& ui);

// The numbers, ascending, of the recipes that repeat one before them in the
// sorted keys: of each group of equal recipes the first stays.
std::vector<int> LocalDuplicates(const std::vector<DupeKey>& sorted, DupeCheck check);

// The numbers, ascending, of the recipes of `keys` that `other` (another
// cookbook's keys) holds as well. Both are in name order (SortedDupeKeys, a
// comparison file) and are walked in step.
std::vector<int> DuplicatesAgainst(const std::vector<DupeKey>& keys,
                                   const std::vector<DupeKey>& other, DupeCheck check);

// Removes the open cookbook's duplicates. The number deleted; nullopt after
// "Recipe delete routine returned an error. Continuing..." or the reader's
// message.
std::optional<int> RemoveLocalDuplicates(AppState& state, DupeCheck check, Ui& ui);
// The same with the open cookbook's keys at hand: afterwards they are the
// keys of the recipes that stayed, numbered as they now are. On failure the
// keys are as they were.
std::optional<int> RemoveLocalDuplicates(AppState& state, std::vector<DupeKey>& sorted,
                                         DupeCheck check, Ui& ui);

// "N duplicate(s) deleted." or the text that none was found.
std::string DuplicatesReport(int deleted, DupeCheck check);

}  // namespace mj
