/*
 * Lets the user choose the layout recipes print in and its options, then runs a RecipePrintJob
 * handed in by the opening window. One radio button is built per format from RecipePrintFormats,
 * and the standard one is checked. Whenever the format or print-to-file changes, showFormat
 * enables only the options that layout uses. On OK, print reads the options, beginOutput opens the
 * print file or chooses a printer as printer_ says, the job runs, and the window closes itself.
 * PrintStandardToFile skips the window and runs the job with default-constructed options.
 */
#include "ui/frm_print_format.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "print/print_engine.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/wrapping_label.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmPrintFormat";
// The standard page's format code, matched against the codes that RecipePrintFormats gives.
constexpr const char* kStandardFormat = "std";
constexpr const char* kCardNote =
    "NOTE:  All index card options require 8.5 x 11 inch sheets of paper/card stock.  Do not "
    "feed index card sized sheets into your printer.";
// The note wraps to lines no narrower than this many characters.
constexpr int kNoteChars = 40;

// "opt" and the format code without its dots: "optStd", "opt3x5", "opt425x55".
QString FormatOptionName(std::string_view code) {
  QString name = QLatin1String("opt") + FromCore(code).remove(QLatin1Char('.'));
  // For a code that starts with a digit, upper-casing index 3 leaves it unchanged: "3x5" stays
  // "opt3x5".
  name[3] = name[3].toUpper();
  return name;
}

