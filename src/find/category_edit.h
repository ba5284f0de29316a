#pragma once
// The category editor's list: a copy of the cookbook's categories (or of the
// default list "catlist.def") that the user adds to, renames and deletes
// from. Nothing reaches a file until the list is saved
// (find/category_edit_save.h).
//
// A renamed category stands in the list as the new name, the recipe-number
// separator and the name it has in the cookbook, so that saving can carry
// its recipes over to the new name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recipe/droplists.h"

namespace mj {

struct CookbookState;
struct DefaultCategories;
class Ui;

enum class CategoryListKind {
  kCookbook,  // the open cookbook's ".cli" and ".cdx"
  kDefaults,  // "catlist.def" of the user folder
};

// The name an entry shows: the new name of a rename entry, else the entry.
std::string ShownName(std::string_view entry);
// The cookbook's name of the category a rename entry renames; empty for any
// other entry.
std::string RenamedFrom(std::string_view entry);

class CategoryEditor {
 public:
  // The open cookbook's categories as memory holds them.
  explicit CategoryEditor(const CookbookState& book);
  // The default list; where the built-in list stood in for a missing
  // "catlist.def" the editor starts changed, so that leaving offers to
  // write it.
  explicit CategoryEditor(const DefaultCategories& defaults);

  CategoryListKind kind() const { return kind_; }
  // The record file of the cookbook whose categories these are; empty for
  // the default list.
  const std::string& cookbook() const { return cookbook_; }
  // The entries in list order; a rename entry carries its old name.
  const std::vector<std::string>& entries() const { return list_.entries(); }
  std::vector<std::string> ShownNames() const;
  int Count() const { return list_.Count(); }
  // The unsaved-changes flag: the list differs from its file.
  bool changed() const { return changed_; }

  // "&Add": the typed name at the end of the list; its index, or nullopt
  // after the message.
  std::optional<std::size_t> Add(std::string_view typed, Ui& ui);
  // "&Replace": gives the selected entry the typed name. False after the
  // message; true also when the name is the entry's own (nothing changes).
  bool Replace(std::optional<std::size_t> selected, std::string_view typed, Ui& ui);
  // "&Delete": removes the selected entries; a blank name field means
  // nothing was chosen (false after the message).
  bool Remove(std::string_view typed, const std::vector<std::size_t>& selected, Ui& ui);

  // The list was written as `names`: they are the entries from now on.
  void Saved(std::vector<std::string> names);

 private:
  // The name the entry's category has in the list file; empty for a
  // category added since the list was read.
  std::string StoredNameOf(std::string_view entry) const;

  CategoryListKind kind_;
  std::string cookbook_;
  Droplist list_;
  // The names of the list file when it was read or last saved.
  std::vector<std::string> stored_;
  bool changed_;
};

}  // namespace mj
