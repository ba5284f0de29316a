/*
 * Sends report lines to the printer device or to a plain-text print file, with the heading, title,
 * page breaks and tab columns. The engine holds the settings, the UI, the clock and the device,
 * and it has no printer when the device pointer is null. InitPrinterFont sets the font and whether
 * printing is available. StartPage or BeginDocument begins the output, WriteLine routes each line,
 * and CheckPageBreak moves to a new page. EndDocument ends the printer document and closes the
 * progress window. Printer failures arrive as PrintError and become messages here; the first
 * failed file write is kept in printFileError_.
 */
#include "print/print_engine.h"

#include <algorithm>
#include <cerrno>

#include "app/app_state.h"
#include "app/settings.h"
#include "base/date_format.h"
#include "base/file_error.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "print/page_setup.h"

namespace mj {
namespace {

// Tab columns are as wide as an average character of the current font.
constexpr std::string_view kColumnSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

const PrintFont kHeadingFont{"Arial", 7, false, false};

std::string HeadingDate(const DateTime& when) {
  // Hour 0 shows as 12 and 13 as 1; am or pm comes from the 24-hour value, so 0:05 gives "12:05
  // am" and 12:30 gives "12:30 pm".
  const int hour12 = when.hour % 12 == 0 ? 12 : when.hour % 12;
  DateTime clock = when;
  clock.hour = hour12;
  return FormatDate(clock, "d mmm yyyy   hh:mm") + (when.hour < 12 ? " am" : " pm");
}

std::string StartPageAdvice(int number) {
  // Other errors have no advice, and the message then gets no extra break.
  switch (number) {
    case kErrOverflow:
      return "You may want to try increasing your margin settings (use File...Print Setup...).";
    case kErrTypeMismatch:
      return "You may need to change your international settings to recognize [.] as decimal "
             "rather than [,].  You may also need to increase your margin settings (use "
             "File...Print Setup...).";
    case kErrPrinter:
      return "Make sure your printer is online, and check your default printer settings.";
    default:
      return "";
  }
}

}  // namespace

PrintEngine::PrintEngine(Settings& settings, Ui& ui, const Clock& clock, PrintDevice* printer)
    : settings_(settings), ui_(ui), clock_(clock), printer_(printer) {}

PrintEngine::~PrintEngine() {
  // A print file still open when the engine goes away is closed.
  if (printFile_ != nullptr) std::fclose(printFile_);
}

void PrintEngine::InitPrinterFont() {
  // Printing stays off unless every step below succeeds, which also covers the case of no printer.
  available_ = false;
  if (printer_ == nullptr) return;
  try {
    const PrintFont saved = SavedPrintFont(settings_);
    PrintFont font = printer_->Font();
    const std::vector<std::string> fonts = printer_->Fonts();
    // With no fonts listed the printer's own font name stays, but the saved size and flags are
    // still applied.
    if (fonts.empty()) {
      ui_.Message("No fonts found for printer.");
    } else if (!saved.name.empty()) {
      // The saved name is used only if the printer lists it exactly; otherwise the printer's
      // default name stays, and is named in the message.
      if (std::find(fonts.begin(), fonts.end(), saved.name) != fonts.end())
        font.name = saved.name;
      else
        ui_.Message("Could not find font selected in Print Setup. Using default... " +
                    std::string(kBreak) + font.name);
    }
    // A saved size of 0 means unset and keeps the printer's own size.
    if (saved.size > 0) font.size = saved.size;
    font.bold = saved.bold;
    font.italic = saved.italic;
    printer_->SetFont(font);
    chosenFont_ = font;
    available_ = true;
  } catch (const PrintError& e) {
    // The invalid property error comes from SavedPrintFont's size check; anything else gets the
    // driver advice.
    const std::string advice =
        e.number() == kErrInvalidProperty
            ? "Check your font setting (FontName, FontSize, FontBold, FontItalic) in mjt.ini."
            : "Check to make sure you have a default printer driver installed, even if it is "
              "just the Generic/Text printer driver. ";
    ui_.Message("VB Error " + std::to_string(e.number()) + " initializing printer.  " + advice +
                "  Continuing without Print capability.");
  }
}

void PrintEngine::ApplyCurrentFont() {
  if (printer_ != nullptr) printer_->SetFont(chosenFont_);
}

std::string PrintEngine::OrientationText() const {
  // Without a printer the orientation reads as Portrait.
  const bool wide = printer_ != nullptr && printer_->PageWidth() > printer_->PageHeight();
  return wide ? "Landscape" : "Portrait";
}

bool PrintEngine::ChoosePrinter() {
  // Printing to a file needs no printer dialog.
  return printToFile_ || ShowPrinterDialog();
}

bool PrintEngine::ShowPrinterDialog() {
  if (printer_ == nullptr) return false;
  try {
    // Only a chosen printer counts; a cancel returns false with no message.
    return printer_->ShowPrinterDialog("Select Printer and Orientation") == DialogOutcome::kChosen;
  } catch (const PrintError& e) {
    ui_.Message("Error " + std::to_string(e.number()) + " displaying Print Setup dialog.");
    return false;
  }
}

bool PrintEngine::StartPage(const std::string& title) {
  // The step is passed by reference, so the message shows the last step reached, for example L=3b
  // when the usable height is too small.
  std::string step = "1";
  try {
    StartPageSteps(title, step);
    return true;
  } catch (const PrintError& e) {
    const std::string advice = StartPageAdvice(e.number());
    ui_.Message("VB Error " + std::to_string(e.number()) + " during print operation. L=" + step +
                (advice.empty() ? "" : std::string(kBreak) + advice));
    return false;
  }
}

void PrintEngine::StartPageSteps(const std::string& title, std::string& step) {
  if (printer_ == nullptr) throw PrintError(kErrPrinter);
  const PageMargins margins = ReadMargins(settings_, step);
  const std::string heading = HeadingText();
  step = "3b";
  // The usable height must hold lines, or every line would break the page.
  const int usable = printer_->PageHeight() - margins.top - margins.bottom;
  if (usable <= 0) throw PrintError(kErrOverflow);
  printer_->SetOrigin(margins.left, margins.top);
  usableHeight_ = usable;
  step = "4";
  printer_->MoveTo(0, printer_->CurrentY());
  step = "6";
  printer_->MoveTo(0, 0);
  step = "7";
  const bool omitHeading = settings_.IsYes("OmitMJTHeader");
  // The number of lines left depends on whether the heading line is printed.
  linesLeft_ = omitHeading ? kLinesPerPageWithoutHeading : kLinesPerPage;
  if (omitHeading) {
    WriteLine("");
  } else {
    WriteLine("");
    step = "7a";
    // The heading uses the fixed small font; the chosen font is put back right after.
    printer_->SetFont(kHeadingFont);
    step = "12";
    WriteLine(heading);
    step = "13";
    ApplyCurrentFont();
  }
  step = "14";
  // Recipe titles skip the blank-title-blank block.
  if (title != "RECIPE:" && title != "RECIPES:") {
    WriteLine("");
    step = "15";
    WriteLine(title);
    WriteLine("");
    step = "16";
  }
}

std::string PrintEngine::HeadingText() const {
  return "MARJOLET" + std::string(13, ' ') + HeadingDate(clock_.Now()) + "   printed by Marjolet " +
         std::string(kVersionText) + ", the home cook's recipe manager";
}

bool PrintEngine::BeginDocument(const std::string& title) {
  // The file has no pages or margins: just the title and one blank line.
  if (!printToFile_) return StartPage(title);
  WriteLine(title);
  WriteLine("");
  return true;
}

void PrintEngine::WriteLine(const std::string& text) {
  WriteLine(PrintLine{{0, text}});
}

void PrintEngine::WriteLine(const PrintLine& line) {
  // With neither a file nor a printer the line is dropped.
  if (printToFile_)
    WriteToFile(line);
  else if (printer_ != nullptr)
    PrintOnPrinter(line);
}

// The sample is measured once per font: shaping it for every piece of every
// line was most of a long report's time.
int PrintEngine::ColumnX(int column) const {
  // The width is measured again only when the font changes. For example, a sample 2600 twips wide
  // over 52 characters makes each column 50 twips wide, so column 36 starts at 1750.
  const PrintFont font = printer_->Font();
  if (!columnSample_ || columnSample_->font != font)
    columnSample_ = ColumnSample{font, printer_->TextWidth(std::string(kColumnSample))};
  return (column - 1) * columnSample_->width / static_cast<int>(kColumnSample.size());
}

void PrintEngine::PrintOnPrinter(const PrintLine& line) {
  const int y = printer_->CurrentY();
  for (const LinePiece& piece : line) {
    const int x = printer_->CurrentX();
    if (piece.column > 0) {
      int at = ColumnX(piece.column);
      // When text already runs past the column, the piece starts one space width after it instead.
      if (at < x) at = x + printer_->TextWidth(" ");
      printer_->MoveTo(at, y);
    }
    if (!piece.text.empty()) printer_->Print(piece.text);
  }
  // The next line starts one text height lower, back at x 0.
  printer_->MoveTo(0, y + printer_->TextHeight());
}

void PrintEngine::WriteToFile(const PrintLine& line) {
  if (printFile_ == nullptr) return;
  // Each line ends in CRLF whatever the platform.
  const std::string text = FixedWidthText(line) + "\r\n";
  // Only the first failed write's error number is kept; later failures leave it as it is.
  if (std::fwrite(text.data(), 1, text.size(), printFile_) != text.size() && printFileError_ == 0)
    printFileError_ = ErrorNumberFromErrno(errno);
}

void PrintEngine::CheckPageBreak() {
  // Pages break only on the printer, once the current Y reaches the usable height set by
  // StartPage.
  if (!printToFile_ && printer_ != nullptr && printer_->CurrentY() >= usableHeight_) PageBreak();
}

void PrintEngine::PageBreak() {
  printer_->NewPage();
  printer_->MoveTo(0, 0);
  // With OmitPageNo the page gets no "Page n" line and keeps that line's room.
  if (settings_.IsYes("OmitPageNo")) {
    linesLeft_ = kLinesAfterPageBreakWithoutNumber;
    return;
  }
  WriteLine("Page " + std::to_string(printer_->Page()));
  WriteLine("");
  linesLeft_ = kLinesAfterPageBreak;
}

bool PrintEngine::EndDocument() {
  bool sent = true;
  if (printer_ != nullptr) {
    try {
      printer_->EndDoc();
    } catch (const PrintError& e) {
      // A file error is a PDF the disk could not take; the printer is fine.
      const bool fileError = e.number() >= kErrBadFileName && e.number() <= kErrPathNotFound;
      ui_.Message("Error " + std::to_string(e.number()) + " trying to print." +
                  std::string(kBreak) +
                  (fileError ? "The file could not be written whole, so none was kept."
                             : "Make sure your printer is connected and turned on."));
      sent = false;
    }
  }
  // The progress window is closed whether or not EndDoc threw.
  printing_.reset();
  return sent;
}

void PrintEngine::ShowPrintingWindow() {
  printing_ = ui_.StartProgress("Printing...", "Printing...", false);
}

std::string FixedWidthText(const PrintLine& line) {
  std::string out;
  for (const LinePiece& piece : line) {
    if (piece.column > 0) {
      // Columns are 1-based, so column 5 pads to four characters. If the text already reaches the
      // column, one space separates the pieces; "abc" followed by a piece at column 3 gives "abc "
      // and then that piece.
      const std::size_t at = static_cast<std::size_t>(piece.column - 1);
      if (out.size() <= at)
        out.resize(at, ' ');
      else
        out += ' ';
    }
    out += piece.text;
  }
  return out;
}

PrintLine PiecesAtTabs(const std::string& text, const std::vector<int>& tabColumns) {
  PrintLine line;
  std::size_t tab = 0;
  for (std::string& piece : Split(text, '\t')) {
    // The first piece always gets column 0, and later pieces take the tab columns in order. Pieces
    // beyond the list get 0 and join on directly, so "a\tb\tc" with {20} gives a, b at column 20,
    // then c.
    const int column = line.empty() || tab >= tabColumns.size() ? 0 : tabColumns[tab++];
    line.push_back({column, std::move(piece)});
  }
  return line;
}

}  // namespace mj
