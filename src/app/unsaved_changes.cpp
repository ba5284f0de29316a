/*
 * Lets an editing window close only when nothing changed, the user declines saving, or the
 * caller's save callback reports success.
 */
#include "app/unsaved_changes.h"

#include "platform/ui.h"

namespace mj {

bool MayCloseWithChanges(bool changed, Ui& ui, const std::function<bool()>& save,
                         const std::string& question) {
  if (!changed) return true;
  switch (ui.AskYesNoCancel(question)) {
    case Answer::kYes:
      return save();
    case Answer::kNo:
      return true;
    case Answer::kCancel:
      break;
  }
  return false;
}

}  // namespace mj
