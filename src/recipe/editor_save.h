#pragma once
// Saving the recipe being edited: the editor's checks before a save, and the
// editor's side of the save itself (the store deletes the old version and
// appends the new one).
#include <functional>
#include <string>

#include "recipe/editor_session.h"
#include "store/recipe.h"

namespace mj {

struct Context;
class Ui;

// Shows a progress text in the editor's status bar ("" clears it).
using SaveStatus = std::function<void(const std::string&)>;

enum class SaveResult {
  kSaved,      // written; the session now holds an existing recipe
  kUnchanged,  // the checks passed and there was nothing to write
  kStopped,    // a check or the save stopped it; the message has been shown
};

// The nutrition link of a list line's link text. A blank text is reported
// ("Nutrition link not found for ingredient: ...") and taken as unlinked.
NutritionLink LinkFromListText(const std::string& linkText, const std::string& ingredient, Ui& ui);

// The recipe the editor's fields and list give: texts trimmed and cut to
// their fields (the trimmed yield and preparation time go back into the
// session's fields).
Recipe RecipeFromEditor(EditorSession& session, int categoryCount, Ui& ui);

// `SaveRecipe`: writes the session's recipe into the open cookbook (an
// existing recipe keeps its tag, categories and picture and becomes the last
// recipe), clears the unsaved-changes flag and, when AddItems is "yes", adds
// the recipe's new ingredients, units and preparations to the droplists.
// False after the message, the recipe unsaved; a failure of the editor's own
// steps names its location ("SaveRecipe: VB Error 76 at Location 2c").
bool SaveRecipe(Context& ctx, EditorSession& session, const SaveStatus& status = {});

// The editor's "Sa&ve": the name, the yield question, the rescaled question,
// the duplicate name and the recipe limit, in that order; then SaveRecipe
// when the recipe changed. The window shows the session's captions after it.
SaveResult SaveFromEditor(Context& ctx, EditorSession& session, const SaveStatus& status = {});

// The yield question asked for a bare number such as "6".
std::string YieldQuestion(const std::string& yield);

}  // namespace mj
