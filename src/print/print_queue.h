#pragma once
// The print queue of the print selection: the recipes gathered from the
// recipe lists of one or more cookbooks and from search results, printed
// together by cookbook and, within a cookbook, by name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/recipe_print.h"
#include "transfer/transfer_queue.h"

namespace mj {

class Ui;

inline constexpr int kMaxPrintQueue = 600;

// The entry of a recipe-list line shown for `listCookbook`; a line of a
// search over several cookbooks names its own, found beside `currentQkf`.
// nullopt for a line without a recipe number.
std::optional<RecipePrintEntry> PrintEntryOfLine(const std::string& listCookbook,
                                                 const std::string& currentQkf,
                                                 std::string_view line);

class PrintQueue {
 public:
  // Adds the entries not queued yet while the queue holds fewer than 600;
  // the rest are refused with "Print queue cannot hold more than 600
  // recipes!". Gives the number added.
  int Add(const std::vector<RecipePrintEntry>& entries, Ui& ui);
  // Takes out the entries at the given positions of Entries().
  void Remove(const std::vector<int>& positions);
  void Clear();

  int Count() const { return queue_.Count(); }
  // In the order they were added.
  std::vector<RecipePrintEntry> Entries() const;
  // The print order: by "[" cookbook path "]" and name without regard to case.
  std::vector<RecipePrintEntry> Ordered() const;
  // "3 recipe(s) to print:".
  std::string CountLabel() const;

 private:
  // The same bookkeeping as the transfer queue's, only the limit's message
  // differs.
  TransferQueue queue_;
};

}  // namespace mj
