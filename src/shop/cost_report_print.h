#pragma once
// A list report sent whole: the title, its lines with page breaks where the
// page is full, then the document to the printer or the print file closed.
#include <string>
#include <vector>

#include "print/print_engine.h"

namespace mj {

// False after the message when the document could not be started or sent.
bool PrintReportLines(PrintEngine& engine, const std::string& title,
                      const std::vector<PrintLine>& lines);

}  // namespace mj
