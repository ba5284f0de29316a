// The transfer queue: its entries, its order and its 600 entries.
#include <gtest/gtest.h>

#include "store/recipe_index.h"
#include "support/scripted_ui.h"
#include "transfer/transfer_queue.h"

namespace mj::test {
namespace {

// The name is padded with blanks to 60 characters ("Pie [easy]" is 10, plus 50), then four tabs
// and the number. Parsing still splits the cookbook path and name correctly when both hold
// brackets. A line without the tabbed number yields no entry.
TEST(TransferQueue, EntryTextNamesCookbookNameAndNumber) {
  const std::string text = QueueEntryText("/books/a]b.qkf", "Pie [easy]", 12);
  EXPECT_EQ(text, "[/books/a]b.qkf]Pie [easy]" + std::string(50, ' ') + "\t\t\t\t12");
  const std::optional<QueueEntry> entry = ParseQueueEntry(text);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->cookbook, "/books/a]b.qkf");
  EXPECT_EQ(entry->name, "Pie [easy]");
  EXPECT_EQ(entry->number, 12);
  EXPECT_FALSE(ParseQueueEntry("[/books/a.qkf]Pie 12"));
}

// Entries are ordered by cookbook path without regard to case, so "/b/one.qkf" and "/b/One.qkf"
// fall together ahead of "/b/two.qkf". Within them names are also compared without case, giving
// Bread, cake, zest, then apple.
TEST(TransferQueue, TakesEntriesByCookbookThenNameWithoutRegardToCase) {
  TransferQueue queue;
  ScriptedUi ui;
  queue.Add({QueueEntryText("/b/two.qkf", "apple", 5), QueueEntryText("/b/one.qkf", "zest", 1),
             QueueEntryText("/b/one.qkf", "Bread", 9), QueueEntryText("/b/One.qkf", "cake", 2)},
            ui);
  std::vector<std::string> names;
  for (const std::string& text : queue.Ordered()) names.push_back(ParseQueueEntry(text)->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Bread", "cake", "zest", "apple"}));
}

// The first Add counts the repeated entry once. The second Add offers 650 entries, but entries[0]
// is already held, so 649 are new and only 599 fit before the 600 limit. That limit raises a
// single message.
TEST(TransferQueue, HoldsAtMost600AndEachRecipeOnce) {
  TransferQueue queue;
  ScriptedUi ui;
  std::vector<std::string> entries;
  for (int n = 1; n <= 650; ++n) entries.push_back(QueueEntryText("/b/a.qkf", "R", n));
  EXPECT_EQ(queue.Add({entries[0], entries[0]}, ui), 1);
  EXPECT_EQ(queue.Add(entries, ui), 599);
  EXPECT_EQ(queue.Count(), 600);
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Transfer queue cannot hold more than 600 recipes!"});
  // The duplicate position 0 removes only one row, so two rows go and 598 remain, leaving room for
  // entries[0] again.
  queue.Remove({0, 599, 0});
  EXPECT_EQ(queue.Count(), 598);
  EXPECT_EQ(queue.Add({entries[0]}, ui), 1);
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
}

// The group follows recipe numbers 1, 2, 4 (Zebra, Apple, Mango) whatever order they were asked
// in. Number 9 lies beyond the four-row table and is dropped.
TEST(TransferQueue, GroupIsTakenInRecipeNumberOrder) {
  RecipeTable index(4);
  index[0].name = "Zebra";
  index[1].name = "Apple";
  index[3].name = "Mango";
  const std::vector<std::string> group = GroupEntries("/b/a.qkf", index, {4, 1, 2, 9});
  ASSERT_EQ(group.size(), 3u);
  EXPECT_EQ(ParseQueueEntry(group[0])->name, "Zebra");
  EXPECT_EQ(ParseQueueEntry(group[2])->number, 4);
}

// A list line has the same padded-name, tab and number layout. Without a bracketed prefix it
// belongs to the source cookbook. "[OTHER] " names OTHER.qkf in the same /b/ folder, and a line
// without the tabbed number gives nothing.
TEST(TransferQueue, ListLinesBecomeEntriesOfTheirCookbook) {
  const std::string line = "Soup" + std::string(56, ' ') + "\t\t\t\t3";
  EXPECT_EQ(QueueEntryOfLine("/b/src.qkf", "/b/open.qkf", line),
            QueueEntryText("/b/src.qkf", "Soup", 3));
  EXPECT_EQ(QueueEntryOfLine("/b/src.qkf", "/b/open.qkf", "[OTHER] " + line),
            QueueEntryText("/b/OTHER.qkf", "Soup", 3));
  EXPECT_FALSE(QueueEntryOfLine("/b/src.qkf", "/b/open.qkf", "Soup 3"));
}

}  // namespace
}  // namespace mj::test
