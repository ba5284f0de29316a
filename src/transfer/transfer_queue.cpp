/*
 * Builds and parses queue entry texts: "[cookbook path]" followed by the recipe line.
 * TransferQueue keeps its entries in texts_ in the order they were added. queued_ mirrors texts_
 * as a set for duplicate checks, and Add, Remove and Clear change both together. Ordered and
 * OrderedEntries give a case-insensitive order for running the queue.
 */
#include "transfer/transfer_queue.h"

#include <algorithm>
#include <filesystem>

#include "base/cp1252.h"
#include "base/text.h"
#include "find/recipe_line.h"
#include "platform/ui.h"
#include "store/limits.h"
#include "store/recipe_index.h"

namespace mj {

std::string QueueEntryText(std::string_view cookbook, std::string_view name, int number) {
  return "[" + std::string(cookbook) + "]" + RecipeLine(name, number);
}

std::optional<QueueEntry> ParseQueueEntry(std::string_view text) {
  const std::optional<int> number = RecipeNumberOf(text);
  if (!number) return std::nullopt;
  QueueEntry entry;
  entry.number = *number;
  std::string_view head = text.substr(0, text.find(kRecipeNumberSeparator));
  // The name fills the last 60 characters, so a "]" in the path or in the
  // name does not move the border between them.
  std::size_t close = head.size() >= kRecipeNameWidth + 2 ? head.size() - kRecipeNameWidth - 1 : 0;
  // A head that is too short, or has no "]" at that index, falls back to the first "]".
  if (close == 0 || head[close] != ']') close = head.find(']');
  // Without a leading "[" or any "]", the cookbook stays empty and the whole head becomes the
  // name.
  if (StartsWith(head, "[") && close != std::string_view::npos) {
    entry.cookbook = std::string(head.substr(1, close - 1));
    head.remove_prefix(close + 1);
  }
  entry.name = Trim(head);
  return entry;
}

std::optional<std::string> QueueEntryOfLine(const std::string& cookbook,
                                            const std::string& currentQkf, std::string_view line) {
  const std::optional<ParsedRecipeLine> parsed = ParseRecipeLine(line);
  if (!parsed) return std::nullopt;
  // A line with no cookbook name belongs to `cookbook`. A named one is resolved against the
  // current cookbook file.
  const std::string path = parsed->cookbookName.empty()
                               ? cookbook
                               : BracketedCookbookPath(currentQkf, parsed->cookbookName);
  return QueueEntryText(path, parsed->name, parsed->number);
}

std::vector<std::string> GroupEntries(const std::string& cookbook,
                                      const std::vector<RecipeIndexEntry>& index,
                                      std::vector<int> numbers) {
  // Entries come out in recipe number order, and numbers outside 1..index size are skipped.
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::string> entries;
  entries.reserve(numbers.size());
  for (const int J : numbers)
    if (J >= 1 && J <= static_cast<int>(index.size()))
      entries.push_back(QueueEntryText(cookbook, index[static_cast<std::size_t>(J - 1)].name, J));
  return entries;
}

int TransferQueue::Add(const std::vector<std::string>& entries, Ui& ui) {
  int added = 0;
  for (const std::string& entry : entries) {
    // An entry already queued with the exact same text is skipped without a message and is not
    // counted.
    if (queued_.count(entry) > 0) continue;
    // At the limit, the message is shown once and the entries added so far are counted.
    if (Count() >= kMaxTransferQueue) {
      ui.Message("Transfer queue cannot hold more than " + std::to_string(kMaxTransferQueue) +
                 " recipes!");
      break;
    }
    texts_.push_back(entry);
    queued_.insert(entry);
    ++added;
  }
  return added;
}

void TransferQueue::Remove(const std::vector<int>& positions) {
  std::vector<int> sorted = positions;
  // Positions are erased from the highest down, so each erase leaves the lower positions in place.
  // Repeated positions are dropped, so no entry is removed twice.
  std::sort(sorted.rbegin(), sorted.rend());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (const int at : sorted) {
    if (at < 0 || at >= Count()) continue;
    queued_.erase(texts_[static_cast<std::size_t>(at)]);
    texts_.erase(texts_.begin() + at);
  }
}

void TransferQueue::Clear() {
  texts_.clear();
  queued_.clear();
}

std::vector<std::string> TransferQueue::Ordered() const {
  return OrderedEntries(texts_);
}

std::vector<std::string> OrderedEntries(std::vector<std::string> texts) {
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(texts.size());
  for (std::string& text : texts) keyed.emplace_back(LowerCase(text), std::move(text));
  // The stable sort keeps entries that differ only in case in the order they were added.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> ordered;
  ordered.reserve(keyed.size());
  for (auto& [key, text] : keyed) ordered.push_back(std::move(text));
  return ordered;
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  // Passing an error code makes a missing or unreadable path give false instead of throwing.
  return std::filesystem::equivalent(a, b, ec);
}

}  // namespace mj
