/*
 * Implements EditorSession, the window-independent state of the recipe editor. ForRecipe and
 * ForNewRecipe build a session; the ingredient commands change `lines`, `selected` and the entry
 * fields and set `changed`; StoreDirections moves the directions window's text into `directions`.
 * ClearEntry resets the entry fields, prompt and default button, and the commands that finish with
 * a line call it. Click loads a line back into the entry.
 */
#include "recipe/editor_session.h"

#include <utility>

#include "base/text.h"
#include "platform/ui.h"
#include "recipe/droplists.h"
#include "store/recipe_writer.h"

namespace mj {

EditorSession EditorSession::ForNewRecipe(int numRecipe) {
  EditorSession s;
  s.J = numRecipe + 1;
  return s;
}

EditorSession EditorSession::ForRecipe(int J, const Recipe& recipe,
                                       const DirectionLines& directions) {
  EditorSession s;
  s.J = J;
  s.existing = true;
  s.name = recipe.title;
  s.contributor = recipe.contributor;
  s.yield = recipe.yield;
  s.prepTime = recipe.prepTime;
  std::vector<std::string> quantities;
  for (const IngredientLine& line : recipe.ingredients) {
    s.lines.push_back(
        {FormIngredientListLine({line.quantity, line.unit, line.ingredient, line.preparation}),
         line.link.Text()});
    quantities.push_back(line.quantity);
  }
  s.directions = directions;
  s.directionsText = JoinDirections(directions);
  // The fraction mode is taken from the quantities read from the stored ingredient lines.
  s.fractionMode = SetFracMode(quantities);
  return s;
}

std::string EditorSession::FrameCaption() const {
  return lines.empty() ? "Ingredients:" : std::to_string(lines.size()) + " Ingredients:";
}

std::string EditorSession::WindowCaption() const {
  return existing ? Trim(name) : "(Unnamed)";
}

std::string EditorSession::StatusText() const {
  return existing ? "Existing recipe" : "New recipe";
}

int EditorSession::TopRowFor(std::size_t row) {
  const int r = static_cast<int>(row);
  // Keeps a row from scrolling until it would pass the ninth visible line. Example: row 5 gives
  // top 0; row 12 gives top 4, which puts row 12 on the ninth line.
  return r < kAddedLineRow ? 0 : r - (kAddedLineRow - 1);
}

std::vector<std::string> EditorSession::ListTexts() const {
  std::vector<std::string> texts;
  for (const ListedIngredient& line : lines) texts.push_back(line.text);
  return texts;
}

// The entry is checked first, so its messages and focus come before the count limit is tested.
bool EditorSession::Add(const Droplists& lists, Ui& ui, EntryFocus* focus) {
  const IngredientFields fields = FromEntryBoxes(entry);
  const EntryCheck check = CheckIngredientEntry(EntryMode::kAdd, fields, ListTexts(), ui);
  if (focus) *focus = check.focus;
  if (!check.line) return false;
  if (lines.size() >= static_cast<std::size_t>(kMaxIngredients)) {
    ui.Message("# ingredients exceed " + std::to_string(kMaxIngredients) + " (max).");
    return false;
  }
  // A new line takes the link the ingredient droplist holds for the same trimmed name, or the
  // unlinked text when there is none.
  const std::optional<std::size_t> listed = lists.ingredients.FindTrimmed(fields.ingredient);
  const std::string link =
      listed ? std::string(lists.ingredients.LinkAt(*listed)) : std::string(kUnlinked);
  lines.push_back({*check.line, link});
  // Selects the added line so a later Up, Down or Delete acts on it.
  selected = lines.size() - 1;
  changed = true;
  ClearEntry();
  return true;
}

bool EditorSession::Replace(Ui& ui, EntryFocus* focus) {
  if (lines.empty()) {
    ui.Message("No ingredients to replace.");
    return false;
  }
  // Needs both a selected row and a non-blank ingredient in the entry, as set by Click.
  if (Trim(entry.ingredient).empty() || !selected) {
    ui.Message("Click an ingredient, then edit it and press Replace.");
    return false;
  }
  const EntryCheck check =
      CheckIngredientEntry(EntryMode::kReplace, FromEntryBoxes(entry), ListTexts(), ui);
  if (focus) *focus = check.focus;
  if (!check.line) return false;
  // Only the text is replaced; the line keeps its existing nutrition link.
  lines[*selected].text = *check.line;
  changed = true;
  // The replaced line is done with: the entry is a new line's again, so the
  // next Enter adds one instead of overwriting the same line.
  ClearEntry();
  return true;
}

bool EditorSession::Delete(Ui& ui) {
  if (Trim(entry.ingredient).empty() || !selected) {
    ui.Message("Click an ingredient, then press Delete.");
    return false;
  }
  // After the erase no row is selected, so further row commands need a new Click.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*selected));
  selected.reset();
  changed = true;
  ClearEntry();
  return true;
}

bool EditorSession::Up(Ui& ui) {
  if (!selected) {
    ui.Message("No ingredient selected");
    return false;
  }
  // The first line cannot move up; this counts as done and leaves `changed` as it was.
  if (*selected == 0) return true;
  std::swap(lines[*selected], lines[*selected - 1]);
  --*selected;
  changed = true;
  return true;
}

bool EditorSession::Down(Ui& ui) {
  if (!selected) {
    ui.Message("No ingredient selected.");
    return false;
  }
  // The same applies to the last line moving down.
  if (*selected + 1 >= lines.size()) return true;
  std::swap(lines[*selected], lines[*selected + 1]);
  ++*selected;
  changed = true;
  return true;
}

void EditorSession::ClearEntry() {
  entry = {};
  prompt = kNewIngredientPrompt;
  replaceIsDefault = false;
}

void EditorSession::Clear() {
  ClearEntry();
  // Clear differs from ClearEntry only in putting the default quantity "1" back.
  entry.quantity = "1";
}

void EditorSession::Click(std::size_t row) {
  // A click past the end of the list is ignored.
  if (row >= lines.size()) return;
  selected = row;
  entry = ReadIngredientListLine(lines[row].text);
  prompt = kModifyIngredientPrompt;
  replaceIsDefault = true;
}

void EditorSession::DirectionsEdited(const std::string& text, Ui& ui) {
  directionsText = text;
  directionsTextChanged = true;
  // Only warns here; the text is kept whole, and StoreDirections decides whether it can be split
  // and stored.
  if (text.size() > kMaxDirectionChars) {
    ui.Message("Recipe directions exceed MJT limit (15,000 characters) with your changes." +
               std::string(kBreak) +
               "#characters in your directions = " + std::to_string(text.size()));
  }
}

bool EditorSession::StoreDirections(const std::string& text, Ui& ui) {
  const std::optional<DirectionLines> split = SplitDirections(text, ui);
  if (!split) return false;
  // Old and new lines are compared in their joined form, so a text that splits into the same lines
  // does not count as a change.
  const std::string before = JoinDirections(directions);
  directions = *split;
  directionsText = JoinDirections(directions);
  if (directionsText != before) {
    changed = true;
    directionsStored = true;
  }
  // Even with no difference, the window text is now in step with `directions`.
  directionsTextChanged = false;
  return true;
}

}  // namespace mj
