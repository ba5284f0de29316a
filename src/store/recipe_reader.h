#pragma once
// Reading recipes: the readers follow a recipe's record chain from the
// entry points of the index and check its links on the way. No reader ever
// writes to the cookbook.
#include <memory>
#include <optional>
#include <string>

#include "store/recipe.h"

namespace mj {

struct AppState;
class Ui;
class MappedFile;

// Which index the entry points come from: the open cookbook's (RT) or the
// second cookbook's (RT2).
enum class Rtx { kRT, kRT2 };

// One open record file serving any number of reads (a scan over a whole
// cookbook opens it once).
class RecipeReader {
 public:
  // nullopt after the message when the file cannot be opened.
  static std::unique_ptr<RecipeReader> Open(const std::string& path, Ui& ui);
  ~RecipeReader();

  // Fills everything but the directions. Leaves the buffer untouched when J
  // is outside 1..NRecipe. Refreshes the count of the chosen cookbook.
  // Both give false when the recipe could not be read whole (after the
  // message; a number out of range in ReadaRecipe is silent).
  bool ReadaRecipe(AppState& state, int J, Rtx rtx, Recipe& recipe, Ui& ui) const;
  // Fills the direction lines 1..RND.
  bool ReadDirections(AppState& state, int J, Rtx rtx, DirectionLines& lines, Ui& ui) const;

 private:
  explicit RecipeReader(std::string path, std::unique_ptr<MappedFile> file);
  std::string_view Record(std::int64_t n) const;  // throws FileError(63) for n < 1
  std::string path_;
  std::unique_ptr<MappedFile> file_;
};

// The readers for a single recipe: each opens and closes the file.
bool ReadaRecipe(AppState& state, const std::string& path, int J, Rtx rtx, Recipe& recipe, Ui& ui);
bool ReadDirections(AppState& state, const std::string& path, int J, Rtx rtx, DirectionLines& lines,
                    Ui& ui);

// The warning for a directions chain whose link is 0 at line `line` of `rnd`.
std::string EarlyDirectionsEndMessage(const std::string& recipeName, int line, int rnd);

// Confirms that entry J still carries the chosen name, or finds the entry
// that does. nullopt after the message when none does.
std::optional<int> LoadRecipe(const AppState& state, int J, const std::string& chosenName, Ui& ui);

}  // namespace mj
