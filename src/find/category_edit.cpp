/*
 * Keeps an editable copy of a category list in a Droplist, alongside the names as last read or
 * saved in stored_, so that a renamed entry can be traced back to its stored name. Add and Replace
 * check the typed name and set changed_. Replace encodes a rename as the new name, the separator
 * and the stored name, and ShownName and RenamedFrom split such an entry apart again. Saved resets
 * both copies after a write.
 */
#include "find/category_edit.h"

#include "app/app_state.h"
#include "base/cp1252.h"
#include "base/text.h"
#include "find/categories.h"
#include "platform/ui.h"
#include "recipe/list_editing.h"
#include "store/limits.h"

namespace mj {
namespace {

// This kind word is used in the shared list-editing helpers' messages.
constexpr std::string_view kKind = "Category";

// A list file holds names in quotes, one a line, and lists join names and
// numbers with tabs: a name may hold none of these. Renaming reports a quote
// in the words of the droplist editors, adding in its own.
bool HoldsIllegalCharacter(const std::string& name, std::string_view quoteMessage, Ui& ui) {
  // The checks run in the order comma, quote, tab, and only the first one found is reported.
  if (Contains(name, ",")) {
    ui.Message("Commas not allowed in category name.");
    return true;
  }
  if (Contains(name, "\"")) {
    ui.Message(std::string(quoteMessage));
    return true;
  }
  if (Contains(name, "\t")) {
    ui.Message("Tabs not allowed in category name.");
    return true;
  }
  return false;
}

Droplist ListOf(const std::vector<std::string>& names) {
  Droplist list;
  for (const std::string& name : names) list.Append(name);
  return list;
}

}  // namespace

std::string ShownName(std::string_view entry) {
  // This is everything before the first separator. An entry without a separator is returned whole,
  // because find gives npos and substr then takes the rest.
  return std::string(entry.substr(0, entry.find(kRecipeNumberSeparator)));
}

std::string RenamedFrom(std::string_view entry) {
  const std::size_t at = entry.find(kRecipeNumberSeparator);
  // An entry with no separator is not a rename.
  if (at == std::string_view::npos) return {};
  // The old name is the text after the separator, with surrounding spaces trimmed.
  return Trim(entry.substr(at + kRecipeNumberSeparator.size()));
}

CategoryEditor::CategoryEditor(const CookbookState& book)
    : kind_(CategoryListKind::kCookbook),
      cookbook_(book.paths.qkf),
      list_(ListOf(book.categoryNames)),
      stored_(book.categoryNames),
      changed_(false) {}

CategoryEditor::CategoryEditor(const DefaultCategories& defaults)
    : kind_(CategoryListKind::kDefaults),
      list_(ListOf(defaults.names)),
      stored_(defaults.names),
      changed_(defaults.builtIn) {}

std::vector<std::string> CategoryEditor::ShownNames() const {
  std::vector<std::string> names;
  for (const std::string& entry : entries()) names.push_back(ShownName(entry));
  return names;
}

std::optional<std::size_t> CategoryEditor::Add(std::string_view typed, Ui& ui) {
  const std::string name = Trim(typed);
  if (HoldsIllegalCharacter(name, "Quotes not allowed in category name.", ui)) return std::nullopt;
  if (Count() >= kMaxCategories) {
    ui.Message("You already have " + std::to_string(kMaxCategories) +
               " (max) categories. Nothing added.");
    return std::nullopt;
  }
  const std::optional<std::size_t> at = AddListEntry(kKind, name, list_, ListOrder::kAsAdded, ui);
  // changed_ is set only when AddListEntry gives back an index.
  if (at) changed_ = true;
  return at;
}

bool CategoryEditor::Replace(std::optional<std::size_t> selected, std::string_view typed, Ui& ui) {
  // A selection past the end of the list is treated the same as no selection.
  if (!selected || *selected >= entries().size()) {
    ui.Message("Nothing selected to replace.");
    return false;
  }
  const std::string name = Trim(typed);
  if (name.empty()) {
    ui.Message("Can't replace with a blank category.");
    return false;
  }
  const std::string entry = entries()[*selected];
  // The typed name is compared with the shown name, so retyping the current name succeeds without
  // any change.
  if (name == ShownName(entry)) return true;
  if (HoldsIllegalCharacter(name, "Quotes not allowed in droplist entry.", ui)) return false;
  // The duplicate check compares shown names exactly, including case. It cannot match the selected
  // entry itself, because that case already returned above.
  for (const std::string& other : entries()) {
    if (ShownName(other) == name) {
      ui.Message(std::string(kKind) + " already exists.");
      return false;
    }
  }
  // A category of the file keeps the name it has there beside the new one,
  // so that saving finds its recipes; a category added since has none yet.
  const std::string stored = StoredNameOf(entry);
  // Example: entry "Soup", stored as "Soup", typed "Soups" becomes "Soups", separator, "Soup".
  // Renaming it back to "Soup" gives plain "Soup", and an entry added since the read stays a plain
  // name.
  const std::string renamed =
      stored.empty() || stored == name ? name : name + std::string(kRecipeNumberSeparator) + stored;
  // Erasing and then inserting at the same index keeps the entry's place in the list.
  list_.Erase(*selected);
  list_.Insert(*selected, renamed);
  changed_ = true;
  return true;
}

bool CategoryEditor::Remove(std::string_view typed, const std::vector<std::size_t>& selected,
                            Ui& ui) {
  const int before = Count();
  if (!RemoveListEntries(LowerCase(kKind), typed, list_, selected, ui)) return false;
  // The list counts as changed only if at least one entry was actually removed.
  if (Count() != before) changed_ = true;
  return true;
}

void CategoryEditor::Saved(std::vector<std::string> names) {
  list_ = ListOf(names);
  stored_ = std::move(names);
  changed_ = false;
}

std::string CategoryEditor::StoredNameOf(std::string_view entry) const {
  std::string renamedFrom = RenamedFrom(entry);
  if (!renamedFrom.empty()) return renamedFrom;
  // A rename entry gives its old name. Any other entry is looked up in stored_, where a result of
  // 0 means it was not there.
  return FindCategory(stored_, entry) != 0 ? Trim(entry) : std::string();
}

}  // namespace mj
