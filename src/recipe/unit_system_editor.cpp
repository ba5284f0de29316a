/*
 * Runs the unit-system command on an editor session. It reads the conversion table and converts a
 * copy of the list texts. The session's lines, fraction mode and changed flag are set only after
 * the whole conversion has succeeded.
 */
#include "recipe/unit_system_editor.h"

#include <optional>

#include "platform/ui.h"
#include "recipe/editor_session.h"
#include "recipe/fraction_toggle.h"
#include "shop/unit_conversions.h"

namespace mj {

bool ConvertRecipeUnits(EditorSession& session, UnitSystem& system, const std::string& tablePath,
                        Ui& ui) {
  const std::optional<ConversionTable> table = ReadConversions(tablePath);
  if (!table) {
    ui.Message(std::string(kConversionsUnreadable));
    return false;
  }
  std::vector<std::string> texts = session.ListTexts();
  // Converting a copy leaves the session untouched when a fraction cannot be read; the loop below
  // relies on the copy holding one text per session line, in order.
  if (!ToggleUnitSystem(texts, system, *table, ui)) return false;
  for (std::size_t i = 0; i < texts.size(); ++i) session.lines[i].text = texts[i];
  session.fractionMode = SetFracMode(LineQuantities(texts));
  session.changed = true;
  return true;
}

}  // namespace mj
