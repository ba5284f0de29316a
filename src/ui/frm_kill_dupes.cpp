/*
 * Builds the cross-cookbook tool window for one of three roles and runs the chosen tool over the
 * cookbooks listed in it. The constructor fills the list from the cookbook browser folder. Each
 * row shows only the file name and keeps the full path under Qt::UserRole, which ListedPaths reads
 * back in row order. Add and Remove change the rows, Run hands the paths to RunTool with the
 * controls disabled, and ShowOutcomes then writes each cookbook's outcome into its row. The
 * duplicate options are built only for the kDuplicates role, and RunTool reads them only on that
 * path.
 */
#include "ui/frm_kill_dupes.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "app/dialogs.h"
#include "app/file_filters.h"
#include "base/paths.h"
#include "find/keyword_search.h"
#include "platform/ui.h"
#include "store/cookbook_browser.h"
#include "store/duplicates_folder.h"
#include "ui/child_window.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

// Passed to OpenWindowMark together with the app state when the window is constructed.
constexpr const char* kWindowName = "frmKillDupes";
// Minimum width of the cookbook list, in pixels as setMinimumWidth takes it.
constexpr int kListWidth = 420;

// kDuplicates breaks out of the switch and shares the final return, which also answers any value
// outside the three enumerators.
const char* Caption(frmKillDupes::Role role) {
  switch (role) {
    case frmKillDupes::Role::kUntag:
      return "Untag Recipes Across Cookbooks";
    case frmKillDupes::Role::kDefrag:
      return "Defrag All Cookbooks";
    case frmKillDupes::Role::kDuplicates:
      break;
  }
  return "Kill Duplicate Recipes Across Cookbooks";
}

// Caption for the run button, using the same switch shape as Caption, with the duplicates caption
// as the fallback return.
const char* RunCaption(frmKillDupes::Role role) {
  switch (role) {
    case frmKillDupes::Role::kUntag:
      return "&Untag";
    case frmKillDupes::Role::kDefrag:
      return "&Defrag";
    case frmKillDupes::Role::kDuplicates:
      break;
  }
  return "&Kill Dupes";
}

// The parent owns the button, and the object name lets findChild look it up by name.
QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QRadioButton* Option(const char* caption, const char* name, QWidget* parent) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  return option;
}

}  // namespace

