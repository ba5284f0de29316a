/*
 * Builds, reads and writes the sorted text index of a nutrition database. Entries are made from
 * item records, and their description is trimmed, lower-cased and padded to one width before they
 * are sorted stably by it. Parsing a line back applies the same normalisation, so entries read
 * from a file compare in the same way as freshly built ones. RebuildNutritionIndex chains the
 * steps: open the data file, read every record, build and sort the entries, then replace the index
 * file. It reports progress along the way and turns a FileError into a message.
 */
#include "nutrition/nutrition_index.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "base/cp1252.h"
#include "base/fields.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_item.h"
#include "platform/ui.h"

namespace mj {
namespace {

// The text is cut to width and then padded with blanks, so Padded("abc", 5) gives "abc  ".
std::string Padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// Reading the records takes the first 70 percent of the rebuild's bar.
constexpr int kReadingPercent = 70;

}  // namespace

NutritionIndexEntry NutritionIndexEntry::Of(const NutritionItem& item, char letter,
                                            std::int64_t record) {
  return {IndexDescription(item.description), letter, record,
          Padded(item.code, kNutritionCodeWidth)};
}

std::string NutritionIndexEntry::Key() const {
  return letter + std::to_string(record);
}

std::string NutritionIndexEntry::ListText() const {
  return description + "\t\t\t\t" + Key() + "^" + code;
}

// Because every description is padded with blanks, a plain string comparison puts "egg" before
// "eggs": at the fourth character, the blank 0x20 sorts below 's'.
std::string IndexDescription(std::string_view description) {
  return Padded(LowerCase(TrimView(description)), kNutritionDescriptionWidth);
}

bool DescriptionBefore(const NutritionIndexEntry& a, const NutritionIndexEntry& b) {
  return a.description < b.description;
}

void SortNutritionIndex(std::vector<NutritionIndexEntry>& entries) {
  // The sort is stable, so items with equal descriptions stay in record order.
  std::stable_sort(entries.begin(), entries.end(), DescriptionBefore);
}

std::vector<NutritionIndexEntry> IndexOfItems(const std::vector<NutritionItem>& items,
                                              char letter) {
  std::vector<NutritionIndexEntry> entries;
  entries.reserve(items.size());
  // Element i holds record i + 2. Only status 'D' is skipped, so an item with any other status,
  // even one that is not kept, gets an entry.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].status != 'D')
      entries.push_back(
          NutritionIndexEntry::Of(items[i], letter, static_cast<std::int64_t>(i) + 2));
  SortNutritionIndex(entries);
  return entries;
}

std::string NutritionIndexLine(const NutritionIndexEntry& entry) {
  return Quoted(entry.description) + "," + Quoted(entry.Key()) + "," + Quoted(entry.code);
}

bool ParseNutritionIndexLine(std::string_view line, NutritionIndexEntry& entry) {
  const std::vector<std::string> fields = ParseFields(line);
  if (fields.size() != 3) return false;
  const std::string key = Trim(fields[1]);
  // The key must be a database letter followed by at least one more character.
  if (key.size() < 2 || !IsNutritionLetter(key[0])) return false;
  std::int64_t record = 0;
  const char* end = key.data() + key.size();
  const auto [last, error] = std::from_chars(key.data() + 1, end, record);
  // from_chars must consume the whole rest of the key, so "M12x" is rejected as well as "M".
  if (error != std::errc() || last != end) return false;
  // The description is normalised again, so a line holding a shorter or upper-case description
  // still sorts and compares like a built entry.
  entry.description = IndexDescription(fields[0]);
  entry.letter = key[0];
  entry.record = record;
  entry.code = Padded(Trim(fields[2]), kNutritionCodeWidth);
  return true;
}

std::vector<NutritionIndexEntry> ReadNutritionIndex(const std::string& path) {
  const std::vector<std::string> lines = ReadTextLines(path);
  std::vector<NutritionIndexEntry> entries;
  entries.reserve(lines.size());
  NutritionIndexEntry entry;
  // One entry object is reused across lines. A line that fails to parse is simply not pushed.
  for (const std::string& line : lines)
    if (ParseNutritionIndexLine(line, entry)) entries.push_back(entry);
  return entries;
}

void WriteNutritionIndex(const std::string& path, const std::vector<NutritionIndexEntry>& entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const NutritionIndexEntry& entry : entries) lines.push_back(NutritionIndexLine(entry));
  WriteTextLinesAtomic(path, lines);
}

bool RebuildNutritionIndex(const std::string& dataPath, Ui& ui) {
  // Checked first so that a missing file gets this message instead of NutritionDatabase's
  // kErrFileNotFound error.
  if (!FileExists(dataPath)) {
    ui.Message("Error rebuilding NDB index... file not found:" + std::string(kBreak) + dataPath);
    return false;
  }
  const std::unique_ptr<Progress> progress =
      ui.StartProgress("Rebuilding Nutrition Index", "Rebuilding index...", false);
  try {
    const NutritionDatabase db(dataPath);
    const std::vector<NutritionItem> items = db.ReadAll();
    // The bar jumps to 70 once every record is read; sorting and writing then take it to 100.
    progress->SetPercent(kReadingPercent);
    progress->SetStatus("Sorting...");
    const std::vector<NutritionIndexEntry> entries = IndexOfItems(items, db.letter());
    progress->SetStatus("Writing index...");
    WriteNutritionIndex(NutritionIndexPath(dataPath), entries);
    progress->SetPercent(100);
    return true;
  } catch (const FileError& e) {
    ui.Message(NutritionFileMessage(e, "RebuildNutritionIndex"));
    return false;
  }
}

bool RebuildNutritionIndexes(const NutritionPaths& paths, Ui& ui) {
  // The main index is always attempted, and a missing main file gives its message. The user and
  // imported indexes are rebuilt only where their data file exists. A failure does not stop the
  // remaining rebuilds.
  bool done = RebuildNutritionIndex(paths.mainData, ui);
  for (const std::string* data : {&paths.userData, &paths.importedData})
    if (FileExists(*data) && !RebuildNutritionIndex(*data, ui)) done = false;
  return done;
}

}  // namespace mj
