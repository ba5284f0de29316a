/*
 * Keeps a private, display-sorted copy of one droplist for an editing window. Each edit that
 * changes the copy marks it changed. Only Save writes the copy to the kind's file, and it then
 * reloads the in-memory droplist from that file. The link filter only decides which indices Shown
 * returns, so every edit still works on indices into the whole copy.
 */
#include "recipe/droplist_editor.h"

#include "platform/ui.h"
#include "recipe/droplist_growth.h"
#include "recipe/list_editing.h"

namespace mj {

DroplistEditor::DroplistEditor(DroplistKind kind, const Droplist& inMemory)
    : kind_(kind), list_(inMemory) {
  list_.SortForDisplay();
}

std::vector<std::size_t> DroplistEditor::Shown() const {
  std::vector<std::size_t> shown;
  // kLinked lets through the linked entries and kUnlinked the others; kAll lets through every
  // entry.
  for (std::size_t i = 0; i < list_.entries().size(); ++i)
    if (filter_ == LinkFilter::kAll ||
        IsLinked(list_.LinkAt(i)) == (filter_ == LinkFilter::kLinked))
      shown.push_back(i);
  return shown;
}

void DroplistEditor::SetFilter(LinkFilter filter) {
  // A list without links keeps the filter at kAll, so its Save is never refused for the filter.
  if (list_.withLinks()) filter_ = filter;
}

std::optional<std::size_t> DroplistEditor::Add(const std::string& typed, Ui& ui) {
  const auto added = AddListEntry(InfoOf(kind_).addWord, typed, list_, ListOrder::kSorted, ui);
  if (added) changed_ = true;
  return added;
}

bool DroplistEditor::Remove(const std::string& typed, const std::vector<std::size_t>& selected,
                            Ui& ui) {
  if (!RemoveListEntries(InfoOf(kind_).deleteWord, typed, list_, selected, ui)) return false;
  changed_ = true;
  return true;
}

void DroplistEditor::SetLink(std::size_t entry, std::string link) {
  if (!list_.withLinks() || entry >= list_.entries().size() || list_.LinkAt(entry) == link) return;
  list_.SetLink(entry, std::move(link));
  changed_ = true;
}

bool DroplistEditor::UpdateFromRecipes(AppState& state, Ui& ui,
                                       const std::function<void(int)>& countChanged) {
  const int before = list_.Count();
  const bool done = UpdateDroplistFromRecipes(state, kind_, list_, ui, countChanged);
  // An interrupted run keeps what it gathered, and the list shows it sorted.
  list_.SortForDisplay();
  // The count is compared as well: an interrupted run returns false yet may already have appended
  // entries.
  changed_ = changed_ || done || list_.Count() != before;
  return done;
}

bool DroplistEditor::Save(const Folders& folders, Droplist& inMemory, Ui& ui) {
  if (filter_ != LinkFilter::kAll) {
    ui.Message("Radio button 'all' must be selected to Save Changes.  Changes not saved!");
    return false;
  }
  if (!SaveDroplist(folders, kind_, list_, ui)) return false;
  changed_ = false;
  LoadDroplist(folders, kind_, inMemory, ui);
  return true;
}

}  // namespace mj