// The browser folder is read once here, for both the folder label and the first filling of the
// list.
frmKillDupes::frmKillDupes(Context& ctx, Role role, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx), role_(role) {
  setWindowTitle(Caption(role));
  const std::string folder = CookbookBrowserFolder(ctx.state);
  auto* lblFolder = new QLabel(FromPath(folder), this);
  lblFolder->setObjectName("lblFolder");
  lstCookbooks_ = new QListWidget(this);
  lstCookbooks_->setObjectName("lstCookbooks");
  // Extended selection lets Remove delete several rows at once.
  lstCookbooks_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstCookbooks_->setMinimumWidth(kListWidth);
  cmdAdd_ = Button("Add...", "cmdAdd", this);
  cmdRemove_ = Button("&Remove", "cmdRemove", this);
  cmdRun_ = Button(RunCaption(role), "cmdRun", this);
  // As the default button, Enter starts the run.
  cmdRun_->setDefault(true);
  cmdClose_ = Button("&Close", "cmdClose", this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdAdd_);
  buttons->addWidget(cmdRemove_);
  buttons->addStretch();
  buttons->addWidget(cmdRun_);
  buttons->addWidget(cmdClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblFolder);
  layout->addWidget(lstCookbooks_);
  // Only the duplicates role gets the option boxes. In the other roles the four option pointers
  // stay null, and RunTool returns before it would read them.
  if (role == Role::kDuplicates) layout->addWidget(DuplicateOptions());
  layout->addLayout(buttons);

  connect(cmdAdd_, &QPushButton::clicked, this, &frmKillDupes::AddCookbooks);
  connect(cmdRemove_, &QPushButton::clicked, this, &frmKillDupes::RemoveCookbooks);
  connect(cmdRun_, &QPushButton::clicked, this, &frmKillDupes::Run);
  connect(cmdClose_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  FillList(folder);
}

// Builds two group boxes side by side: which cookbook loses a duplicate, and how duplicates are
// compared. Qt radio buttons are exclusive among siblings of the same parent, so each group box
// holds its own independent choice. The defaults are the larger cookbook and more-than-name.
QWidget* frmKillDupes::DuplicateOptions() {
  auto* options = new QWidget(this);
  auto* from = new QGroupBox("Delete duplicates from", options);
  from->setObjectName("fraDeleteFrom");
  optLarger_ = Option("larger cookbook", "optLarger", from);
  optOpen_ = Option("open cookbook", "optOpen", from);
  optOthers_ = Option("other cookbooks", "optOthers", from);
  optLarger_->setChecked(true);
  auto* fromLayout = new QVBoxLayout(from);
  for (QRadioButton* option : {optLarger_, optOpen_, optOthers_}) fromLayout->addWidget(option);
  auto* check = new QGroupBox("Compare", options);
  check->setObjectName("fraCompare");
  optNameOnly_ = Option("check name only", "optNameOnly", check);
  // No member is kept for this button because RunTool treats anything other than name-only as
  // kMoreThanName.
  QRadioButton* optMoreThanName = Option("check more than name", "optMoreThanName", check);
  optMoreThanName->setChecked(true);
  auto* checkLayout = new QVBoxLayout(check);
  checkLayout->addWidget(optNameOnly_);
  checkLayout->addWidget(optMoreThanName);
  auto* layout = new QHBoxLayout(options);
  // Zero margins keep the group boxes flush with the list above them.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(from);
  layout->addWidget(check);
  return options;
}

// Rows show the file name and store the full path under Qt::UserRole. ListedPaths, the duplicate
// check in AddCookbooks and ShowOutcomes all match on that stored path.
void frmKillDupes::FillList(const std::string& folder) {
  for (const std::string& path : CookbooksInFolder(folder)) {
    auto* item = new QListWidgetItem(FromPath(FileNameOnly(path)), lstCookbooks_);
    item->setData(Qt::UserRole, FromPath(path));
  }
}

// Returns the stored paths in row order, converted back with ToPath; an empty list gives an empty
// vector.
std::vector<std::string> frmKillDupes::ListedPaths() const {
  std::vector<std::string> paths;
  for (int row = 0; row < lstCookbooks_->count(); ++row)
    paths.push_back(ToPath(lstCookbooks_->item(row)->data(Qt::UserRole).toString()));
  return paths;
}

// Opens a multi-select file dialog that accepts only existing files, starting in the browser
// folder. A cancelled dialog changes nothing.
void frmKillDupes::AddCookbooks() {
  FileDialogRequest request;
  request.title = "Add Cookbooks";
  request.folder = CookbookBrowserFolder(ctx_.state);
  request.filter = std::string(kCookbookFilter);
  request.defaultExtension = "qkf";
  request.presetName = "*.qkf";
  request.multiSelect = true;
  request.mustExist = true;
  const FileDialogResult answer = ctx_.ui.ChooseFile(request);
  if (answer.cancelled) return;
  std::vector<std::string> chosen;
  DlgFiles2List(ListFill::kClear, answer.name, chosen);
  const std::vector<std::string> listed = ListedPaths();
  for (const std::string& path : chosen) {
    // Each chosen path is compared for exact string equality against the rows that were listed
    // before this call. A path already listed gets no second row.
    if (std::find(listed.begin(), listed.end(), path) != listed.end()) continue;
    auto* item = new QListWidgetItem(FromPath(FileNameOnly(path)), lstCookbooks_);
    item->setData(Qt::UserRole, FromPath(path));
  }
}

void frmKillDupes::RemoveCookbooks() {
  // Deleting a QListWidgetItem takes it out of its list, so deleting the selected items is all
  // Remove needs. With nothing selected, nothing changes.
  qDeleteAll(lstCookbooks_->selectedItems());
}

// window() is the top-level widget. When that is a QMainWindow with a menu bar, the menu bar is
// switched together with the four buttons.
void frmKillDupes::SetWorking(bool working) {
  for (QPushButton* button : {cmdAdd_, cmdRemove_, cmdRun_, cmdClose_})
    button->setEnabled(!working);
  if (auto* main = qobject_cast<QMainWindow*>(window()))
    if (main->menuBar() != nullptr) main->menuBar()->setEnabled(!working);
}

// Untag and defrag return straight from the switch. Only the duplicates role reads the option
// buttons below.
FolderRun frmKillDupes::RunTool(const std::vector<std::string>& paths) {
  switch (role_) {
    case Role::kUntag:
      return UntagAcross(ctx_, paths);
    case Role::kDefrag:
      return DefragAcross(ctx_, paths);
    case Role::kDuplicates:
      break;
  }
  // The checks run in order: open, then others, then larger, which is also the answer when neither
  // of the first two is checked. With "other cookbooks" checked the result is kOthers.
  const DupeLoser loser = optOpen_->isChecked()     ? DupeLoser::kOpen
                          : optOthers_->isChecked() ? DupeLoser::kOthers
                                                    : DupeLoser::kLarger;
  const DupeCheck check =
      optNameOnly_->isChecked() ? DupeCheck::kNameOnly : DupeCheck::kMoreThanName;
  // The open cookbook's path goes along with the chosen check and the chosen loser.
  return KillDuplicatesAcross(ctx_, paths, check, loser, ctx_.state.cookbook.paths.qkf);
}

// An empty list stops with a message before anything is disabled. The tool runs synchronously, so
// the controls stay disabled for the whole run and are enabled again before the outcomes are
// shown.
void frmKillDupes::Run() {
  const std::vector<std::string> paths = ListedPaths();
  if (paths.empty()) {
    ctx_.ui.Message("No cookbooks in list.");
    return;
  }
  SetWorking(true);
  const FolderRun run = RunTool(paths);
  SetWorking(false);
  ShowOutcomes(run);
}

void frmKillDupes::ShowOutcomes(const FolderRun& run) {
  // Each row's stored path is compared with every outcome. A row with no outcome keeps its text,
  // and a row matched more than once ends with the last match. The new text is the file name, a
  // tab, then OutcomeText, whose flag is true only in the defrag role.
  for (int row = 0; row < lstCookbooks_->count(); ++row) {
    QListWidgetItem* item = lstCookbooks_->item(row);
    const std::string path = ToPath(item->data(Qt::UserRole).toString());
    for (const CookbookOutcome& outcome : run.cookbooks)
      if (outcome.path == path)
        item->setText(FromPath(FileNameOnly(path)) + "\t" +
                      FromCore(OutcomeText(outcome, role_ == Role::kDefrag)));
  }
}

}  // namespace mj
