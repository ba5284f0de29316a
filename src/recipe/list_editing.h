#pragma once
// The rules of the small list editors (the droplists, the categories, the
// keywords): adding one entry and deleting the selected ones. The editor's
// list changes in memory only; its window saves it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class Droplist;
class Ui;

enum class ListOrder {
  kAsAdded,  // a new entry goes last
  kSorted,   // a new entry goes to its place, without regard to case
};

// Adds the typed text under the kind word's rules (trimmed, except for the
// kind "Keyword string"; not blank; not an entry already; no double quote).
// An entry of a list with links starts unlinked. Gives the new entry's
// index, or nullopt after the message.
std::optional<std::size_t> AddListEntry(std::string_view kind, std::string_view typed,
                                        Droplist& list, ListOrder order, Ui& ui);

// Deletes the selected entries (with their links). A blank entry field
// means nothing was chosen: false after the message, nothing deleted.
bool RemoveListEntries(std::string_view kind, std::string_view typed, Droplist& list,
                       std::vector<std::size_t> selected, Ui& ui);

// The count label of a list editor: "12 item(s):".
std::string CountCaption(int count);

}  // namespace mj
