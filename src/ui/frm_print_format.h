#pragma once
// "Select Recipe Print Format": the layout recipes print in (the standard
// page or one of the index cards) with its options. Its OK begins the
// output, the print file or the printer, and prints.
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "print/recipe_print.h"
#include "ui/open_window_mark.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace mj {

struct Context;
class PrintEngine;

// Prints with the options chosen once the output has begun; false when
// something was left out.
using RecipePrintJob = std::function<bool(const RecipePrintOptions&, const PrintStatus&)>;

// Whether the window still chooses the printer on OK, or the window that
// opened it has chosen it.
enum class PrinterChoice { kOnOK, kMade };

class frmPrintFormat : public QWidget, private OpenWindowMark {
  Q_OBJECT

 public:
  frmPrintFormat(Context& ctx, PrintEngine& engine, RecipePrintJob print, PrinterChoice printer,
                 QWidget* parent = nullptr);

 private:
  QWidget* formatFrame();
  QWidget* optionsFrame();
  QWidget* marginsFrame();
  // The options that make sense for the format chosen.
  void showFormat();
  RecipePrintOptions chosenOptions() const;
  bool beginOutput();
  void print();
  void showStatus(const std::string& text);

  Context& ctx_;
  PrintEngine& engine_;
  RecipePrintJob print_;
  PrinterChoice printer_;
  std::vector<std::pair<QRadioButton*, std::string>> formats_;
  QCheckBox* chkOnePerPage_ = nullptr;
  QCheckBox* chkImages_ = nullptr;
  QCheckBox* chkPrintToFile_ = nullptr;
  QRadioButton* optMJTDefaults_ = nullptr;
  QRadioButton* optPrintSetupMargins_ = nullptr;
  QLabel* lblStatus_ = nullptr;
};

// While print-to-file is on the format window is skipped: the print file is
// asked for and the job prints in the standard layout at once. False when
// the file dialog was cancelled or the file could not be opened.
bool PrintStandardToFile(Context& ctx, PrintEngine& engine, const RecipePrintJob& print,
                         const PrintStatus& status = {});

}  // namespace mj
