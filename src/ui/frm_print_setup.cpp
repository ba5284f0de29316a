/*
 * Edits the page setup: the printer, the margins with their unit, the orientation and the print
 * font. Printer and orientation changes go to the engine and its printer device at once, each
 * followed by EndDocument and a redraw of the printer name and orientation. Margins and font stay
 * in the fields and in font_ until Save passes them to SavePageSetup. fontChanged_ marks a font
 * chosen but not yet saved; closeEvent hands it to MayCloseWithChanges along with a Save callback.
 * The font dialog is a FontChooser, QFontDialog by default, so a different chooser can be passed
 * in.
 */
#include "ui/frm_print_setup.h"

#include <QCloseEvent>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "app/unsaved_changes.h"
#include "print/page_setup.h"
#include "print/print_engine.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_print_device.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

// The sample of the font stands at most 1455 twips high.
constexpr int kSampleTwips = 1455;

// A cancelled dialog gives nullopt, so ChooseFont keeps the old font. Only family, point size,
// bold and italic carry over into the PrintFont.
std::optional<PrintFont> FontDialog(const PrintFont& current, QWidget* parent) {
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, ToQFont(current), parent);
  if (!chosen) return std::nullopt;
  return PrintFont{ToCore(font.family()), font.pointSizeF(), font.bold(), font.italic()};
}

QLineEdit* AddMargin(QFormLayout* form, const char* name, const char* caption,
                     const std::string& value) {
  // Each margin is shown as the stored settings text, without parsing.
  auto* field = new QLineEdit(FromCore(value));
  field->setObjectName(name);
  form->addRow(caption, field);
  return field;
}

QRadioButton* AddOption(QLayout* layout, const char* name, const char* caption) {
  // Created without a parent; the widget that owns the layout takes the button over when the
  // layout is installed.
  auto* option = new QRadioButton(caption);
  option->setObjectName(name);
  layout->addWidget(option);
  return option;
}

}  // namespace

