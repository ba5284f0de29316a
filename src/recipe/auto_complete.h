#pragma once
// Type-ahead in the drop-down fields: while the caret stands at the end of
// the typed text, each key completes it to the first droplist entry that
// begins with it, the completed tail selected so that typing goes on over it.
#include <optional>
#include <string>
#include <vector>

namespace mj {

class Settings;

inline constexpr char kBackspace = '\b';

// A field's text and selection (caret = start + length).
struct FieldText {
  std::string text;
  std::size_t selectionStart = 0;
  std::size_t selectionLength = 0;
  bool operator==(const FieldText&) const = default;
};

struct Completion {
  FieldText field;
  bool found = false;  // "No" when no entry begins with the typed text
};

// The field after `key` (a character, or kBackspace). nullopt when the key
// is to act normally: QuickFill is "no", or the caret or the selection ends
// before the end of the text.
std::optional<Completion> AutoComplete(const Settings& settings, const FieldText& field, char key,
                                       const std::vector<std::string>& droplist);

}  // namespace mj
