/*
 * Converts index entries to and from 84-byte records: the name in kTitleWidth bytes, then six
 * 32-bit links, head first and L last. LoadRecipeIndex reads a whole table in one call; the write
 * functions replace one entry or the whole file.
 */
#include "store/recipe_index.h"

#include <algorithm>
#include <memory>

#include "base/file_error.h"
#include "base/fixed_record_file.h"
#include "base/paths.h"
#include "base/record.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"
#include "store/record_layout.h"

namespace mj {

std::string Pack(const RecipeIndexEntry& e) {
  // Field order must match UnpackIndexEntry exactly; a change to one needs the same change to the
  // other.
  return RecordWriter(kIndexRecordLength)
      .Text(e.name, kTitleWidth)
      .Int32(e.head)
      .Int32(e.info)
      .Int32(e.ingredients)
      .Int32(e.quantities)
      .Int32(e.directions)
      .Int32(e.L)
      .bytes();
}

RecipeIndexEntry UnpackIndexEntry(std::string_view bytes) {
  RecordReader in(bytes);
  RecipeIndexEntry e;
  e.name = in.Text(kTitleWidth);
  e.head = in.Int32();
  e.info = in.Int32();
  e.ingredients = in.Int32();
  e.quantities = in.Int32();
  e.directions = in.Int32();
  e.L = in.Int32();
  return e;
}

bool LoadRecipeIndex(const std::string& idxPath, int count, RecipeTable& table, Ui& ui) {
  table.clear();
  // No recipes need no file: an empty table counts as loaded.
  if (count <= 0) return true;
  if (Trim(idxPath).empty()) {
    ui.Message("No cookbook index specified!  Try rebuilding this cookbook's index.");
    return false;
  }
  if (!FileExists(idxPath)) {
    ui.Message("Cookbook index, " + std::string(kBreak) + idxPath + std::string(kBreak) +
               "was not found.");
    return false;
  }
  std::unique_ptr<Progress> progress;
  if (count > 5000)
    progress = ui.StartProgress("Reading cookbook index for " + FileStem(idxPath), "", false);
  try {
    const FixedRecordFile file(idxPath, kIndexRecordLength, FixedRecordFile::Mode::kRead);
    // One read for the whole index; the progress bar still moves every 200 entries.
    const std::string bytes = file.ReadRange(1, count);
    // Only whole entries count: if the bytes hold 98 and a half entries of 100, available is 98,
    // the loop reads 98 and the table is then cleared.
    const int available = static_cast<int>(bytes.size() / kIndexRecordLength);
    table.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < std::min(count, available); ++i) {
      table.push_back(UnpackIndexEntry(std::string_view(bytes).substr(
          static_cast<std::size_t>(i) * kIndexRecordLength, kIndexRecordLength)));
      // With 10000 recipes the bar moves by 2 at each 200th entry.
      if (progress && (i + 1) % 200 == 0) progress->SetPercent(100 * (i + 1) / count);
    }
    if (available < count) {
      ui.Message("Cookbook index, " + std::string(kBreak) + idxPath + std::string(kBreak) +
                 "holds " + std::to_string(available) + " of " + std::to_string(count) +
                 " recipes.  Try rebuilding this cookbook's index.");
      table.clear();
      return false;
    }
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " reading cookbook index" +
               std::string(kBreak) + idxPath);
    // Cleared on every failure, so callers never see part of a table.
    table.clear();
    return false;
  }
  return true;
}

void WriteIndexEntry(const std::string& idxPath, int n, const RecipeIndexEntry& entry) {
  // Writes record n only.
  FixedRecordFile file(idxPath, kIndexRecordLength, FixedRecordFile::Mode::kCreate);
  file.Write(n, Pack(entry));
}

// Entries follow each other with no separator, so entry n begins at (n - 1) * 84 bytes.
std::string PackRecipeIndex(const RecipeTable& table) {
  std::string bytes;
  bytes.reserve(table.size() * kIndexRecordLength);
  for (const auto& e : table) bytes += Pack(e);
  return bytes;
}

void RewriteRecipeIndex(const std::string& idxPath, const RecipeTable& table) {
  // The whole file is built in memory first, then WriteFileAtomic puts it in place.
  WriteFileAtomic(idxPath, PackRecipeIndex(table));
}

std::string MaxRecipesMessage(std::string_view lead) {
  return std::string(lead) +
         " would exceed the maximum number allowable (32000) per cookbook.  "
         "Please use multiple cookbooks.";
}

}  // namespace mj
