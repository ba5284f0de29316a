#include "recipe/list_editing.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/text.h"
#include "platform/ui.h"
#include "recipe/droplists.h"
#include "store/limits.h"

namespace mj {
namespace {

// A category being renamed stands as the new name, the separator and the
// old name; only the new name counts as taken.
std::string_view ComparedPart(std::string_view kind, std::string_view entry) {
  return kind == "Category" ? entry.substr(0, entry.find(kRecipeNumberSeparator)) : entry;
}

}  // namespace

std::optional<std::size_t> AddListEntry(std::string_view kind, std::string_view typed,
                                        Droplist& list, ListOrder order, Ui& ui) {
  const std::string text = kind == "Keyword string" ? std::string(typed) : Trim(typed);
  if (TrimView(text).empty()) {
    ui.Message("Can't add a blank " + LowerCase(kind) + ".");
    return std::nullopt;
  }
  for (const std::string& entry : list.entries()) {
    if (ComparedPart(kind, entry) == text) {
      ui.Message(std::string(kind) + " already exists.");
      return std::nullopt;
    }
  }
  if (Contains(text, "\"")) {
    ui.Message("Quotes not allowed in droplist entry.");
    return std::nullopt;
  }
  const std::size_t at =
      order == ListOrder::kSorted ? list.SortedPlaceOf(text) : list.entries().size();
  list.Insert(at, text);
  return at;
}

bool RemoveListEntries(std::string_view kind, std::string_view typed, Droplist& list,
                       std::vector<std::size_t> selected, Ui& ui) {
  if (TrimView(typed).empty()) {
    ui.Message("No " + std::string(kind) + " entered or selected.");
    return false;
  }
  // From the bottom up, so that the indices still to go stay valid.
  std::sort(selected.rbegin(), selected.rend());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  for (const std::size_t i : selected)
    if (i < list.entries().size()) list.Erase(i);
  return true;
}

std::string CountCaption(int count) {
  return std::to_string(count) + " item(s):";
}

}  // namespace mj
