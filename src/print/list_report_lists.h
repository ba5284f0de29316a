#pragma once
// The lines of the list reports of the user's word lists and store names.
#include <string>
#include <vector>

#include "print/print_engine.h"

namespace mj {

// Three entries a line at columns 1, 36 and 71, in list order; the last
// line holds what is left over.
std::vector<PrintLine> ThreeAcrossLines(const std::vector<std::string>& entries);

// A blank line, "Price list:  " and the path, two blank lines, then one
// store name a line.
std::vector<PrintLine> StoreNameLines(const std::string& priceListPath,
                                      const std::vector<std::string>& stores);

}  // namespace mj
