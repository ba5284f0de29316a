#include "shop/cost_report_print.h"

namespace mj {
namespace {

void WriteHeading(PrintEngine& engine, const std::vector<PrintLine>& heading) {
  for (const PrintLine& line : heading) engine.WriteLine(line);
}

}  // namespace

bool PrintReportLines(PrintEngine& engine, const std::string& title,
                      const std::vector<PrintLine>& lines,
                      const std::vector<PrintLine>& pageHeading) {
  if (!engine.BeginDocument(title)) {
    // The "Printing..." window closes with the document.
    EndReport(engine);
    return false;
  }
  WriteHeading(engine, pageHeading);
  // Only the printer breaks pages.
  PrintDevice* printer = engine.PrintToFile() ? nullptr : engine.Printer();
  for (const PrintLine& line : lines) {
    engine.WriteLine(line);
    const int page = printer != nullptr ? printer->Page() : 0;
    engine.CheckPageBreak();
    if (printer != nullptr && printer->Page() != page) WriteHeading(engine, pageHeading);
  }
  return EndReport(engine);
}

bool EndReport(PrintEngine& engine) {
  if (engine.PrintToFile()) return engine.FinishPrintFile();
  const bool sent = engine.EndDocument();
  // A heading line may have left the printer in another font.
  engine.ApplyCurrentFont();
  return sent;
}

}  // namespace mj
