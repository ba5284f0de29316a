/*
 * Lays out a card file into sheets and prints each sheet or writes it to the print file. LayOut
 * feeds the file's lines to a CardSheetBuilder, which calls back with each finished sheet. For the
 * printer, SheetPrinter places each text of the sheet at a twip position: the column comes from
 * the spread's twips per column, the row from the text's top plus whole line heights. Spread
 * measures the chosen font's average character width against the page width right of the left
 * margin. RecipePrintJob calls CardsFitPage in Begin, before any PrintCardFile runs under the same
 * margins.
 */
#include "print/recipe_cards_print.h"

#include <cmath>
#include <fstream>

#include "app/settings.h"
#include "base/file_error.h"
#include "base/text.h"
#include "platform/ui.h"
#include "print/page_setup.h"
#include "print/print_engine.h"
#include "print/recipe_cards_layout.h"

namespace mj {
namespace {

// A line of card text of about the usual width of its characters.
constexpr std::string_view kCardTextSample = "2 medium apples; cored and diced";

// Places the sheet's texts by twips: the cards' rows stand where the cards
// are, whatever the font's line height.
class SheetPrinter {
 public:
  SheetPrinter(PrintEngine& engine, const CardSpread& spread)
      : device_(*engine.Printer()), columnTwips_(spread.columnTwips), font_(engine.ChosenFont()) {
    // The scaling comes before the copy so the italic title font gets the same scaled size.
    font_.size *= spread.fontScale;
    title_ = font_;
    title_.italic = true;
  }

  void Print(const std::vector<CardText>& texts) {
    // sheets_ counts sheets across the whole file: the first goes on the page already started,
    // each later one on a new page.
    if (sheets_++ > 0) device_.NewPage();
    device_.SetFont(font_);
    // Line height is measured once per sheet in the body font, so italic title texts do not change
    // the row spacing.
    const int lineHeight = device_.TextHeight();
    for (const CardText& text : texts) {
      if (text.text.empty()) continue;
      device_.SetFont(text.italic ? title_ : font_);
      // Tab is 1-based: with columnTwips 2400, tab 1 sits at x 0 and tab 3 at x 4800.
      const int x = static_cast<int>(std::lround((text.tab - 1) * columnTwips_));
      device_.MoveTo(x, text.top + text.line * lineHeight);
      device_.Print(text.text);
    }
  }

 private:
  PrintDevice& device_;
  double columnTwips_;
  PrintFont font_;
  PrintFont title_;
  int sheets_ = 0;
};

// Reads the file line by line into the builder.
void LayOut(const std::string& path, CardSheetBuilder& builder) {
  // Binary mode keeps the "\r" of CRLF lines so it can be stripped below, whatever the platform
  // does with line ends.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(kErrFileNotFound, path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    builder.Add(line);
  }
  // getline also stops at end of file, so only bad() marks a read failure; Finish then never runs
  // on a half-read file.
  if (in.bad()) throw FileError(kErrDeviceIo, path);
  builder.Finish();
}

// How the cards spread over the page in the chosen font.
CardSpread Spread(PrintEngine& engine, Settings& settings, const RecipePrintFormat& format) {
  PrintDevice& device = *engine.Printer();
  std::string step;
  const PageMargins margins = ReadMargins(settings, step);
  // The current font must be applied before TextWidth so the sample is measured in the font the
  // cards print in.
  engine.ApplyCurrentFont();
  // The sample has 32 characters, so a width of 3200 twips gives 100 twips per character.
  const double charTwips = static_cast<double>(device.TextWidth(std::string(kCardTextSample))) /
                           static_cast<double>(kCardTextSample.size());
  return CardSpreadFor(format, device.PageWidth() - margins.left, charTwips);
}

}  // namespace

bool CardsFitPage(PrintEngine& engine, Settings& settings, const RecipePrintFormat& format,
                  Ui& ui) {
  // A print file has no page, so any format fits.
  if (engine.PrintToFile()) return true;
  PrintDevice& device = *engine.Printer();
  std::string step;
  const PageMargins margins = ReadMargins(settings, step);
  engine.ApplyCurrentFont();
  // There must be width right of the left margin, and the sheet's height below the top margin must
  // stay within the page.
  if (device.PageWidth() > margins.left &&
      margins.top + CardSheetHeight(format, device.TextHeight()) <= device.PageHeight())
    return true;
  ui.Message("The cards do not fit on the page with these margins." + std::string(kBreak) +
             "Make the margins smaller (use File...Print Setup...), or use the MJT defaults.");
  return false;
}

void PrintCardFile(PrintEngine& engine, Settings& settings, const RecipePrintFormat& format,
                   const std::string& path) {
  if (engine.PrintToFile()) {
    CardSheetBuilder builder(format, [&](const CardSheet& sheet) {
      for (const PrintLine& line : SheetFileLines(SheetTexts(format, sheet)))
        engine.WriteLine(line);
    });
    LayOut(path, builder);
    return;
  }
  // One SheetPrinter serves every sheet of the file, so its sheet count spans the whole job.
  SheetPrinter printer(engine, Spread(engine, settings, format));
  CardSheetBuilder builder(
      format, [&](const CardSheet& sheet) { printer.Print(SheetTexts(format, sheet)); });
  LayOut(path, builder);
}

}  // namespace mj
