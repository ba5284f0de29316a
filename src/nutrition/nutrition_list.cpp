/*
 * Builds the item list of the nutrition window by merging the sorted index of the main database
 * with that of the user's items. Index entries that no longer name an item record of their
 * database are dropped first. The kept counts from the headers are then checked against the list
 * size and a limit. Finally, the entry matching a given description is located.
 */
#include "nutrition/nutrition_list.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "nutrition/nutrition_db.h"
#include "platform/ui.h"

namespace mj {
namespace {

struct Source {
  NutritionHeader header;
  std::vector<NutritionIndexEntry> entries;
};

// The index entries that name a record holding an item of the database.
std::vector<NutritionIndexEntry> EntriesInStep(std::vector<NutritionIndexEntry> entries,
                                               char letter, const NutritionHeader& header) {
  // This drops entries of another letter and stale record numbers. With 10 items, record 12 is
  // dropped.
  std::erase_if(entries, [&](const NutritionIndexEntry& e) {
    return e.letter != letter || !header.HoldsRecord(e.record);
  });
  return entries;
}

// The user's items count only when their index is there and not empty.
Source UserSource(const NutritionPaths& paths) {
  Source user;
  // With no user index, or an empty one, the header stays at zero counts, so no user items are
  // added to the total.
  if (!FileExists(paths.userIndex)) return user;
  std::vector<NutritionIndexEntry> entries = ReadNutritionIndex(paths.userIndex);
  if (entries.empty()) return user;
  user.header = ReadNutritionHeader(paths.userData);
  user.entries = EntriesInStep(std::move(entries), 'U', user.header);
  return user;
}

int Locate(const std::vector<NutritionIndexEntry>& entries, std::string_view description) {
  const std::string wanted = LowerCase(TrimView(description));
  if (wanted.empty()) return -1;
  // The search is linear and returns the first match. TrimView strips the padding so the
  // description compares to the trimmed, lower-cased text; a blank or unmatched text gives -1.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (TrimView(entries[i].description) == wanted) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::string NutritionItemList::CountLabel() const {
  return std::to_string(entries.size()) + " item(s):";
}

// Both inputs must already be in DescriptionBefore order.
std::vector<NutritionIndexEntry> MergeNutritionIndexes(
    const std::vector<NutritionIndexEntry>& main, const std::vector<NutritionIndexEntry>& user) {
  std::vector<NutritionIndexEntry> merged;
  merged.reserve(main.size() + user.size());
  auto u = user.begin();
  for (const NutritionIndexEntry& m : main) {
    // Every user entry that does not sort after m is placed before it, so on equal descriptions
    // the user's item comes before the main one.
    for (; u != user.end() && !DescriptionBefore(m, *u); ++u) merged.push_back(*u);
    merged.push_back(m);
  }
  merged.insert(merged.end(), u, user.end());
  return merged;
}

std::optional<NutritionItemList> LoadNutritionList(const NutritionPaths& paths,
                                                   std::string_view locate, Ui& ui) {
  if (!FileExists(paths.mainData)) {
    ui.Message("MJT main nutrition database does not exist.");
    return std::nullopt;
  }
  NutritionItemList list;
  Source main;
  Source user;
  try {
    main.header = NutritionDatabase(paths.mainData).header();
    // An empty main database gives an empty list rather than an error.
    if (main.header.items == 0) return list;
    main.entries = EntriesInStep(ReadNutritionIndex(paths.mainIndex), 'M', main.header);
    user = UserSource(paths);
  } catch (const FileError& e) {
    ui.Message(NutritionFileMessage(e, "LoadNutritionList"));
    return std::nullopt;
  }
  const std::int64_t total = static_cast<std::int64_t>(main.header.Kept()) + user.header.Kept();
  // The limit is checked on the header counts before merging, so an oversized database is refused
  // outright.
  if (total > static_cast<std::int64_t>(kMaxNutritionListEntries)) {
    ui.Message("#total nutrition items = " + std::to_string(total) + std::string(kBreak) +
               "Exceeds maximum of 32000.  Exiting...");
    return std::nullopt;
  }
  list.entries = MergeNutritionIndexes(main.entries, user.entries);
  if (list.entries.size() > kMaxNutritionListEntries) {
    // Merged entries past the limit are dropped, keeping the first ones in sorted order.
    list.entries.resize(kMaxNutritionListEntries);
    ui.Message("At maximum 32000.  Exiting... " + std::to_string(list.entries.size()));
  }
  // The index and the header counts disagree when an index is stale or has unreadable lines. The
  // message is shown, but the list is still returned.
  if (static_cast<std::int64_t>(list.entries.size()) != total)
    ui.Message("Error...  Tot <> NumNDBList, Tot,NumNDBList=" + std::to_string(total) + "," +
               std::to_string(list.entries.size()));
  list.located = Locate(list.entries, locate);
  return list;
}

}  // namespace mj
