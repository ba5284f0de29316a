/*
 * Builds the main nutrition database from the shipped text table. Each line is parsed into an
 * item, and lines that fail are collected for one message. The items are packed behind a header
 * into fixed-length records, and an index is built from the same items. Both files are written to
 * ".new" copies, synced and renamed into place. ReadNutri drives these steps with a progress
 * window whose bar is half filled by reading. BuildMainDatabaseAtStart decides at start-up whether
 * to build the whole database or only rebuild a missing index from the existing one.
 */
#include "nutrition/nutrition_build.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/folders.h"
#include "base/cp1252.h"
#include "base/durable_file.h"
#include "base/fields.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "nutrition/nutrition_db.h"
#include "nutrition/nutrition_db_record.h"
#include "nutrition/nutrition_index.h"
#include "platform/ui.h"

namespace mj {
namespace {

// Field positions of a table line, counted from 0.
constexpr std::size_t kFirstValueField = 2;
// Fields 2 to 31 hold the 30 values. The measures, their gram weights and the refuse percentage
// follow them.
constexpr std::size_t kMeasure1GramsField = 32;
constexpr std::size_t kMeasure1Field = 33;
constexpr std::size_t kMeasure2GramsField = 34;
constexpr std::size_t kMeasure2Field = 35;
constexpr std::size_t kRefuseField = 36;

// Lines named in the message about skipped lines; the rest are counted.
constexpr std::size_t kListedLines = 10;
// Reading the table fills the first half of the bar, as for a table of 6000
// foods.
constexpr int kReadingLines = 6000;

// A blank field reads as 0. Otherwise from_chars must consume the whole trimmed field, so "1.5g"
// or a stray character makes the line unreadable.
std::optional<double> TableNumber(std::string_view field) {
  const std::string_view text = TrimView(field);
  if (text.empty()) return 0.0;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || last != end) return std::nullopt;
  return value;
}

struct SkippedLine {
  std::size_t number;  // counted from 1
  std::string code;    // the line's first field
};

struct ReadTable {
  std::vector<NutritionItem> items;
  std::vector<SkippedLine> skipped;
};

ReadTable ReadNutrientTable(const std::string& tablePath, Progress& progress) {
  const std::vector<std::string> lines = ReadTextLines(tablePath);
  ReadTable table;
  table.items.reserve(lines.size());
  // Starting at -1 ensures the first computed percentage is always sent to the bar.
  int shown = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Blank lines are neither items nor skipped, but the numbering still counts them, so reported
    // numbers match the file.
    if (TrimView(lines[i]).empty()) continue;
    if (std::optional<NutritionItem> item = ParseNutrientTableLine(lines[i]))
      table.items.push_back(std::move(*item));
    else
      table.skipped.push_back({i + 1, ParseFields(lines[i]).front()});
    // The percentage is based on items read, capped at 50: for example, 3000 items give
    // 3000*50/6000 = 25, and more than 6000 stay at 50. It is sent only when it changes.
    const int percent = std::min(50, static_cast<int>(table.items.size()) * 50 / kReadingLines);
    if (percent != shown) progress.SetPercent(shown = percent);
  }
  return table;
}

std::string SkippedLinesMessage(const std::string& tablePath,
                                const std::vector<SkippedLine>& skipped) {
  // Only the first kListedLines skipped lines are named; with 13 skipped, 10 are listed followed
  // by "and 3 more".
  std::string text = std::to_string(skipped.size()) + " line(s) of" + std::string(kBreak) +
                     tablePath + std::string(kBreak) +
                     "do not hold 37 fields with numbers where the values go, and were left out:";
  for (std::size_t i = 0; i < skipped.size() && i < kListedLines; ++i)
    text += std::string(kCr) + "line " + std::to_string(skipped[i].number) + ": " + skipped[i].code;
  if (skipped.size() > kListedLines)
    text += std::string(kCr) + "and " + std::to_string(skipped.size() - kListedLines) + " more";
  return text;
}

std::string DatabaseBytes(const std::vector<NutritionItem>& items) {
  std::string bytes;
  // Record 1 holds the header, so the file takes one record more than the items.
  bytes.reserve((items.size() + 1) * kNutritionRecordLength);
  NutritionHeader header;
  // The header stores the item count as a 32-bit integer.
  header.items = static_cast<std::int32_t>(items.size());
  bytes += PackNutritionHeader(header);
  for (const NutritionItem& item : items) bytes += PackNutritionItem(item);
  return bytes;
}

std::string IndexBytes(const std::vector<NutritionIndexEntry>& index) {
  std::string bytes;
  // The reserve is only an estimate of the line length; each line ends in CR LF.
  bytes.reserve(index.size() * 80);
  for (const NutritionIndexEntry& entry : index) bytes += NutritionIndexLine(entry) + "\r\n";
  return bytes;
}

void RenameOver(const std::string& from, const std::string& to) {
  // A failed rename throws the last file error, naming the destination path.
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowLastFileError(to);
}

