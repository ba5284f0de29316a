/*
 * Implements the Ui calls with Qt dialogs opened over the active window: message boxes, questions,
 * an input box, a progress dialog and a file chooser, each with an object name to find it by. Core
 * text goes through FromCore or MessageText, and paths go through FromPath. Questions and the file
 * chooser show an arrow while a wait cursor is up. The file chooser turns a '|'-separated filter
 * into Qt name filters and returns several files as one string.
 */
#include "ui/qt_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <algorithm>

#include "base/text.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

QString Title(const std::string& title) {
  // An empty title gets the program's fixed caption.
  return title.empty() ? QStringLiteral("Marjolet") : FromCore(title);
}

QMessageBox::Icon QtIcon(Icon icon) {
  switch (icon) {
    case Icon::kInformation:
      return QMessageBox::Information;
    case Icon::kWarning:
      return QMessageBox::Warning;
    case Icon::kQuestion:
      return QMessageBox::Question;
    case Icon::kCritical:
      return QMessageBox::Critical;
    case Icon::kNone:
      break;
  }
  // kNone, and any value outside the enum, gives no icon.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton QtButton(Answer answer) {
  switch (answer) {
    case Answer::kYes:
      return QMessageBox::Yes;
    case Answer::kNo:
      return QMessageBox::No;
    case Answer::kCancel:
      break;
  }
  // kCancel, and anything else, maps to Cancel; these values serve only to pick the default
  // button.
  return QMessageBox::Cancel;
}

