#pragma once
// Writing recipes: the one writer of recipe records appends a recipe as the
// new last entry; a changed recipe is deleted and appended again.
#include <memory>
#include <optional>
#include <string>

#include "store/recipe.h"
#include "store/recipe_tables_io.h"
#include "store/record_layout.h"

namespace mj {

struct AppState;
class Ui;

// The directions text cut every 75 characters; an empty text is one line of
// a single space. nullopt after "Recipe directions exceed MJT limit." when it
// needs more than 200 lines.
std::optional<DirectionLines> CutDirections(const std::string& text, Ui& ui);
// The directions window's text as lines; nullopt (the old lines stay) when it
// is too long, after the message.
std::optional<DirectionLines> SplitDirections(const std::string& text, Ui& ui);

class FileError;
class FixedRecordFile;

class CookbookChange;

// Appends recipes to the open cookbook. One appender serves a batch (an
// import, a transfer, a defrag) as one change of the cookbook: it keeps the
// cookbook's files open and writes the recipes in groups, and Finish makes
// the whole batch part of the cookbook at once. A failed write undoes the
// batch, files and tables in memory, and the appender takes no more recipes.
class RecipeAppender {
 public:
  // Without `change` the appender makes its own, begun at the first Append
  // and committed by Finish; with one, the caller commits it.
  RecipeAppender(AppState& state, Ui& ui, CookbookChange* change = nullptr);
  // Finishes what is still pending (see Finish).
  ~RecipeAppender();
  RecipeAppender(const RecipeAppender&) = delete;
  RecipeAppender& operator=(const RecipeAppender&) = delete;

  // Adds the recipe as recipe NumRecipe + 1 with its per-recipe entries
  // (`extras`); the tables in memory have it at once. Trims the buffer's
  // texts as stored. False after the message.
  bool Append(Recipe& recipe, const DirectionLines& lines, const RecipeExtras& extras = {});
  // Writes the pending group and commits the appender's own change. False
  // after the message.
  bool Finish();

 private:
  struct Pending;
  bool OpenFiles();
  void WriteGroup();
  // A batch that could not be written is undone: memory as the disk has it.
  bool Fail(const FileError& e);
  void CloseFiles();
  AppState& state_;
  Ui& ui_;
  CookbookChange* change_;
  std::unique_ptr<CookbookChange> ownChange_;
  bool failed_ = false;
  std::unique_ptr<FixedRecordFile> qkf_, idx_, cdx_, imx_, tag_;
  // The header as this appender keeps it: nobody else writes the record file
  // while a batch runs.
  std::optional<CookbookHeader> header_;
  std::unique_ptr<Pending> pending_;
};

// One recipe appended on its own, as one change.
bool AppendRecipe(AppState& state, Recipe& recipe, const DirectionLines& lines, Ui& ui,
                  const RecipeExtras& extras = {});

// The store side of saving the recipe being edited: an existing recipe J
// (0 for a new one) is deleted and appended again with its tag, categories,
// picture and search flag. A new recipe takes `newCategoryFlags` when its
// categories were set before the save. Gives the recipe's new number.
std::optional<int> StoreEditedRecipe(AppState& state, int J, Recipe& recipe,
                                     const DirectionLines& lines, Ui& ui,
                                     const std::optional<std::string>& newCategoryFlags = {});

}  // namespace mj
