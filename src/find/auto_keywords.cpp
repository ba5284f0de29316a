/*
 * Reads and writes keyword files laid out as a row count, then each row's entry count and entries,
 * one value per line. GetAutoKeys loads the lines, and Values hands them out one non-blank value
 * at a time. ReadRows parses the counts with CountOf and the entries with EntryOf. Any failure is
 * reported through Ui together with the row number and the path. PutAutoKeys writes the same
 * layout back with every entry quoted, and RestoreDefaultAutoKeys feeds either the defaults file
 * or the built-in rows into it.
 */
#include "find/auto_keywords.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "app/folders.h"
#include "base/cp1252.h"
#include "base/fields.h"
#include "base/file_error.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {
namespace {

// The values of a keyword file, one a line; blank lines hold none.
class Values {
 public:
  explicit Values(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  // Blank means blank after trimming, but the line is returned untrimmed. The view points into
  // lines_, so it stays valid only while this Values lives.
  std::optional<std::string_view> Next() {
    while (next_ < lines_.size()) {
      const std::string& line = lines_[next_++];
      if (!TrimView(line).empty()) return line;
    }
    return std::nullopt;
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// Gives nullopt for a missing value, a non-number, trailing text, a negative number or an
// overflow. For example, " 12 " gives 12, while "12a" and "-1" give nullopt.
std::optional<int> CountOf(std::optional<std::string_view> value) {
  if (!value) return std::nullopt;
  const std::string_view digits = TrimView(*value);
  int count = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (ec != std::errc() || end != digits.data() + digits.size() || count < 0) return std::nullopt;
  return count;
}

// An entry as the file holds it: in quotes, which are not part of it, or
// bare. The blanks inside the quotes are part of a keyword.
std::string EntryOf(std::string_view value) {
  // The value is converted to Windows-1252 before trimming. Only the blanks outside the quotes are
  // trimmed: `  " beans "` gives ` beans `. A bare value is returned with its blanks as they
  // stand.
  const std::string text = ExternalToCp1252(value);
  const std::string_view trimmed = TrimView(text);
  if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"')
    return std::string(trimmed.substr(1, trimmed.size() - 2));
  return text;
}

// The row number is 1-based; 0 stands for a bad row-count line.
std::string SubscriptMessage(int row) {
  return "Subscript out of range in GetAutoKeys , I%=" + std::to_string(row);
}

// Reads the rows; gives the row whose reading failed, or nullopt.
std::optional<int> ReadRows(Values& values, AutoKeys& rows) {
  const std::optional<int> rowCount = CountOf(values.Next());
  // A missing or non-numeric row count reads no rows and is reported as row 0.
  if (!rowCount) return 0;
  std::optional<int> failedRow;
  for (int i = 1; i <= *rowCount; ++i) {
    const std::optional<int> entries = CountOf(values.Next());
    // The rows read before this one stay in `rows`.
    if (!entries) return i;
    // A row over the limit is reported, but kept whole: the user's
    // keywords are never dropped by reading them.
    if (*entries > kMaxAutoKeyEntries && !failedRow) failedRow = i;
    AutoKeyRow row;
    for (int e = 0; e < *entries; ++e) {
      const std::optional<std::string_view> value = values.Next();
      if (!value) {
        // The entries of a cut-off row that were read are kept, so the file's text is not lost.
        if (!row.empty()) rows.push_back(std::move(row));
        return i;
      }
      row.push_back(EntryOf(*value));
    }
    // A row with zero entries is not stored.
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return failedRow;
}

}  // namespace

bool GetAutoKeys(const std::string& path, AutoKeys& rows, Ui& ui) {
  // Cleared first so that a failed read never leaves the caller's old rows mixed with new ones.
  rows.clear();
  try {
    Values values(ReadTextLines(path));
    const std::optional<int> failedRow = ReadRows(values, rows);
    if (!failedRow) return true;
    ui.Message(SubscriptMessage(*failedRow) + std::string(kBreak) + path);
  } catch (const FileError& e) {
    ui.Message("VB Error " + std::to_string(e.number()) + " in GetAutoKeys" + std::string(kBreak) +
               path);
  }
  return false;
}

bool PutAutoKeys(const std::string& path, const AutoKeys& rows, Ui& ui) {
  std::vector<std::string> lines{std::to_string(rows.size())};
  for (const AutoKeyRow& row : rows) {
    lines.push_back(std::to_string(row.size()));
    for (const std::string& entry : row) lines.push_back(Quoted(entry));
  }
  try {
    // Any FileError raised while writing is turned into the message below.
    WriteTextLinesAtomic(path, lines);
    return true;
  } catch (const FileError& e) {
    ui.Message("PutAutoKeys:  VB Error " + std::to_string(e.number()) + std::string(kBreak) + path);
    return false;
  }
}

bool RestoreDefaultAutoKeys(const Folders& folders, AutoKeys& rows, Ui& ui) {
  const std::string defaults = folders.InProgram(kAutoKeysDefaultsFile);
  if (FileExists(defaults)) {
    // The result is ignored. After a failed read the rows read so far are still written below.
    GetAutoKeys(defaults, rows, ui);
  } else {
    ui.Message("Could not find defaults file: " + std::string(kBreak) + defaults +
               std::string(kBreak) + "Rebuilding using hardwired defaults...");
    rows = LoadBuiltinAutoKeys();
  }
  // The user file is written whichever source gave the rows.
  return PutAutoKeys(folders.InUser(kAutoKeysFile), rows, ui);
}

}  // namespace mj
