/*
 * Handles leaving the recipe on show. NewRecipe and LeaveRecipe settle unsaved changes through
 * SaveFromEditor before the session is replaced or left. PreviousRow and NextRow compute wrapping
 * list positions.
 */
#include "recipe/editor_navigation.h"

#include "app/app_state.h"
#include "app/context.h"
#include "find/category_assign.h"
#include "platform/ui.h"

namespace mj {

bool NewRecipe(Context& ctx, EditorSession& session, const SaveStatus& status) {
  // A save that reports kUnchanged also lets the new session go ahead; only kStopped keeps the old
  // one.
  if (session.changed && SaveFromEditor(ctx, session, status) == SaveResult::kStopped) {
    return false;
  }
  session = EditorSession::ForNewRecipe(ctx.state.cookbook.NumRecipe);
  return true;
}

bool LeaveRecipe(Context& ctx, EditorSession& session, const SaveStatus& status) {
  if (!session.changed) return true;
  if (ctx.ui.AskYesNo("Save changes?") == Answer::kYes) {
    return SaveFromEditor(ctx, session, status) != SaveResult::kStopped;
  }
  // Clearing the flag lets the caller move on without asking again.
  session.changed = false;
  return ReloadCategories(ctx.state.cookbook, ctx.state.folders, ctx.ui);
}

int PreviousRow(int row, int count) {
  // Example: with count 4, row 0 or -1 gives 3, and NextRow(3, 4) gives 0.
  return row <= 0 ? count - 1 : row - 1;
}

int NextRow(int row, int count) {
  return row + 1 >= count ? 0 : row + 1;
}

}  // namespace mj
