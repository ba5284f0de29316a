#pragma once
// A list report sent whole: the title, its lines with page breaks where the
// page is full, then the document to the printer or the print file closed.
#include <string>
#include <vector>

#include "print/print_engine.h"

namespace mj {

// False after the message when the document could not be started or sent.
// The `pageHeading` lines stand under the title and again at the top of
// every new page.
bool PrintReportLines(PrintEngine& engine, const std::string& title,
                      const std::vector<PrintLine>& lines,
                      const std::vector<PrintLine>& pageHeading = {});

// A report's end: the print file finished, or the document sent to the
// printer and the chosen font applied again. False when the file or the
// document could not be written whole (after the message).
bool EndReport(PrintEngine& engine);

}  // namespace mj
