#pragma once
// "Import Conversion Status": the run over one recipe text file as it goes
// (source, target, passed, failed, duplicates, the share read) and, after
// it, the way to its conversion report and to the next import.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui.h"
#include "transfer/import_run.h"
#include "ui/open_window_mark.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace mj {

struct Context;
class PrintEngine;
class frmConversionReport;

class frmImportStatus : public QWidget, private OpenWindowMark, public Progress {
  Q_OBJECT

 public:
  frmImportStatus(Context& ctx, const std::string& source, PrintEngine* printEngine,
                  QWidget* parent = nullptr);

  // Runs the import of the source file with this window as its progress.
  const ImportRun& Run();
  const ImportRun& run() const { return run_; }

  // Progress of the run.
  void SetStatus(const std::string& text) override;
  void SetPercent(int percent) override;
  bool InterruptRequested() override;

 signals:
  void childWindowRequested(QWidget* window);
  // "Import &More...": this window has closed; the import command runs again.
  void importMoreRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowCounters(const ImportCounters& counters);
  void OpenReport();

  Context& ctx_;
  PrintEngine* printEngine_;
  ImportRun run_;
  bool interrupt_ = false;
  QLabel* lblPassed_;
  QLabel* lblFailed_;
  QLabel* lblDuplicates_;
  QProgressBar* prgImport_;
  QPushButton* cmdInterrupt_;
  std::vector<QPushButton*> afterRun_;
  QPointer<frmConversionReport> report_;
};

// File > Import: the import command with a status window for each text
// file and the recipe selection for a cookbook. `lastFolder` keeps the
// folder of the last imported file between commands.
struct ImportWindows {
  Context& ctx;
  std::function<void(QWidget*)> openChild;
  PrintEngine* printEngine = nullptr;
  std::string lastFolder;
};
void ImportRecipes(const std::shared_ptr<ImportWindows>& windows);

}  // namespace mj