frmPrintSetup::frmPrintSetup(Context& ctx, PrintEngine& engine, FontChooser chooseFont,
                             QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      engine_(engine),
      printer_(*engine.Printer()),
      chooseFont_(chooseFont ? std::move(chooseFont) : FontDialog),
      font_(engine.ChosenFont()) {
  setObjectName("frmPrintSetup");
  setWindowTitle("Print Setup");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PrinterFrame());
  auto* middle = new QHBoxLayout;
  middle->addWidget(MarginsFrame());
  middle->addWidget(OrientationFrame());
  layout->addLayout(middle);
  layout->addWidget(FontFrame());

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* cmdSave = AddButton(this, "cmdSave", "&Save");
  cmdCancel_ = AddButton(this, "cmdCancel", "&Cancel");
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdCancel_);
  layout->addLayout(buttons);
  // Save's result is dropped here; a failed save leaves the window as it was.
  connect(cmdSave, &QPushButton::clicked, this, [this] { Save(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  ShowPrinter();
  ShowFontSample();
}

QWidget* frmPrintSetup::PrinterFrame() {
  auto* frame = new QGroupBox("Printer");
  frame->setObjectName("fraPrinter");
  auto* layout = new QHBoxLayout(frame);
  lblPrinterName_ = new QLabel;
  lblPrinterName_->setObjectName("lblPrinterName");
  layout->addWidget(lblPrinterName_, 1);
  QPushButton* cmdPrinter = AddButton(frame, "cmdPrinter", "&Printer...");
  // Beside the printer: a PDF file in its place.
  QPushButton* cmdPrintToPdf = AddButton(frame, "cmdPrintToPdf", "Print to P&DF...");
  layout->addWidget(cmdPrinter);
  layout->addWidget(cmdPrintToPdf);
  connect(cmdPrinter, &QPushButton::clicked, this, &frmPrintSetup::ChoosePrinter);
  connect(cmdPrintToPdf, &QPushButton::clicked, this, &frmPrintSetup::ChoosePdf);
  return frame;
}

QWidget* frmPrintSetup::MarginsFrame() {
  auto* frame = new QGroupBox("Margins");
  frame->setObjectName("fraMargins");
  auto* layout = new QHBoxLayout(frame);
  auto* form = new QFormLayout;
  const Settings& settings = ctx_.state.settings;
  std::string unit = settings.Get("MarginUnit");
  std::string values[] = {settings.Get("LeftMargin"), settings.Get("TopMargin"),
                          settings.Get("BottomMargin")};
  // The margins the engine would print with.
  if (unit != "cm" && unit != "in") {
    // Any unit other than "cm" or "in" resets all three margins to 2 cm, whatever values were
    // stored.
    unit = "cm";
    for (std::string& value : values) value = "2";
  }
  txtLeftMargin_ = AddMargin(form, "txtLeftMargin", "Left", values[0]);
  txtTopMargin_ = AddMargin(form, "txtTopMargin", "Top", values[1]);
  txtBottomMargin_ = AddMargin(form, "txtBottomMargin", "Bottom", values[2]);
  layout->addLayout(form);
  auto* units = new QVBoxLayout;
  optCm_ = AddOption(units, "optCm", "cm");
  optIn_ = AddOption(units, "optIn", "in");
  (unit == "in" ? optIn_ : optCm_)->setChecked(true);
  layout->addLayout(units);
  return frame;
}

QWidget* frmPrintSetup::OrientationFrame() {
  auto* frame = new QGroupBox("Orientation");
  frame->setObjectName("fraOrientation");
  auto* layout = new QVBoxLayout(frame);
  optPortrait_ = AddOption(layout, "optPortrait", "Portrait");
  optLandscape_ = AddOption(layout, "optLandscape", "Landscape");
  // clicked, not toggled: the setChecked calls in ShowPrinter then do not reach SetOrientation.
  connect(optPortrait_, &QRadioButton::clicked, this,
          [this] { SetOrientation(PageOrientation::kPortrait); });
  connect(optLandscape_, &QRadioButton::clicked, this,
          [this] { SetOrientation(PageOrientation::kLandscape); });
  return frame;
}

QWidget* frmPrintSetup::FontFrame() {
  auto* frame = new QGroupBox("Font");
  frame->setObjectName("fraFont");
  auto* layout = new QVBoxLayout(frame);
  lblFontSample_ = new QLabel;
  lblFontSample_->setObjectName("lblFontSample");
  lblFontSample_->setAlignment(Qt::AlignCenter);
  // Twips to pixels. With an inch of 1440 twips at 96 dpi this gives 1455 × 96 / 1440 = 97 pixels
  // after integer division.
  lblFontSample_->setMaximumHeight(kSampleTwips * logicalDpiY() / kTwipsPerInch);
  layout->addWidget(lblFontSample_);
  QPushButton* cmdFont = AddButton(frame, "cmdFont", "&Font...");
  layout->addWidget(cmdFont, 0, Qt::AlignRight);
  connect(cmdFont, &QPushButton::clicked, this, &frmPrintSetup::ChooseFont);
  return frame;
}

void frmPrintSetup::ShowPrinter() {
  lblPrinterName_->setText(FromCore(printer_.DeviceName()));
  // The radios show the orientation the engine reports, read back from its text.
  const bool landscape = engine_.OrientationText() == "Landscape";
  (landscape ? optLandscape_ : optPortrait_)->setChecked(true);
}

void frmPrintSetup::ShowFontSample() {
  lblFontSample_->setText(FromCore(PlainNumber(font_.size) + "   " + font_.name));
  lblFontSample_->setFont(ToQFont(font_));
}

void frmPrintSetup::ChoosePrinter() {
  engine_.ShowPrinterDialog();
  // The document is ended after any printer dialog, whatever the dialog's outcome, because its
  // result is not checked.
  engine_.EndDocument();
  ShowPrinter();
}

void frmPrintSetup::ChoosePdf() {
  // Only a chosen PDF file redraws; a false result leaves everything as shown.
  if (engine_.ChoosePdfFile(ctx_.state.cookbook.paths.qkf)) ShowPrinter();
}

void frmPrintSetup::SetOrientation(PageOrientation orientation) {
  printer_.SetOrientation(orientation);
  // Ends the engine's current document after the orientation changes, as a printer change does.
  engine_.EndDocument();
  ShowPrinter();
}

void frmPrintSetup::ChooseFont() {
  const std::optional<PrintFont> chosen = chooseFont_(font_, this);
  if (!chosen) return;
  font_ = *chosen;
  // Marks the font as unsaved for closeEvent; a successful Save clears the mark.
  fontChanged_ = true;
  ShowFontSample();
}

bool frmPrintSetup::Save() {
  // Margins go as the typed text, and the unit follows the inch radio: "in" when it is checked,
  // otherwise "cm".
  const PageSetupEntry entry{ToCore(txtLeftMargin_->text()), ToCore(txtTopMargin_->text()),
                             ToCore(txtBottomMargin_->text()), optIn_->isChecked() ? "in" : "cm",
                             font_};
  // On failure, fontChanged_ stays set and Cancel keeps its caption.
  if (!SavePageSetup(ctx_.state, engine_, entry, ctx_.ui)) return false;
  fontChanged_ = false;
  cmdCancel_->setText("&Close");
  engine_.EndDocument();
  return true;
}

void frmPrintSetup::closeEvent(QCloseEvent* event) {
  // The Save lambda lets MayCloseWithChanges save on the way out; its result decides whether the
  // close is accepted or ignored.
  if (MayCloseWithChanges(fontChanged_, ctx_.ui, [this] { return Save(); }))
    event->accept();
  else
    event->ignore();
}

}  // namespace mj
