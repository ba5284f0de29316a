/*
 * Builds the texts of an import run's status window and its printed report. The status lines are
 * read back from the status lists and split by the same columns FormatStatusLine writes them in,
 * so the column offsets here and there must change together. The summary and duplicate texts come
 * from the run's counters alone.
 */
#include "transfer/import_report.h"

#include "base/file_error.h"
#include "base/text.h"
#include "base/text_file.h"

namespace mj {
namespace {

// The fields of a status line by their columns.
struct StatusColumns {
  // `flags` holds the ingredient and directions columns together, untrimmed.
  std::string status, format, lineCount, title, flags, recipeTitle;
};

// A column that starts past the line's end is empty; one the line ends inside is cut short by
// substr, then trimmed.
std::string Column(const std::string& line, std::size_t from, std::size_t width) {
  return from < line.size() ? Trim(line.substr(from, width)) : std::string();
}

// Offsets follow the widths 11, 6, 6 and 5; the 13 characters from 28 are ingredient (4) and
// directions (9); 41 is the blank and the title starts at 42.
StatusColumns SplitStatusLine(const std::string& line) {
  return {Column(line, 0, 11),
          Column(line, 11, 6),
          Column(line, 17, 6),
          Column(line, 23, 5),
          line.size() > 28 ? line.substr(28, 13) : std::string(),
          Column(line, 42, 60)};
}

}  // namespace

std::string DuplicatesText(const ImportCounters& counters) {
  return std::to_string(counters.duplicates) +
         (counters.duplicates == 0 ? " duplicate(s) found" : " duplicate(s) found (but not added)");
}

std::string ConversionSummary(const ImportCounters& counters) {
  // The total is passed plus failed: 3 passed and 1 failed, that being text between recipes, gives
  // "3 of 4 converted (1 failed, 1 of them text between recipes)".
  std::string summary = std::to_string(counters.passed) + " of " +
                        std::to_string(counters.passed + counters.failed) + " converted (" +
                        std::to_string(counters.failed) + " failed";
  if (counters.cookbookFull > 0)
    summary +=
        ", " + std::to_string(counters.cookbookFull) + " of them because the cookbook is full";
  if (counters.textOutside > 0)
    summary += ", " + std::to_string(counters.textOutside) + " of them text between recipes";
  return summary + ")";
}

std::string ListCountText(int count) {
  return std::to_string(count) + " recipe(s) in list:";
}

std::vector<std::string> StatusListHeadings() {
  return {"           Ingred       ---------- characters in: ---------",
          "Status     Format #Ingr Name Ingred Directions Recipe Name"};
}

std::vector<std::string> StatusListLines(const ImportRun& run, bool failed) {
  // A list that cannot be read shows as no lines instead of failing the window or the report.
  try {
    return ReadTextLines(failed ? run.files.failed : run.files.passed);
  } catch (const FileError&) {
    return {};
  }
}

std::vector<PrintLine> ConversionReportLines(const ImportRun& run, bool failed,
                                             const std::vector<std::string>& statusLines) {
  std::vector<PrintLine> lines = {
      {{1, "Source:   " + run.source + "        Target:   " + run.target}},
      {},
      {{1, "Conversion Summary:     " + ConversionSummary(run.counters)}},
      {},
      {{1, failed ? "List of recipe(s) that failed to convert:"
                  : "List of recipe(s) that converted successfully:"}},
      {},
      {{12, "Ingred"}, {31, "---- #chars in ----"}},
      {{1, "Status"},
       {12, "Format"},
       {21, "#Ingred"},
       {31, "Name  Directions        Recipe Name:"}},
      {},
  };
  for (const std::string& line : statusLines) {
    // The ingredient and directions flags are printed as one text, trimmed here because the split
    // keeps them raw.
    const StatusColumns c = SplitStatusLine(line);
    lines.push_back({{1, c.status},
                     {14, c.format},
                     {23, c.lineCount},
                     {32, c.title},
                     {40, Trim(c.flags)},
                     {50, c.recipeTitle}});
  }
  return lines;
}

}  // namespace mj
