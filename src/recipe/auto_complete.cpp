/*
 * Works out a drop-down field's text and selection after one key. The typed part before the
 * selection is first lengthened by the key or shortened by Backspace. It is then replaced by the
 * first droplist entry whose trimmed, lower-cased text begins with it, and the rest of that entry
 * is left selected.
 */
#include "recipe/auto_complete.h"

#include "app/settings.h"
#include "base/cp1252.h"
#include "base/text.h"

namespace mj {

std::optional<Completion> AutoComplete(const Settings& settings, const FieldText& field, char key,
                                       const std::vector<std::string>& droplist) {
  if (!settings.IsNotNo("QuickFill")) return std::nullopt;
  // The key is completed only when the caret or selection reaches the end of the text.
  if (field.selectionStart + field.selectionLength != field.text.size()) return std::nullopt;

  // The selected tail is what an earlier key completed: it goes either way.
  std::string typed = field.text.substr(0, field.selectionStart);
  if (key == kBackspace) {
    if (!typed.empty()) typed.pop_back();
  } else {
    typed += key;
  }
  Completion result;
  result.field = {typed, typed.size(), 0};
  if (typed.empty()) return result;

  const std::string wanted = LowerCase(typed);
  for (const std::string& entry : droplist) {
    const std::string_view trimmed = TrimView(entry);
    if (!StartsWith(LowerCase(trimmed), wanted)) continue;
    // Example: typed "ca" matching " Carrot " gives the text "Carrot" (the entry's case), with the
    // selection starting at 2 and running 4 long.
    result.field = {std::string(trimmed), typed.size(), trimmed.size() - typed.size()};
    result.found = true;
    break;
  }
  return result;
}

}  // namespace mj