// A question asked while the wait cursor is up still shows the arrow over
// its dialog, so the user sees that an answer is wanted.
class ArrowWhileAsking {
 public:
  // Any override cursor counts as waiting. Pushing the arrow onto Qt's cursor stack and popping it
  // afterwards brings back whichever cursor was there before.
  ArrowWhileAsking() : waiting_(QApplication::overrideCursor() != nullptr) {
    if (waiting_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowWhileAsking() {
    if (waiting_) QApplication::restoreOverrideCursor();
  }
  ArrowWhileAsking(const ArrowWhileAsking&) = delete;
  ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

 private:
  bool waiting_;
};

QMessageBox::StandardButton ShowBox(const std::string& text, Icon icon, const std::string& title,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) {
  ArrowWhileAsking arrow;
  QMessageBox box(QtIcon(icon), Title(title), MessageText(text), buttons,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("msgBox"));
  box.setDefaultButton(defaultButton);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

class QtProgress : public Progress {
 public:
  QtProgress(const std::string& caption, const std::string& status, bool canInterrupt)
      : canInterrupt_(canInterrupt),
        dialog_(new QProgressDialog(FromCore(status),
                                    canInterrupt ? QStringLiteral("&Interrupt") : QString(), 0, 100,
                                    QApplication::activeWindow())) {
    dialog_->setObjectName(QStringLiteral("frmProgress"));
    dialog_->setWindowTitle(FromCore(caption));
    // The work runs on this thread and lets events through between items:
    // nothing else may start a command meanwhile.
    dialog_->setWindowModality(Qt::ApplicationModal);
    // Reaching 100 neither hides nor resets the dialog: it stays until the QtProgress goes, and
    // wasCanceled keeps its answer.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // The dialog is shown at once and painted by processEvents, rather than after Qt's usual
    // delay.
    dialog_->setMinimumDuration(0);
    dialog_->setValue(0);
    dialog_->show();
    QCoreApplication::processEvents();
  }
  // dialog_ is a QPointer, so it reads null if the dialog was deleted elsewhere; the null checks
  // below rely on that.
  ~QtProgress() override { delete dialog_.data(); }

  void SetStatus(const std::string& text) override {
    if (!dialog_) return;
    dialog_->setLabelText(FromCore(text));
    QCoreApplication::processEvents();
  }
  void SetPercent(int percent) override {
    // A percent of 130 shows as 100, and -5 shows as 0.
    if (dialog_) dialog_->setValue(std::clamp(percent, 0, 100));
  }
  bool InterruptRequested() override {
    // Events run first so that a click on Interrupt is seen. A cancel counts only when
    // interrupting was allowed.
    QCoreApplication::processEvents();
    return canInterrupt_ && dialog_ && dialog_->wasCanceled();
  }

 private:
  bool canInterrupt_;
  QPointer<QProgressDialog> dialog_;
};

QFileDialog::FileMode FileModeFor(const FileDialogRequest& request) {
  if (request.multiSelect) return QFileDialog::ExistingFiles;
  if (request.mustExist && !request.save) return QFileDialog::ExistingFile;
  return QFileDialog::AnyFile;
}

// A preset such as "*.qkf" only repeats the filter; a name is selected.
bool IsPresetName(const std::string& preset) {
  // "*.qkf" and the empty string give false, while "price.lst" gives true.
  return !preset.empty() && preset.find_first_of("*?") == std::string::npos;
}

// Qt takes the patterns apart at single blanks: the ";" between them, and
// any blanks beside it ("price.lst; *.pls"), become one blank. "*.*" stands
// for every file, also those whose name has no dot.
QString QtPatterns(const QString& patterns) {
  // "price.lst; *.pls;*.*" becomes "price.lst *.pls *".
  QStringList each =
      patterns.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
  for (QString& pattern : each)
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
  return each.join(QLatin1Char(' '));
}

}  // namespace

// The filter is read in pairs of description and patterns. "Recipes (*.qkf;*.mmf)|*.qkf;*.mmf|All
// files|*.*" gives "Recipes (*.qkf *.mmf)" and "All files (*)". A last description without
// patterns is dropped.
QStringList QtNameFilters(const std::string& filter) {
  QStringList filters;
  const std::vector<std::string> parts = Split(filter, '|');
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = FromCore(Trim(parts[i]));
    const QString patterns = QtPatterns(FromCore(parts[i + 1]));
    // Descriptions often name their patterns already ("Recipes (*.qkf;*.mmf)"),
    // in the ";" form Qt would take for one pattern: the patterns of the
    // filter take their place.
    const qsizetype named = description.lastIndexOf(QLatin1Char('('));
    const QString text = description.endsWith(QLatin1Char(')')) && named >= 0
                             ? description.left(named).trimmed()
                             : description;
    filters << text + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return filters;
}

// No files give an empty string, and one file gives its path. Several files give the first file's
// folder, then each file relative to that folder, all separated by NUL bytes: "/r", "a.qkf" and
// "b.qkf" become "/r\0a.qkf\0b.qkf".
std::string FileChoiceName(const QStringList& files) {
  if (files.isEmpty()) return "";
  if (files.size() == 1) return ToPath(files.front());
  const QDir folder = QFileInfo(files.front()).absoluteDir();
  std::string name = ToPath(folder.absolutePath());
  for (const QString& file : files) {
    name += '\0';
    name += ToPath(folder.relativeFilePath(file));
  }
  return name;
}

void QtUi::Message(const std::string& text, Icon icon, const std::string& title) {
  ShowBox(text, icon, title, QMessageBox::Ok, QMessageBox::Ok);
}

Answer QtUi::AskYesNo(const std::string& text, Answer defaultButton, Icon icon,
                      const std::string& title) {
  const auto button =
      ShowBox(text, icon, title, QMessageBox::Yes | QMessageBox::No, QtButton(defaultButton));
  // Any button but Yes counts as No.
  return button == QMessageBox::Yes ? Answer::kYes : Answer::kNo;
}

Answer QtUi::AskYesNoCancel(const std::string& text, Answer defaultButton, Icon icon,
                            const std::string& title) {
  const auto button =
      ShowBox(text, icon, title, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
              QtButton(defaultButton));
  if (button == QMessageBox::Yes) return Answer::kYes;
  if (button == QMessageBox::No) return Answer::kNo;
  return Answer::kCancel;
}

std::optional<std::string> QtUi::InputBox(const std::string& prompt, const std::string& title,
                                          const std::string& initial) {
  ArrowWhileAsking arrow;
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setObjectName(QStringLiteral("frmInputBox"));
  dialog.setWindowTitle(Title(title));
  dialog.setLabelText(MessageText(prompt));
  dialog.setTextValue(FromCore(initial));
  // Cancelling gives no value, unlike an empty answer, which gives an empty string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ToCore(dialog.textValue());
}

std::unique_ptr<Progress> QtUi::StartProgress(const std::string& caption, const std::string& status,
                                              bool canInterrupt) {
  return std::make_unique<QtProgress>(caption, status, canInterrupt);
}

FileDialogResult QtUi::ChooseFile(const FileDialogRequest& request) {
  ArrowWhileAsking arrow;
  QFileDialog dialog(QApplication::activeWindow(), FromCore(request.title),
                     FromPath(request.folder));
  dialog.setObjectName(QStringLiteral("dlgCommonDialog"));
  // Without any filter pair, Qt's own filter stays.
  if (const QStringList filters = QtNameFilters(request.filter); !filters.isEmpty())
    dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(FromCore(request.defaultExtension));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(FileModeFor(request));
  // Callers check for existing files themselves.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Only a plain name is put in the name field; a wildcard preset is left out.
  if (IsPresetName(request.presetName)) dialog.selectFile(FromPath(request.presetName));
  // A chosen folder that does not exist brings a warning and then the same dialog again.
  // Cancelling or choosing nothing returns a default result.
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return {};
    const QString folder = QFileInfo(files.front()).absolutePath();
    if (request.pathMustExist && !QFileInfo(folder).isDir()) {
      Message("Path does not exist." + std::string(kBreak) + ToPath(folder), Icon::kWarning, "");
      continue;
    }
    return {false, FileChoiceName(files)};
  }
}

void QtUi::SetWaitCursor(bool wait) {
  // Each call with true must be matched by one with false, since each false pops only one cursor
  // off Qt's stack.
  if (wait)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace mj
