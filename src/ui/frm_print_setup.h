#pragma once
// The page setup window ("Print Setup"): printer, margins and their unit,
// orientation and the printer font. Margins and font are kept until Save.
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/print_device.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mj {

struct Context;
class PrintEngine;

class frmPrintSetup : public QWidget {
  Q_OBJECT

 public:
  // The font dialog: the chosen font, or nullopt when it was cancelled.
  using FontChooser = std::function<std::optional<PrintFont>(const PrintFont&, QWidget*)>;

  // The engine has a printer. Without a chooser the platform's font dialog
  // is used.
  frmPrintSetup(Context& ctx, PrintEngine& engine, FontChooser chooseFont = {},
                QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* PrinterFrame();
  QWidget* MarginsFrame();
  QWidget* OrientationFrame();
  QWidget* FontFrame();
  void ShowPrinter();
  void ShowFontSample();
  void ChoosePrinter();
  void ChoosePdf();
  void SetOrientation(PageOrientation orientation);
  void ChooseFont();
  bool Save();

  Context& ctx_;
  PrintEngine& engine_;
  PrintDevice& printer_;
  FontChooser chooseFont_;
  PrintFont font_;
  bool fontChanged_ = false;
  QLabel* lblPrinterName_ = nullptr;
  QLineEdit* txtLeftMargin_ = nullptr;
  QLineEdit* txtTopMargin_ = nullptr;
  QLineEdit* txtBottomMargin_ = nullptr;
  QRadioButton* optCm_ = nullptr;
  QRadioButton* optIn_ = nullptr;
  QRadioButton* optPortrait_ = nullptr;
  QRadioButton* optLandscape_ = nullptr;
  QLabel* lblFontSample_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace mj
