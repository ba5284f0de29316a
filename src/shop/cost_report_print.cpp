#include "shop/cost_report_print.h"

namespace mj {

bool PrintReportLines(PrintEngine& engine, const std::string& title,
                      const std::vector<PrintLine>& lines) {
  const bool toFile = engine.PrintToFile();
  if (!engine.BeginDocument(title)) return false;
  for (const PrintLine& line : lines) {
    engine.WriteLine(line);
    engine.CheckPageBreak();
  }
  if (toFile) return engine.FinishPrintFile();
  const bool sent = engine.EndDocument();
  // A heading line may have left the printer in another font.
  engine.ApplyCurrentFont();
  return sent;
}

}  // namespace mj
