/*
 * Attaches a nutrition link chosen in a separate window to an ingredient line of the session.
 * LineNow first checks that the remembered row still holds the same line, then searches by text.
 * StoreChosenLink reports a vanished line, or writes the link and marks the session changed.
 */
#include "recipe/editor_link.h"

#include <optional>

#include "base/text.h"
#include "platform/ui.h"
#include "recipe/editor_session.h"
#include "recipe/ingredient_list_line.h"

namespace mj {
namespace {

std::optional<std::size_t> LineNow(const EditorSession& session, const ListedIngredient& line,
                                   std::size_t row) {
  // Checks that the row still exists and still holds an equal line, with the same text and the
  // same link.
  if (row < session.lines.size() && session.lines[row] == line) return row;
  // Falls back to the first line with the same text, whatever its link; with duplicate texts the
  // earliest one wins.
  for (std::size_t i = 0; i < session.lines.size(); ++i)
    if (session.lines[i].text == line.text) return i;
  return std::nullopt;
}

}  // namespace

bool StoreChosenLink(EditorSession& session, const ListedIngredient& line, std::size_t row,
                     const std::string& link, Ui& ui) {
  const std::optional<std::size_t> now = LineNow(session, line, row);
  if (!now) {
    const std::string br(kBreak);
    ui.Message("The ingredient line is no longer in the recipe:" + br +
               ReadIngredientListLine(line.text).ingredient + br + "Nutrition link not created.");
    return false;
  }
  ListedIngredient& target = session.lines[*now];
  // Choosing the link the line already has changes nothing and leaves the session's changed flag
  // as it was.
  if (target.link == link) return true;
  target.link = link;
  session.changed = true;
  return true;
}

}  // namespace mj
