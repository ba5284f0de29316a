#pragma once
// The texts of an import run's status window and conversion report: the
// counts, the lists of passed and failed recipes from the status lists, and
// the printed report.
#include <string>
#include <vector>

#include "print/print_engine.h"
#include "transfer/import_run.h"

namespace mj {

// "3 duplicate(s) found (but not added)", or "0 duplicate(s) found".
std::string DuplicatesText(const ImportCounters& counters);
// "5 of 7 converted (2 failed)", "5 of 9 converted (4 failed, 3 of them
// because the cookbook is full)"; text passed over between recipes counts
// as failed too ("..., 1 of them text between recipes)").
std::string ConversionSummary(const ImportCounters& counters);
// "4 recipe(s) in list:".
std::string ListCountText(int count);

// The two heading lines over the list of status lines.
std::vector<std::string> StatusListHeadings();

// The status lines of the passed or failed recipes; none when the list
// cannot be read.
std::vector<std::string> StatusListLines(const ImportRun& run, bool failed);

// The printed report of the list shown.
std::vector<PrintLine> ConversionReportLines(const ImportRun& run, bool failed,
                                             const std::vector<std::string>& statusLines);

inline constexpr const char* kConversionReportTitle = "RECIPE CONVERSION REPORT:";

}  // namespace mj