// Both files are written and synced in full before either takes its place,
// so a failure leaves the old pair as it was. Their writes go to the disk
// side by side.
void InstallDatabase(const NutritionPaths& paths, const std::string& data,
                     const std::vector<NutritionIndexEntry>& index) {
  // The temporary copies sit beside their targets with ".new" appended.
  const std::string dataTemp = paths.mainData + ".new";
  const std::string indexTemp = paths.mainIndex + ".new";
  try {
    // Both writes are issued before either sync, so the two files are written to disk at the same
    // time.
    WriteFileStartingWriteback(dataTemp, data);
    WriteFileStartingWriteback(indexTemp, IndexBytes(index));
    SyncFile(dataTemp);
    SyncFile(indexTemp);
    RenameOver(dataTemp, paths.mainData);
    RenameOver(indexTemp, paths.mainIndex);
  } catch (const FileError&) {
    // On any file error both temporary copies are removed, and the error goes back to ReadNutri
    // for its message.
    RemoveFile(dataTemp);
    RemoveFile(indexTemp);
    throw;
  }
}

std::string BuildQuestionText() {
  const std::string br(kBreak);
  return "This routine will create your main nutrition database." + br +
         "You should not interrupt this process once it is started." + br +
         "Continue with creation of database?";
}

// A database that opens, agrees with its size and holds items. A 0-byte
// file is what a build cut short leaves.
bool UsableDatabase(const std::string& path) {
  // A missing file is unusable.
  if (!FileExists(path)) return false;
  try {
    // A damaged header makes the constructor throw. A 0-byte file opens but reads as empty. Either
    // case triggers a rebuild.
    return !NutritionDatabase(path).Empty();
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace

std::optional<NutritionItem> ParseNutrientTableLine(std::string_view line) {
  const std::vector<std::string> fields = ParseFields(line);
  // Anything other than exactly 37 fields rejects the line.
  if (fields.size() != kNutrientTableFields) return std::nullopt;
  NutritionItem item;
  item.code = Trim(fields[0]);
  // The description is lower-cased before it is cut to the stored width.
  item.description = LowerCase(Trim(fields[1])).substr(0, kNutritionDescriptionWidth);
  for (std::size_t i = 0; i < item.values.size(); ++i) {
    const std::optional<double> value = TableNumber(fields[kFirstValueField + i]);
    if (!value) return std::nullopt;
    item.values[i] = *value;
  }
  const std::optional<double> grams1 = TableNumber(fields[kMeasure1GramsField]);
  const std::optional<double> grams2 = TableNumber(fields[kMeasure2GramsField]);
  const std::optional<double> refuse = TableNumber(fields[kRefuseField]);
  if (!grams1 || !grams2 || !refuse) return std::nullopt;
  item.measure1Grams = *grams1;
  item.measure1 = Trim(fields[kMeasure1Field]);
  item.measure2Grams = *grams2;
  item.measure2 = Trim(fields[kMeasure2Field]);
  item.refusePercent = *refuse;
  // Every table item is a main item and is marked kept.
  item.letter = 'M';
  item.status = 'K';
  return item;
}

bool ReadNutri(const NutritionPaths& paths, const std::string& tablePath, BuildQuestion question,
               Ui& ui) {
  // kNoAsk skips the question; it is used at start-up.
  if (question == BuildQuestion::kAsk && ui.AskYesNo(BuildQuestionText()) != Answer::kYes)
    return false;
  const std::unique_ptr<Progress> progress =
      ui.StartProgress("Nutrition Database Creation", "building database...", false);
  ReadTable table;
  try {
    table = ReadNutrientTable(tablePath, *progress);
  } catch (const FileError& e) {
    ui.Message(NutritionFileMessage(e, "ReadNutri"));
    return false;
  }
  // Skipped lines are reported, but the build goes on; a table with no readable line still
  // produces a database of 0 items.
  if (!table.skipped.empty()) ui.Message(SkippedLinesMessage(tablePath, table.skipped));
  // The data file keeps table order. The index is built separately from the same items under the
  // letter 'M', and the status texts change just before each step.
  const std::string data = DatabaseBytes(table.items);
  progress->SetStatus("sorting food items...");
  const std::vector<NutritionIndexEntry> index = IndexOfItems(table.items, 'M');
  progress->SetStatus("building index...");
  try {
    InstallDatabase(paths, data, index);
  } catch (const FileError& e) {
    // The failure message puts the last item's code and the item count before the file error.
    const std::string code = table.items.empty() ? "" : table.items.back().code;
    ui.Message(code + " " + std::to_string(table.items.size()) + std::string(kBreak) +
               "Error in ReadNutri... " + NutritionFileMessage(e, "ReadNutri"));
    return false;
  }
  progress->SetPercent(100);
  ui.Message("#food items = " + std::to_string(table.items.size()) + std::string(kBreak) +
                 "Nutrition database successfully created!",
             Icon::kInformation);
  return true;
}

void BuildMainDatabaseAtStart(const Folders& folders, Ui& ui) {
  const NutritionPaths paths = NutritionPathsOf(folders);
  // A usable database is kept as it is; only a missing index is rebuilt from it.
  if (UsableDatabase(paths.mainData)) {
    if (!FileExists(paths.mainIndex)) RebuildNutritionIndex(paths.mainData, ui);
    return;
  }
  const std::string br(kBreak);
  std::string text =
      "MJT will now take a few moments to create the main nutrition database. This is a "
      "one-time operation." +
      br + "Please do not interrupt this process once it has started.";
  // The message names the folder when the database goes outside the program folder.
  if (MainDatabaseOutsideProgramFolder(folders))
    text += br + "The program folder cannot be written, so the database is created in" + br +
            paths.MainFolder();
  ui.Message(text, Icon::kInformation);
  // The result is not needed here, because ReadNutri shows its own messages on failure.
  ReadNutri(paths, folders.InProgram(kNutrientTableName), BuildQuestion::kNoAsk, ui);
}

}  // namespace mj
