#pragma once
// The recipes of a print list read from their own cookbooks: the open one
// through its tables, any other one beside it, so that printing never changes
// which cookbook is open.
#include <memory>
#include <optional>
#include <string>

#include "print/recipe_print.h"
#include "store/recipe.h"
#include "store/recipe_reader.h"

namespace mj {

struct AppState;
class Ui;

// A recipe as it goes to paper: scaled when its entry asks for it.
struct PrintedRecipe {
  Recipe recipe;
  DirectionLines directions;
  std::string cookbookPath;
  double scale = 1;
};

class RecipePrintSource {
 public:
  RecipePrintSource(AppState& state, Ui& ui);
  ~RecipePrintSource();
  RecipePrintSource(const RecipePrintSource&) = delete;
  RecipePrintSource& operator=(const RecipePrintSource&) = delete;

  // Reads the entry's recipe with its directions. An entry whose number now
  // holds another recipe is found again by its name. False after the message
  // when the recipe is no longer in its cookbook or cannot be read, and
  // (after one message for all its entries) when its cookbook cannot be read.
  bool Read(const RecipePrintEntry& entry, PrintedRecipe& printed);

  // The picture of the recipe Read gave last, as the image file's bytes; ""
  // when it has none or its entry in the library cannot be read.
  std::string Picture() const;

 private:
  // Makes the entry's cookbook the one read from; false when it cannot be.
  bool Select(const std::string& cookbookPath);
  // The number of the entry's recipe in the cookbook read from, nullopt
  // after the message when no recipe of its name is left.
  std::optional<int> Find(const RecipePrintEntry& entry) const;

  AppState& state_;
  Ui& ui_;
  // Any other cookbook is loaded as the second cookbook of a state of its own.
  std::unique_ptr<AppState> other_;
  // The cookbook read from; a reader only when it could be read.
  std::optional<std::string> selected_;
  Rtx rtx_ = Rtx::kRT;
  std::unique_ptr<RecipeReader> reader_;
  int lastRead_ = 0;
};

}  // namespace mj
