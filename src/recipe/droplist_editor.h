#pragma once
// What a droplist editing window works on: a copy of one droplist, sorted
// as the window shows it, changed by adding, deleting and gathering words
// from the recipes, and written to its file only on save. The ingredient
// editor can show only the linked or only the unlinked ingredients.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "recipe/droplists.h"

namespace mj {

struct AppState;
struct Folders;
class Ui;

enum class LinkFilter { kAll, kLinked, kUnlinked };

class DroplistEditor {
 public:
  DroplistEditor(DroplistKind kind, const Droplist& inMemory);

  DroplistKind kind() const { return kind_; }
  // The whole list, in display order.
  const Droplist& list() const { return list_; }
  // The entries the filter lets through, as indices into list().
  std::vector<std::size_t> Shown() const;
  LinkFilter filter() const { return filter_; }
  // Only the ingredient editor filters; a filter hides entries, it never
  // drops them, so edits made meanwhile reach the whole list.
  void SetFilter(LinkFilter filter);
  bool changed() const { return changed_; }

  // AddListEntry in display order; the new entry's index.
  std::optional<std::size_t> Add(const std::string& typed, Ui& ui);
  // RemoveListEntries of the entries at `selected` (indices into list()).
  bool Remove(const std::string& typed, const std::vector<std::size_t>& selected, Ui& ui);
  // The nutrition link chosen for an entry (an index into list()).
  void SetLink(std::size_t entry, std::string link);
  // "&Update Using Recipes" for the three lists recipes use.
  bool UpdateFromRecipes(AppState& state, Ui& ui, const std::function<void(int)>& countChanged);
  // Writes the list to its file and loads the droplist in memory from it.
  // The ingredient editor saves only while it shows every ingredient.
  bool Save(const Folders& folders, Droplist& inMemory, Ui& ui);

 private:
  DroplistKind kind_;
  Droplist list_;
  LinkFilter filter_ = LinkFilter::kAll;
  bool changed_ = false;
};

}  // namespace mj
