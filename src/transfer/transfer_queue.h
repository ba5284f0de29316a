#pragma once
// The transfer queue: the recipes chosen for an import, export, move or
// conversion. Each entry names its cookbook, so one queue may gather recipes
// of several cookbooks (a search over all of them fills it so).
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class Ui;
struct RecipeIndexEntry;

inline constexpr int kMaxTransferQueue = 600;

struct QueueEntry {
  std::string cookbook;  // the record file's path
  std::string name;      // trimmed
  int number = 0;
};

// "[" cookbook path "]", the 60-character name, the recipe-number separator
// and the recipe number.
std::string QueueEntryText(std::string_view cookbook, std::string_view name, int number);
// nullopt for a text without the separator (or without a number after it).
std::optional<QueueEntry> ParseQueueEntry(std::string_view text);

// The entry of a recipe-list line of `cookbook` (lines of a search over
// several cookbooks name theirs in brackets, beside `currentQkf`). nullopt
// for a line without a recipe number.
std::optional<std::string> QueueEntryOfLine(const std::string& cookbook,
                                            const std::string& currentQkf, std::string_view line);

// A whole group ("<<<"): every recipe of `numbers`, in recipe-number order.
std::vector<std::string> GroupEntries(const std::string& cookbook,
                                      const std::vector<RecipeIndexEntry>& index,
                                      std::vector<int> numbers);

class TransferQueue {
 public:
  // Adds the entries not queued yet, while the queue holds fewer than 600;
  // the rest are refused with "Transfer queue cannot hold more than 600
  // recipes!". Gives the number added.
  int Add(const std::vector<std::string>& entries, Ui& ui);
  // Takes out the entries at the given positions of Texts().
  void Remove(const std::vector<int>& positions);
  void Clear();

  int Count() const { return static_cast<int>(texts_.size()); }
  const std::vector<std::string>& Texts() const { return texts_; }
  // The order the engine takes them in: by the entry text without regard to
  // case, that is by cookbook and within a cookbook by name.
  std::vector<std::string> Ordered() const;

 private:
  std::vector<std::string> texts_;
  std::set<std::string> queued_;
};

// Whether two paths name the same file (the same text, or one file reached
// two ways).
bool SameFile(const std::string& a, const std::string& b);

// The entry texts sorted without regard to case (stable for equal texts).
std::vector<std::string> OrderedEntries(std::vector<std::string> texts);

}  // namespace mj
