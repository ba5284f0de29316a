#include "print/print_recipe_text.h"

#include <memory>

#include "app/app_state.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "recipe/recipe_views.h"
#include "store/recipe_reader.h"

namespace mj {
namespace {

// The full view's two tabs stand before the unit and the ingredient.
const std::vector<int> kFullViewTabs = {11, 31};

// A view line as printed lines: the line breaks the directions keep start
// new lines on paper too.
std::vector<std::string> PrintedLines(const std::string& viewLine) {
  std::string text = viewLine;
  std::size_t at = 0;
  while ((at = text.find("\r\n", at)) != std::string::npos) text.erase(at, 1);
  for (char& c : text)
    if (c == '\r') c = '\n';
  return Split(text, '\n');
}

bool PrintRecipes(AppState& state, PrintEngine& engine, const std::vector<int>& numbers, Ui& ui) {
  const std::unique_ptr<RecipeReader> reader = RecipeReader::Open(state.cookbook.paths.qkf, ui);
  if (!reader) return false;
  bool first = true;
  // A recipe that cannot be read whole is left out (its message shown) and
  // the rest printed; the result says that not all were.
  bool everyRecipe = true;
  for (const int J : numbers) {
    Recipe recipe;
    DirectionLines directions;
    if (!reader->ReadaRecipe(state, J, Rtx::kRT, recipe, ui) ||
        !reader->ReadDirections(state, J, Rtx::kRT, directions, ui)) {
      everyRecipe = false;
      continue;
    }
    try {
      if (!first)
        for (int i = 0; i < 2; ++i) {
          engine.WriteLine("");
          engine.CheckPageBreak();
        }
      first = false;
      for (const std::string& viewLine : FullViewLines(state, J, recipe, directions))
        for (const std::string& line : PrintedLines(viewLine)) {
          engine.WriteLine(PiecesAtTabs(line, kFullViewTabs));
          engine.CheckPageBreak();
        }
    } catch (const PrintError& e) {
      ui.Message("VB Error " + std::to_string(e.number()) + " printing recipe:  " +
                 Trim(recipe.title) + std::string(kBreak) + "Continuing...");
      return false;
    }
  }
  return everyRecipe;
}

}  // namespace

bool PrintRecipesAsFullView(AppState& state, PrintEngine& engine, const std::vector<int>& numbers,
                            Ui& ui) {
  const bool toFile = engine.PrintToFile();
  bool printed = engine.BeginDocument("RECIPES:") && PrintRecipes(state, engine, numbers, ui);
  if (toFile) return engine.FinishPrintFile() && printed;
  printed = engine.EndDocument() && printed;
  engine.ApplyCurrentFont();
  return printed;
}

}  // namespace mj
