// The print queue: entries of list lines and search lines, each recipe once,
// 600 at most, and the print order by cookbook and name.
#include <gtest/gtest.h>

#include "find/recipe_line.h"
#include "print/print_queue.h"
#include "support/scripted_ui.h"

namespace mj::test {
namespace {

RecipePrintEntry Entry(const std::string& cookbook, const std::string& name, int number) {
  return {cookbook, name, number};
}

std::vector<std::string> Names(const std::vector<RecipePrintEntry>& entries) {
  std::vector<std::string> names;
  for (const RecipePrintEntry& entry : entries) names.push_back(entry.name);
  return names;
}

TEST(PrintQueue, LinesBecomeEntriesOfTheirCookbook) {
  const std::string line = RecipeLine("Soup [thick]", 3);
  EXPECT_EQ(PrintEntryOfLine("/b/list.qkf", "/b/open.qkf", line),
            Entry("/b/list.qkf", "Soup [thick]", 3));
  // A search over all cookbooks names the cookbook beside the open one.
  EXPECT_EQ(PrintEntryOfLine("/b/list.qkf", "/b/open.qkf", "[other] " + line),
            Entry("/b/other.qkf", "Soup [thick]", 3));
  EXPECT_FALSE(PrintEntryOfLine("/b/list.qkf", "/b/open.qkf", "Soup 3"));
}

TEST(PrintQueue, PrintsByCookbookThenNameWithoutRegardToCase) {
  PrintQueue queue;
  ScriptedUi ui;
  queue.Add({Entry("/b/two.qkf", "apple", 5), Entry("/b/one.qkf", "zest", 1),
             Entry("/b/one.qkf", "Pie crust", 9), Entry("/b/One.qkf", "cake", 2),
             Entry("/b/one.qkf", "pie", 4)},
            ui);
  EXPECT_EQ(Names(queue.Ordered()),
            (std::vector<std::string>{"cake", "pie", "Pie crust", "zest", "apple"}));
  // The queue itself shows them as they came.
  EXPECT_EQ(Names(queue.Entries()),
            (std::vector<std::string>{"apple", "zest", "Pie crust", "cake", "pie"}));
  EXPECT_EQ(queue.Entries()[1], Entry("/b/one.qkf", "zest", 1));
}

TEST(PrintQueue, HoldsAtMost600AndEachRecipeOnce) {
  PrintQueue queue;
  ScriptedUi ui;
  std::vector<RecipePrintEntry> entries;
  for (int n = 1; n <= 650; ++n) entries.push_back(Entry("/b/a.qkf", "R", n));
  EXPECT_EQ(queue.CountLabel(), "0 recipe(s) to print:");
  EXPECT_EQ(queue.Add({entries[0], entries[0], Entry("/b/c.qkf", "R", 1)}, ui), 2);
  EXPECT_TRUE(ui.messages.empty());
  // Recipes already queued do not count against the room left.
  EXPECT_EQ(queue.Add(entries, ui), 598);
  EXPECT_EQ(queue.CountLabel(), "600 recipe(s) to print:");
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Print queue cannot hold more than 600 recipes!"});
  EXPECT_EQ(queue.Add({entries[0]}, ui), 0);
  EXPECT_EQ(ui.messages.size(), 1u);  // nothing new was refused
  EXPECT_EQ(queue.Add({entries[640]}, ui), 0);
  EXPECT_EQ(ui.messages.size(), 2u);
  queue.Remove({0, 599, 0});
  EXPECT_EQ(queue.Count(), 598);
  EXPECT_EQ(queue.Entries().front(), Entry("/b/c.qkf", "R", 1));
  queue.Clear();
  EXPECT_EQ(queue.CountLabel(), "0 recipe(s) to print:");
}

}  // namespace
}  // namespace mj::test
