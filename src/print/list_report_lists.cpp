/*
 * Lays out list reports: entries three to a line at columns 1, 36 and 71, and a price list's store
 * names one per line under a heading.
 */
#include "print/list_report_lists.h"

namespace mj {
namespace {

constexpr int kAcrossColumns[] = {1, 36, 71};
constexpr std::size_t kAcross = std::size(kAcrossColumns);

}  // namespace

std::vector<PrintLine> ThreeAcrossLines(const std::vector<std::string>& entries) {
  std::vector<PrintLine> lines;
  // Seven entries give (7 + 2) / 3 = 3 lines, the last holding only its first column.
  lines.reserve((entries.size() + kAcross - 1) / kAcross);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i % kAcross == 0) lines.emplace_back();
    lines.back().push_back({kAcrossColumns[i % kAcross], entries[i]});
  }
  return lines;
}

std::vector<PrintLine> StoreNameLines(const std::string& priceListPath,
                                      const std::vector<std::string>& stores) {
  // A blank line, the price list line, then two blank lines before the stores.
  std::vector<PrintLine> lines = {{}, {{1, "Price list:  " + priceListPath}}, {}, {}};
  for (const std::string& store : stores) lines.push_back({{1, store}});
  return lines;
}

}  // namespace mj
