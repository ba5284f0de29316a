#pragma once
// The droplists: the user's word lists for ingredients, units, preparations,
// brands and miscellaneous shopping items. Each lives in a text file of the
// user folder, one quoted entry a line; the ingredient list carries each
// ingredient's nutrition link as a second quoted field.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

struct Folders;
class Ui;

enum class DroplistKind { kIngredients, kUnits, kPreparations, kBrands, kMiscItems };

inline constexpr DroplistKind kAllDroplists[] = {DroplistKind::kIngredients, DroplistKind::kUnits,
                                                 DroplistKind::kPreparations, DroplistKind::kBrands,
                                                 DroplistKind::kMiscItems};

// The link text of an ingredient with no nutrition link.
inline constexpr std::string_view kUnlinked = "M0^00000";
inline constexpr int kMaxDroplistEntries = 32000;

struct DroplistInfo {
  std::string_view fileName;    // in the user folder
  std::string_view addWord;     // the kind word of the adding messages
  std::string_view deleteWord;  // the kind word of the deleting messages
  // The kind of "&Update Using Recipes" ("Units"); empty for the lists that
  // recipes do not fill.
  std::string_view recipeWord;
};
const DroplistInfo& InfoOf(DroplistKind kind);

// A link text counts as linked when its food number (between the database
// letter and "^") is neither blank nor 0.
bool IsLinked(std::string_view linkText);

// One droplist's entries in their order; a list with links keeps one link
// text beside each entry.
class Droplist {
 public:
  explicit Droplist(bool withLinks = false) : withLinks_(withLinks) {}

  bool withLinks() const { return withLinks_; }
  const std::vector<std::string>& entries() const { return entries_; }
  int Count() const { return static_cast<int>(entries_.size()); }
  // The entry's link; the unlinked text in a list without links.
  std::string_view LinkAt(std::size_t i) const;

  void Insert(std::size_t at, std::string text, std::string link = std::string(kUnlinked));
  void Append(std::string text, std::string link = std::string(kUnlinked)) {
    Insert(entries_.size(), std::move(text), std::move(link));
  }
  void Erase(std::size_t i);
  void SetLink(std::size_t i, std::string link);

  // The first entry equal to `text` when both are trimmed.
  std::optional<std::size_t> FindTrimmed(std::string_view text) const;
  // Where `text` goes among entries sorted without regard to case: after
  // those that sort before it or equal to it.
  std::size_t SortedPlaceOf(std::string_view text) const;
  // The entries (with their links) sorted without regard to case, as the
  // editing windows show them; equal ones keep their order.
  void SortForDisplay();

  bool operator==(const Droplist&) const = default;

 private:
  std::vector<std::string> entries_;
  std::vector<std::string> links_;  // empty unless withLinks_
  bool withLinks_;
};

// The five droplists held in memory.
struct Droplists {
  Droplist ingredients{true};
  Droplist units;
  Droplist preparations;
  Droplist brands;
  Droplist miscItems;

  Droplist& Of(DroplistKind kind);
  const Droplist& Of(DroplistKind kind) const;
};

// Reads a droplist file: one entry a line, the link as the second field for
// a list with links (a line without one is unlinked). Blank entries are
// skipped. Throws FileError.
Droplist ReadDroplistFile(const std::string& path, bool withLinks);
// Writes the entries in their order, each quoted, with its link for a list
// with links, through a temporary file. Throws FileError.
void WriteDroplistFile(const std::string& path, const Droplist& list);

// Reads the kind's file of the user folder into `list`. A missing or
// unreadable file is reported and leaves the list empty.
bool LoadDroplist(const Folders& folders, DroplistKind kind, Droplist& list, Ui& ui);
// The five, at start-up.
void LoadDroplists(const Folders& folders, Droplists& lists, Ui& ui);

// Writes an editor's list to the kind's file; false after the message.
bool SaveDroplist(const Folders& folders, DroplistKind kind, const Droplist& list, Ui& ui);

}  // namespace mj