template <typename Button>
Button* AddChoice(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new Button(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

frmPrintFormat::frmPrintFormat(Context& ctx, PrintEngine& engine, RecipePrintJob print,
                               PrinterChoice printer, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      engine_(engine),
      print_(std::move(print)),
      printer_(printer) {
  setWindowTitle("Select Recipe Print Format");

  auto* lblNote = new WrappingLabel(kCardNote, kNoteChars, this);
  lblNote->setObjectName("lblNote");
  lblStatus_ = AddLabel(this, "lblStatus", QString());
  QPushButton* cmdOK = AddButton(this, "cmdOK", "&OK");
  cmdOK->setDefault(true);
  QPushButton* cmdCancel = AddButton(this, "cmdCancel", "&Cancel");

  auto* choices = new QVBoxLayout;
  choices->addWidget(optionsFrame());
  choices->addWidget(marginsFrame());
  choices->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(formatFrame());
  top->addLayout(choices);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblStatus_, 1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(lblNote);
  layout->addLayout(buttons);

  connect(cmdOK, &QPushButton::clicked, this, &frmPrintFormat::print);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  // Must come after the three frame calls. Checking the option fires toggled into showFormat,
  // which reads the check boxes and margin options built above.
  for (const auto& [option, code] : formats_)
    if (code == kStandardFormat) option->setChecked(true);
  // Run again so the enabled options match even when no code equals "std" and nothing is checked.
  showFormat();
}

QWidget* frmPrintFormat::formatFrame() {
  auto* frame = new QGroupBox(this);
  frame->setObjectName("fraFormat");
  auto* layout = new QVBoxLayout(frame);
  for (const RecipePrintFormat& format : RecipePrintFormats()) {
    auto* option = new QRadioButton(FromCore(format.label), frame);
    option->setObjectName(FormatOptionName(format.code));
    layout->addWidget(option);
    // formats_ pairs each button with its code, in the order RecipePrintFormats returns them.
    formats_.emplace_back(option, std::string(format.code));
    // toggled fires for the option turned off and for the one turned on, so showFormat runs twice
    // per change; both runs read the same final state.
    connect(option, &QRadioButton::toggled, this, &frmPrintFormat::showFormat);
  }
  return frame;
}

QWidget* frmPrintFormat::optionsFrame() {
  auto* frame = new QGroupBox(this);
  frame->setObjectName("fraOptions");
  auto* layout = new QVBoxLayout(frame);
  chkOnePerPage_ = AddChoice<QCheckBox>(frame, "chkOnePerPage", "one recipe per page");
  chkImages_ = AddChoice<QCheckBox>(frame, "chkImages", "print image if available");
  chkPrintToFile_ = AddChoice<QCheckBox>(frame, "chkPrintToFile", "print to file");
  for (QCheckBox* box : {chkOnePerPage_, chkImages_, chkPrintToFile_}) layout->addWidget(box);
  // Chosen before this window, print-to-file is not asked again.
  chkPrintToFile_->setVisible(!engine_.PrintToFile());
  // Ticking the box changes whether images can be chosen.
  connect(chkPrintToFile_, &QCheckBox::toggled, this, &frmPrintFormat::showFormat);
  return frame;
}

QWidget* frmPrintFormat::marginsFrame() {
  auto* frame = new QGroupBox(this);
  frame->setObjectName("fraMargins");
  auto* layout = new QVBoxLayout(frame);
  optMJTDefaults_ = AddChoice<QRadioButton>(frame, "optMJTDefaults", "use MJT defaults");
  optPrintSetupMargins_ =
      AddChoice<QRadioButton>(frame, "optPrintSetupMargins", "use Print Setup margins");
  layout->addWidget(optMJTDefaults_);
  layout->addWidget(optPrintSetupMargins_);
  // The program's own card margins are the starting choice; chosenOptions turns this into
  // cardMargins.
  optMJTDefaults_->setChecked(true);
  return frame;
}

// The page options belong to the standard layout (a picture only on the
// printer); the margin choice to the cards.
void frmPrintFormat::showFormat() {
  const bool standard = chosenOptions().format == kStandardFormat;
  // With format "std" and the box ticked, one-per-page stays enabled and images are disabled.
  const bool toFile = engine_.PrintToFile() || chkPrintToFile_->isChecked();
  chkOnePerPage_->setEnabled(standard);
  chkImages_->setEnabled(standard && !toFile);
  optMJTDefaults_->setEnabled(!standard);
  optPrintSetupMargins_->setEnabled(!standard);
}

RecipePrintOptions frmPrintFormat::chosenOptions() const {
  RecipePrintOptions options;
  for (const auto& [option, code] : formats_)
    if (option->isChecked()) options.format = code;
  // A disabled box counts as unchecked, so a tick left over from the standard layout does not
  // carry into a card format. With no format checked, format keeps the value RecipePrintOptions
  // starts with.
  options.onePerPage = chkOnePerPage_->isEnabled() && chkOnePerPage_->isChecked();
  options.images = chkImages_->isEnabled() && chkImages_->isChecked();
  // Set for every format, although the radios are enabled only for cards.
  options.cardMargins = optMJTDefaults_->isChecked();
  return options;
}

// The print file when printing to a file (chosen here or before), else the
// printer unless the opening window chose it.
bool frmPrintFormat::beginOutput() {
  const std::string& cookbook = ctx_.state.cookbook.paths.qkf;
  // Order matters. A ticked box opens the file even when the printer was already chosen. After
  // that, kMade needs nothing more, and only then do the engine's own print-to-file setting or the
  // printer dialog decide.
  if (chkPrintToFile_->isChecked()) return engine_.OpenPrintFile(cookbook);
  if (printer_ == PrinterChoice::kMade) return true;
  if (engine_.PrintToFile()) return engine_.OpenPrintFile(cookbook);
  return engine_.ChoosePrinter();
}

void frmPrintFormat::print() {
  const RecipePrintOptions options = chosenOptions();
  // When output fails to begin, nothing prints and the window stays open.
  if (!beginOutput()) return;
  // The job runs with the window's events going on; it keeps what it needs
  // should the window be closed meanwhile.
  const RecipePrintJob job = print_;
  // The QPointer turns null if the window is deleted while the job runs, so both the status
  // callback and the close skip a window that is gone.
  const QPointer<frmPrintFormat> self(this);
  job(options, [self](const std::string& text) {
    if (self) self->showStatus(text);
  });
  if (self) CloseChildWindow(self);
}

void frmPrintFormat::showStatus(const std::string& text) {
  lblStatus_->setText(FromCore(text));
  // Forces the draw now so each status line is seen during the job.
  lblStatus_->repaint();
}

bool PrintStandardToFile(Context& ctx, PrintEngine& engine, const RecipePrintJob& print,
                         const PrintStatus& status) {
  // A false result from OpenPrintFile returns before the job runs, so nothing is printed.
  if (!engine.OpenPrintFile(ctx.state.cookbook.paths.qkf)) return false;
  // The job's own bool result is dropped; true from this function means only that the file opened.
  print(RecipePrintOptions{}, status);
  return true;
}

}  // namespace mj
