#pragma once
// What a list report prints under its title: its lines, and the heading
// lines that stand again at the top of every new page.
#include <vector>

#include "print/print_engine.h"

namespace mj {

struct ReportBody {
  std::vector<PrintLine> lines;
  std::vector<PrintLine> pageHeading;
};

}  // namespace mj
