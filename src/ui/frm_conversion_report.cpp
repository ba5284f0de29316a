/*
 * Reports the outcome of one ImportRun: the source, failed-recipes and target paths, a summary of
 * the run's counters, and a list of either the failed or the converted recipes. ShowList rebuilds
 * lines_ from StatusListLines whenever the radio choice changes, and Print sends
 * ConversionReportLines built from those same lines_ to the print engine. The Edit buttons and a
 * double-click on the list open the import files in the text editor through
 * OpenImportFileInEditor.
 */
#include "ui/frm_conversion_report.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "app/app_state.h"
#include "app/context.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "transfer/import_report.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmConversionReport";

// A file counts only when it exists and is not empty. On error, file_size returns -1 cast to an
// unsigned value, which is above 0, so the error check is what rules out a missing file.
bool HoldsText(const std::string& path) {
  std::error_code error;
  return std::filesystem::file_size(path, error) > 0 && !error;
}

}  // namespace

frmConversionReport::frmConversionReport(Context& ctx, ImportRun run, PrintEngine* printEngine,
                                         QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      run_(std::move(run)),
      printEngine_(printEngine) {
  setWindowTitle("Recipe Conversion Report");
  // The fixed-width system font is used for both the headings and the list so that their columns
  // line up.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  auto* files = new QGridLayout;
  files->addWidget(AddLabel(this, "lblSource", "Source File:"), 0, 0);
  files->addWidget(AddLabel(this, "lblSourcePath", FromPath(run_.source)), 0, 1);
  QPushButton* editSource = AddButton(this, "cmdEditSource", "&Edit...");
  files->addWidget(editSource, 0, 2);
  files->addWidget(AddLabel(this, "lblFailedFile", "File containing failed recipes:"), 1, 0);
  files->addWidget(AddLabel(this, "lblFailedFilePath", FromPath(run_.files.failedRecipes)), 1, 1);
  QPushButton* editFailed = AddButton(this, "cmdEditFailed", "Edit...");
  files->addWidget(editFailed, 1, 2);
  files->addWidget(AddLabel(this, "lblTarget", "Current MJT Cookbook:"), 2, 0);
  files->addWidget(AddLabel(this, "lblTargetPath", FromPath(run_.target)), 2, 1);
  files->setColumnStretch(1, 1);
  // The failed-file Edit button is enabled only when that file holds some text.
  const bool anyFailed = HoldsText(run_.files.failedRecipes);
  editFailed->setEnabled(anyFailed);
  connect(editSource, &QPushButton::clicked, this,
          [this] { OpenImportFileInEditor(ctx_, run_.source); });
  connect(editFailed, &QPushButton::clicked, this,
          [this] { OpenImportFileInEditor(ctx_, run_.files.failedRecipes); });

  auto* summary = new QVBoxLayout;
  summary->addWidget(AddLabel(this, "lblSummaryCaption", "Conversion Summary:"));
  summary->addWidget(AddLabel(this, "lblSummary", FromCore(ConversionSummary(run_.counters))));
  // The duplicates line is shown only when the run checked for duplicates.
  if (run_.dupeCheck)
    summary->addWidget(AddLabel(this, "lblDuplicates", FromCore(DuplicatesText(run_.counters))));

  auto* choice = new QHBoxLayout;
  choice->addWidget(AddLabel(this, "lblListChoice", "List recipes that:"));
  optFailed_ = new QRadioButton("failed", this);
  optFailed_->setObjectName("optFailed");
  auto* converted = new QRadioButton("converted", this);
  converted->setObjectName("optConverted");
  optFailed_->setChecked(true);
  choice->addWidget(optFailed_);
  choice->addWidget(converted);
  choice->addStretch();
  // toggled fires whenever optFailed_ is checked or unchecked, which covers every switch between
  // the two buttons; ShowList reads the current state itself.
  connect(optFailed_, &QRadioButton::toggled, this, &frmConversionReport::ShowList);

  QString headings;
  // Each heading line is joined with a newline, and trimmed() then drops the trailing one.
  for (const std::string& line : StatusListHeadings()) headings += FromCore(line) + '\n';
  QLabel* heading = AddLabel(this, "lblHeadings", headings.trimmed());
  heading->setFont(fixed);
  lstRecipes_ = new QListWidget(this);
  lstRecipes_->setObjectName("lstRecipes");
  lstRecipes_->setFont(fixed);
  connect(lstRecipes_, &QListWidget::itemDoubleClicked, this, &frmConversionReport::EditListedFile);
  lblCount_ = AddLabel(this, "lblCount", "");
  lblStatus_ = AddLabel(this, "lblStatus", "");

  QPushButton* print = AddButton(this, "cmdPrint", "&Print");
  // Print is enabled only when there is an engine and it reports a printer.
  print->setEnabled(printEngine_ != nullptr && printEngine_->PrinterAvailable());
  connect(print, &QPushButton::clicked, this, &frmConversionReport::Print);
  QPushButton* close = AddButton(this, "cmdClose", "&Close");
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblStatus_, 1);
  buttons->addWidget(print);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(files);
  layout->addLayout(summary);
  layout->addLayout(choice);
  layout->addWidget(lblCount_);
  layout->addWidget(heading);
  layout->addWidget(lstRecipes_, 1);
  layout->addLayout(buttons);
  // ShowList runs last, once the list and the count label exist, and fills in the failed list
  // because that button starts checked.
  ShowList();
}

bool frmConversionReport::FailedListShown() const {
  return optFailed_->isChecked();
}

void frmConversionReport::ShowList() {
  // lines_ is kept so that Print prints exactly what the list shows.
  lines_ = StatusListLines(run_, FailedListShown());
  lstRecipes_->clear();
  for (const std::string& line : lines_) lstRecipes_->addItem(FromCore(line));
  lblCount_->setText(FromCore(ListCountText(static_cast<int>(lines_.size()))));
}

// The failed recipes' text, or the source the converted ones came from.
void frmConversionReport::EditListedFile() {
  // Which item was double-clicked is not used; the file opened depends only on which list is
  // shown.
  OpenImportFileInEditor(ctx_, FailedListShown() ? run_.files.failedRecipes : run_.source);
}

void frmConversionReport::Print() {
  // Nothing is printed when there is no engine or ChoosePrinter returns false.
  if (printEngine_ == nullptr || !printEngine_->ChoosePrinter()) return;
  lblStatus_->setText("Sending list to printer...");
  if (printEngine_->BeginDocument(kConversionReportTitle)) {
    for (const PrintLine& line : ConversionReportLines(run_, FailedListShown(), lines_)) {
      printEngine_->WriteLine(line);
      // A page break is checked after every line, so long lists run over onto new pages.
      printEngine_->CheckPageBreak();
    }
    printEngine_->EndDocument();
  }
  // The status is cleared whether or not BeginDocument succeeded.
  lblStatus_->setText("");
}

}  // namespace mj
