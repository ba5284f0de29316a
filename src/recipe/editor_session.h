#pragma once
// What the recipe editor (`frmEditDish`) holds and what its commands do to
// it, apart from any window: the window shows these fields, passes the user's
// commands on and shows what they give back.
#include <optional>
#include <string>
#include <vector>

#include "recipe/fraction_toggle.h"
#include "recipe/ingredient_entry.h"
#include "store/limits.h"
#include "store/recipe.h"

namespace mj {

struct AppState;
struct Droplists;
class Ui;

inline constexpr std::string_view kNewIngredientPrompt = "Enter new ingredient.";
inline constexpr std::string_view kModifyIngredientPrompt = "Modify ingredient:";
// The list shows an added line in this row once it holds more lines.
inline constexpr int kAddedLineRow = 9;
inline constexpr std::string_view kClosedCancelCaption = "C&lose";

// One line of the editor's ingredient list with the nutrition link that
// moves with it.
struct ListedIngredient {
  std::string text;  // the fixed-column list line
  std::string link;  // the link's text form ("M0^00000" when unlinked)
  bool operator==(const ListedIngredient&) const = default;
};

struct EditorSession {
  // The recipe number being edited; NumRecipe + 1 for a new recipe.
  int J = 1;
  bool existing = false;

  std::string name;
  std::string contributor;
  std::string yield;
  std::string prepTime;

  std::vector<ListedIngredient> lines;
  std::optional<std::size_t> selected;  // 0-based row of the list
  IngredientFields entry{"1", "", "", ""};
  std::string prompt{kNewIngredientPrompt};
  bool replaceIsDefault = false;

  // Directions: the stored lines, the directions window's text and the
  // flags that say which of the two is newer than the file.
  DirectionLines directions;
  std::string directionsText;
  bool directionsStored = false;       // `directions` are newer than the file
  bool directionsTextChanged = false;  // `directionsText` is newer than `directions`

  // Set by each change and cleared by a save (the unsaved-changes flag).
  bool changed = false;
  bool scaled = false;
  // What the scalings since the last save came to; printed with the recipe.
  double scaleFactor = 1;
  // Categories assigned in the categories window before a new recipe's
  // first save (the categories-set flag with its flags).
  std::optional<std::string> newCategoryFlags;
  FractionMode fractionMode;
  // The recipe was saved in this session: the cancel command reads
  // kClosedCancelCaption.
  bool saved = false;

  // A fresh session for a new recipe of a cookbook holding `numRecipe`.
  static EditorSession ForNewRecipe(int numRecipe);
  // The session of existing recipe J as read from the cookbook.
  static EditorSession ForRecipe(int J, const Recipe& recipe, const DirectionLines& directions);

  // Captions and texts the window shows.
  std::string FrameCaption() const;   // "3 Ingredients:" ("Ingredients:" when empty)
  std::string WindowCaption() const;  // the name, "(Unnamed)" for a new recipe
  std::string StatusText() const;     // "Existing recipe" / "New recipe"
  // The first list row to show so that `row` is in view (row kAddedLineRow).
  static int TopRowFor(std::size_t row);
  std::vector<std::string> ListTexts() const;

  // The commands. Each gives false when it was refused (after its message);
  // every change sets `changed`. `focus` says where a refused entry wants the
  // cursor.
  bool Add(const Droplists& lists, Ui& ui, EntryFocus* focus = nullptr);
  bool Replace(Ui& ui, EntryFocus* focus = nullptr);
  bool Delete(Ui& ui);
  bool Up(Ui& ui);
  bool Down(Ui& ui);
  void Clear();
  // A click on list row `row` (0-based) copies the line into the entry fields.
  void Click(std::size_t row);

  // Empties the entry fields after a line was added, deleted or saved.
  void ClearEntry();

  // Each change of the directions window's text; warns (without cutting)
  // when it passes 15,000 characters.
  void DirectionsEdited(const std::string& text, Ui& ui);
  // The directions window's "&OK": false (the old lines stay) after the
  // message when the text is too long.
  bool StoreDirections(const std::string& text, Ui& ui);
};

}  // namespace mj
