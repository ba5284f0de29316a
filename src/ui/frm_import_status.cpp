/*
 * Runs the import of one recipe text file and shows it as it goes. The window is the Progress the
 * import reads: SetPercent moves the bar, and InterruptRequested processes pending events so that
 * a click on Interrupt is seen during the run. Run must be called once after construction, and the
 * Details, Import More and Close buttons are enabled only after it returns. Closing removes the
 * run's temporary files, closes the report and tells the shell the cookbook's recipe count.
 * ImportRecipes wires the import command to these windows, and to frmFileMerge when a cookbook is
 * imported.
 */
#include "ui/frm_import_status.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/context.h"
#include "platform/shell.h"
#include "transfer/import_commands.h"
#include "transfer/import_report.h"
#include "ui/child_window.h"
#include "ui/frm_conversion_report.h"
#include "ui/frm_file_merge.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmImportStatus";

}  // namespace

frmImportStatus::frmImportStatus(Context& ctx, const std::string& source, PrintEngine* printEngine,
                                 QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      printEngine_(printEngine) {
  setWindowTitle("Import Conversion Status");
  // run_ is seeded with the source, the open cookbook as target and the duplicate check; Run later
  // replaces the whole of run_ with the import's result.
  run_.source = source;
  run_.target = ctx_.state.cookbook.paths.qkf;
  run_.dupeCheck = ImportDupeCheck(ctx_.state.settings);

  auto* grid = new QGridLayout;
  grid->addWidget(AddLabel(this, "lblFrom", "From:"), 0, 0);
  grid->addWidget(AddLabel(this, "lblFromPath", FromPath(source)), 0, 1);
  grid->addWidget(AddLabel(this, "lblTo", "To:"), 1, 0);
  grid->addWidget(AddLabel(this, "lblToPath", FromPath(run_.target)), 1, 1);
  grid->addWidget(AddLabel(this, "lblPassedCaption", "#passed:"), 2, 0);
  grid->addWidget(lblPassed_ = AddLabel(this, "lblPassed", "0"), 2, 1);
  grid->addWidget(AddLabel(this, "lblFailedCaption", "#failed:"), 3, 0);
  grid->addWidget(lblFailed_ = AddLabel(this, "lblFailed", "0"), 3, 1);
  // The duplicates line starts from empty counters and is shown only when the duplicate check is
  // on.
  lblDuplicates_ = AddLabel(this, "lblDuplicates", FromCore(DuplicatesText({})));
  lblDuplicates_->setVisible(run_.dupeCheck);
  grid->addWidget(lblDuplicates_, 4, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  prgImport_ = new QProgressBar(this);
  prgImport_->setObjectName("prgImport");
  prgImport_->setRange(0, 100);
  prgImport_->setValue(0);

  cmdInterrupt_ = AddButton(this, "cmdInterrupt", "&Interrupt");
  QPushButton* details = AddButton(this, "cmdDetails", "&Details...");
  QPushButton* more = AddButton(this, "cmdImportMore", "Import &More...");
  QPushButton* close = AddButton(this, "cmdClose", "&Close");
  // These three buttons stay disabled for the whole run and are enabled only by Run.
  afterRun_ = {details, more, close};
  for (QPushButton* button : afterRun_) button->setEnabled(false);
  // The click only sets a flag; the import sees it the next time it calls InterruptRequested.
  connect(cmdInterrupt_, &QPushButton::clicked, this, [this] { interrupt_ = true; });
  connect(details, &QPushButton::clicked, this, &frmImportStatus::OpenReport);
  // The window closes before the signal, so ImportRecipes starts the next import only once this
  // one is gone.
  connect(more, &QPushButton::clicked, this, [this] {
    CloseChildWindow(this);
    emit importMoreRequested();
  });
  connect(close, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {cmdInterrupt_, details, more, close}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(prgImport_);
  layout->addLayout(buttons);
}

const ImportRun& frmImportStatus::Run() {
  // The callback updates the counters while the run is going; the final counters are shown again
  // after it.
  run_ = ImportTextFile(ctx_, run_.source, *this,
                        [this](const ImportCounters& counters) { ShowCounters(counters); });
  ShowCounters(run_.counters);
  prgImport_->setValue(100);
  cmdInterrupt_->setEnabled(false);
  for (QPushButton* button : afterRun_) button->setEnabled(true);
  return run_;
}

// The status text is ignored; the counters and the bar show the progress.
void frmImportStatus::SetStatus(const std::string& /*text*/) {}

// Values are held to the bar's range. For example, 130 shows as 100 and -5 as 0.
void frmImportStatus::SetPercent(int percent) {
  prgImport_->setValue(std::clamp(percent, 0, 100));
}

bool frmImportStatus::InterruptRequested() {
  // The import runs inside Run without returning to the event loop. Without this call, the
  // Interrupt click would never be delivered.
  QCoreApplication::processEvents();
  return interrupt_;
}

void frmImportStatus::ShowCounters(const ImportCounters& counters) {
  lblPassed_->setText(QString::number(counters.passed));
  lblFailed_->setText(QString::number(counters.failed));
  lblDuplicates_->setText(FromCore(DuplicatesText(counters)));
}

void frmImportStatus::OpenReport() {
  // Only one report is kept; a second Details click focuses it.
  if (report_) {
    report_->setFocus();
    return;
  }
  report_ = new frmConversionReport(ctx_, run_, printEngine_);
  emit childWindowRequested(report_);
}

// The run's temporary files go with the window; the recipe lists show what
// arrived.
void frmImportStatus::closeEvent(QCloseEvent* event) {
  // Files are removed only when the run started.
  if (run_.started) RemoveImportFiles(run_.files);
  if (report_) CloseChildWindow(report_);
  ctx_.shell.ShowRecipeCount(ctx_.state.cookbook.NumRecipe);
  ctx_.shell.CookbookOpened();
  event->accept();
}

// Every lambda holds the shared ImportWindows, so it, and lastFolder with it, lives as long as any
// of these connections or the front end.
void ImportRecipes(const std::shared_ptr<ImportWindows>& windows) {
  Context& ctx = windows->ctx;
  ImportFrontEnd frontEnd;
  // Each text file gets its own status window. Its result is the run_ of that window, returned by
  // reference.
  frontEnd.importText = [windows](const std::string& path) {
    auto* status = new frmImportStatus(windows->ctx, path, windows->printEngine);
    QObject::connect(status, &frmImportStatus::childWindowRequested, status,
                     [windows](QWidget* window) { windows->openChild(window); });
    QObject::connect(status, &frmImportStatus::importMoreRequested, status,
                     [windows] { QTimer::singleShot(0, [windows] { ImportRecipes(windows); }); });
    windows->openChild(status);
    return status->Run();
  };
  // A cookbook import opens the recipe selection and returns at once; the transfer runs from that
  // window.
  frontEnd.selectRecipes = [windows](const TransferJob& job) {
    auto* selection = new frmFileMerge(windows->ctx, job);
    QObject::connect(selection, &frmFileMerge::childWindowRequested, selection,
                     [windows](QWidget* window) { windows->openChild(window); });
    windows->openChild(selection);
  };
  ImportClick2(ctx, frontEnd, windows->lastFolder);
}

}  // namespace mj
