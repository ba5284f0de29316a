#pragma once
// The one way every printed output leaves the program: page setup, page
// starts with the heading line, lines, page breaks with their numbers, the
// end of the document, and the same lines sent to a text file instead.
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/print_device.h"

namespace mj {

class Settings;
class Ui;
class Clock;
class Progress;

// One piece of a printed line: its text from a character column (1 is the
// left margin; 0 continues right after the piece before).
struct LinePiece {
  int column = 0;
  std::string text;
};
using PrintLine = std::vector<LinePiece>;

// The lines-left counter of line-counting callers.
inline constexpr int kLinesPerPage = 64;
inline constexpr int kLinesPerPageWithoutHeading = 66;
inline constexpr int kLinesAfterPageBreak = 56;
inline constexpr int kLinesAfterPageBreakWithoutNumber = 58;

class PrintEngine {
 public:
  // `printer` may be null: a program without a printer still prints to files.
  PrintEngine(Settings& settings, Ui& ui, const Clock& clock, PrintDevice* printer);
  ~PrintEngine();
  PrintEngine(const PrintEngine&) = delete;
  PrintEngine& operator=(const PrintEngine&) = delete;

  // Applies the saved font to the printer, at start-up and after the font is
  // changed. A printer that cannot be set up becomes unavailable.
  void InitPrinterFont();
  bool PrinterAvailable() const { return available_; }
  PrintDevice* Printer() { return printer_; }

  // The font chosen in the page setup, and copying it to the printer (after
  // a heading line in a small font, or a bold line).
  const PrintFont& ChosenFont() const { return chosenFont_; }
  void SetChosenFont(const PrintFont& font) { chosenFont_ = font; }
  void ApplyCurrentFont();

  bool PrintToFile() const { return printToFile_; }
  void SetPrintToFile(bool on) { printToFile_ = on; }

  // "Landscape" when the printer's page is wider than high, else "Portrait".
  std::string OrientationText() const;

  // The printer choice before printing: true when the command goes on (also
  // at once while printing to a file); false after a cancel or a failure.
  bool ChoosePrinter();
  // The printer dialog itself; false after a cancel or a failure.
  bool ShowPrinterDialog();
  // Asks for a PDF file and makes the printer write to it; false when the
  // dialog was cancelled.
  bool ChoosePdfFile(const std::string& cookbookPath);

  // Starts a document or a page with the heading line and the title. False
  // after the failure message.
  bool StartPage(const std::string& title);
  // A report's beginning: the page start on the printer; the title line and
  // a blank line in a print file.
  bool BeginDocument(const std::string& title);
  void WriteLine(const std::string& text);
  void WriteLine(const PrintLine& line);
  // Breaks the page when the last line reached the end of the usable height
  // (never in a print file).
  void CheckPageBreak();
  void PageBreak();
  // Sends the document and closes the "Printing..." window; false after
  // the failure message.
  bool EndDocument();
  // The "Printing..." window, open until the document ends.
  void ShowPrintingWindow();

  int LinesLeft() const { return linesLeft_; }
  void SetLinesLeft(int lines) { linesLeft_ = lines; }
  int UsablePageHeight() const { return usableHeight_; }

  // Asks for the print file and opens it (the folder of the last one, or of
  // the cookbook); a name that is one of the cookbook's files, or one that
  // `acceptable` refuses (after its message), is asked for again. False
  // after a cancel or the failure message.
  bool OpenPrintFile(const std::string& cookbookPath,
                     const std::function<bool(const std::string&)>& acceptable = {});
  // Opens the print file at a known path and turns print-to-file on.
  bool OpenPrintFileAt(const std::string& path);
  // Closes the print file, turns print-to-file off and reports the path;
  // false when the file could not be written whole (after the message).
  bool FinishPrintFile();
  const std::string& PrintFilePath() const { return printFilePath_; }

 private:
  void StartPageSteps(const std::string& title, std::string& step);
  void PrintHeading(std::string& step);
  std::string HeadingText() const;
  void PrintOnPrinter(const PrintLine& line);
  void WriteToFile(const PrintLine& line);
  int ColumnX(int column) const;

  Settings& settings_;
  Ui& ui_;
  const Clock& clock_;
  PrintDevice* printer_;
  bool available_ = false;
  PrintFont chosenFont_;
  bool printToFile_ = false;
  std::FILE* printFile_ = nullptr;
  int printFileError_ = 0;
  std::string printFilePath_;
  std::string lastPrintFile_;
  std::string lastPdfFile_;
  int usableHeight_ = 0;
  int linesLeft_ = kLinesPerPage;
  std::unique_ptr<Progress> printing_;
  struct ColumnSample {
    PrintFont font;
    int width = 0;  // twips
  };
  mutable std::optional<ColumnSample> columnSample_;
};

// A line laid out in fixed-width characters: each piece padded to its
// column (one blank before a piece whose column the text has passed).
std::string FixedWidthText(const PrintLine& line);

// A line whose pieces are separated by tab characters, each piece after a
// tab starting at the next of `tabColumns`.
PrintLine PiecesAtTabs(const std::string& text, const std::vector<int>& tabColumns);

}  // namespace mj
