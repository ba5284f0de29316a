/*
 * Turns recipe entries into the queue texts that TransferQueue keeps and back again, so the print
 * queue reuses its bookkeeping. Add builds each entry's text with QueueEntryText, drops duplicates
 * and cuts the batch to the room left. Entries and Ordered parse the stored texts back with
 * ParseQueueEntry. PrintEntryOfLine goes through the same parse, so a list line yields exactly the
 * entry the queue would hold.
 */
#include "print/print_queue.h"

#include <set>

#include "platform/ui.h"

namespace mj {
namespace {

// A text that ParseQueueEntry rejects is dropped without a message, so the result can be shorter
// than `texts`.
std::vector<RecipePrintEntry> EntriesOf(const std::vector<std::string>& texts) {
  std::vector<RecipePrintEntry> entries;
  entries.reserve(texts.size());
  for (const std::string& text : texts)
    if (const std::optional<QueueEntry> entry = ParseQueueEntry(text))
      entries.push_back({entry->cookbook, entry->name, entry->number});
  return entries;
}

}  // namespace

std::optional<RecipePrintEntry> PrintEntryOfLine(const std::string& listCookbook,
                                                 const std::string& currentQkf,
                                                 std::string_view line) {
  const std::optional<std::string> text = QueueEntryOfLine(listCookbook, currentQkf, line);
  if (!text) return std::nullopt;
  // A one-text batch through EntriesOf, so a line's entry is parsed the same way as a stored one.
  const std::vector<RecipePrintEntry> entries = EntriesOf({*text});
  if (entries.empty()) return std::nullopt;
  return entries.front();
}

int PrintQueue::Add(const std::vector<RecipePrintEntry>& entries, Ui& ui) {
  // Seeded with the texts already queued, so an entry already in the queue, or repeated within
  // `entries`, is added once at most.
  std::set<std::string> queued(queue_.Texts().begin(), queue_.Texts().end());
  std::vector<std::string> fresh;
  for (const RecipePrintEntry& entry : entries) {
    std::string text = QueueEntryText(entry.cookbookPath, entry.name, entry.number);
    if (queued.insert(text).second) fresh.push_back(std::move(text));
  }
  // With 598 queued and 5 fresh texts, room is 2: the last 3 fresh texts are cut off and the limit
  // message is shown once.
  const std::size_t room = static_cast<std::size_t>(kMaxPrintQueue - Count());
  if (fresh.size() > room) {
    fresh.resize(room);
    ui.Message("Print queue cannot hold more than " + std::to_string(kMaxPrintQueue) + " recipes!");
  }
  // Only the deduplicated, cut-down texts reach the underlying queue, and its result is what Add
  // returns.
  return queue_.Add(fresh, ui);
}

void PrintQueue::Remove(const std::vector<int>& positions) {
  queue_.Remove(positions);
}

void PrintQueue::Clear() {
  queue_.Clear();
}

std::vector<RecipePrintEntry> PrintQueue::Entries() const {
  return EntriesOf(queue_.Texts());
}

std::vector<RecipePrintEntry> PrintQueue::Ordered() const {
  return EntriesOf(queue_.Ordered());
}

std::string PrintQueue::CountLabel() const {
  return std::to_string(Count()) + " recipe(s) to print:";
}

}  // namespace mj
