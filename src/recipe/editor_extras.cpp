/*
 * Small editor commands that each work on the shared AppState, Context or EditorSession and then
 * return. ToggleEditorTag flips one character of the cookbook's tag string and writes it through
 * PutTag, undoing the flip when the write fails. SaveBeforeView and LeaveDirections only act when
 * something is unsaved, and hand off to SaveFromEditor or StoreDirections. TidyDirections is a
 * pure text pass over the directions window's text, using two helpers that recognise CR, LF and CR
 * LF breaks.
 */
#include "recipe/editor_extras.h"

#include "app/app_state.h"
#include "app/context.h"
#include "base/text.h"
#include "find/tags.h"
#include "platform/ui.h"

namespace mj {
namespace {

bool IsBreakAt(const std::string& text, std::size_t i) {
  return text[i] == '\r' || text[i] == '\n';
}

// The line breaks starting at `i` (CR LF, a lone CR or a lone LF each count
// once) and where they end.
std::size_t CountBreaks(const std::string& text, std::size_t& i) {
  // Advances `i` past the whole run of breaks, so the caller resumes at the first character after
  // it.
  std::size_t breaks = 0;
  while (i < text.size() && IsBreakAt(text, i)) {
    // A CR followed by LF is stepped over as one break, so CR LF CR LF counts as two, not four.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    ++i;
    ++breaks;
  }
  return breaks;
}

}  // namespace

std::string EditorTagCaption(bool tagged) {
  return tagged ? "Un&tag" : "&Tag";
}

std::optional<std::string> ToggleEditorTag(AppState& state, int J, Ui& ui) {
  CookbookState& book = state.cookbook;
  if (J < 1 || J > book.NumRecipe) return std::nullopt;
  std::string& tags = book.tables.RTag;
  // Pads a tag string shorter than the recipe count with '0' (untagged), so index J - 1 is always
  // in range after the bounds check above.
  if (tags.size() < static_cast<std::size_t>(book.NumRecipe)) tags.resize(book.NumRecipe, '0');
  const char before = tags[J - 1];
  tags[J - 1] = before == '1' ? '0' : '1';
  if (!PutTag(book, ui)) {
    // Puts the old tag back so memory matches the file that could not be written.
    if (tags.size() >= static_cast<std::size_t>(J)) tags[J - 1] = before;
    return std::nullopt;
  }
  return EditorTagCaption(tags[J - 1] == '1');
}

bool SaveBeforeView(Context& ctx, EditorSession& session, const SaveStatus& status) {
  // With nothing changed there is nothing to save, and the view can open at once.
  if (!session.changed) return true;
  if (Trim(session.name).empty()) {
    ctx.ui.Message("You must provide a recipe name before viewing it.");
    return false;
  }
  return SaveFromEditor(ctx, session, status) != SaveResult::kStopped;
}

std::string TidyDirections(const std::string& text) {
  const std::string trimmed = Trim(text);
  std::string out;
  for (std::size_t i = 0; i < trimmed.size();) {
    if (trimmed[i] == ' ') {
      while (i < trimmed.size() && trimmed[i] == ' ') ++i;
      // Never puts a blank at the start of the output or two blanks in a row; a break turned into
      // a blank follows the same rule.
      if (out.empty() || out.back() != ' ') out += ' ';
      continue;
    }
    if (IsBreakAt(trimmed, i)) {
      const std::size_t start = i;
      // One break becomes a blank, and two or more are copied as they are. For "a\n\nb" the "\n\n"
      // stays. For "a\n \nb" each break stands alone between the spaces, so the result is "a b".
      if (CountBreaks(trimmed, i) == 1) {
        if (out.empty() || out.back() != ' ') out += ' ';
      } else {
        out += trimmed.substr(start, i - start);
      }
      continue;
    }
    out += trimmed[i++];
  }
  return out;
}

bool LeaveDirections(EditorSession& session, Ui& ui) {
  if (!session.directionsTextChanged) return true;
  // Answering No rebuilds the window text from the stored lines, so the edits are dropped and the
  // flag is cleared.
  if (ui.AskYesNo("Keep changes to directions?") == Answer::kNo) {
    session.directionsText = JoinDirections(session.directions);
    session.directionsTextChanged = false;
    return true;
  }
  return session.StoreDirections(session.directionsText, ui);
}

}  // namespace mj
