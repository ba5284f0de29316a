/*
 * Runs one of six cookbook tasks over the cookbooks in a single folder, chosen by the role string.
 * FillList loads the listings into cookbooks_ and shows one list item for each, so list rows and
 * vector indexes match. Picking a row copies that cookbook's name and note into the fields. Ok
 * dispatches on the role: "openCB" opens a cookbook and closes the window, "newCB" creates one and
 * stays open for the next, and the others go through MaintainCookbook, which refreshes the list
 * when it reports a change.
 */
#include "ui/frm_cookbook_browser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "store/cookbook_file.h"
#include "store/cookbook_maintenance_commands.h"
#include "store/record_layout.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {
constexpr const char* kWindowName = "frmCookbookBrowser";
constexpr int kListWidth = 480;

// Any role not in the table, "openCB" included, gets the open caption.
QString RoleCaption(const QString& role) {
  static const std::pair<const char*, const char*> kCaptions[] = {
      {"newCB", "Enter New Cookbook Filename and Notes"},
      {"saveCBas", "Save Current Cookbook As..."},
      {"deleteCB", "Select Cookbook(s) to Delete"},
      {"renameCB", "Select Cookbook, Rename, Press OK"},
      {"annotateCB", "Select Cookbook, Change Notes, Press OK"}};
  for (const auto& [name, caption] : kCaptions)
    if (role == QLatin1String(name)) return caption;
  return "Select Cookbook to Open";
}

// Only these three roles may edit the note; every other role shows it read-only.
bool WritesNote(const QString& role) {
  return role == QLatin1String("newCB") || role == QLatin1String("renameCB") ||
         role == QLatin1String("annotateCB");
}
}  // namespace

frmCookbookBrowser::frmCookbookBrowser(Context& ctx, const QString& role, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      role_(role),
      folder_(CookbookBrowserFolder(ctx.state)) {
  setWindowTitle(RoleCaption(role));

  auto* lblFolder = new QLabel(FromPath(folder_), this);
  lblFolder->setObjectName("lblFolder");
  lstCookbooks_ = new QListWidget(this);
  lstCookbooks_->setObjectName("lstCookbooks");
  lstCookbooks_->setMinimumWidth(kListWidth);
  lblSummary_ = new QLabel(this);
  lblSummary_->setObjectName("lblSummary");

  auto* lblName = new QLabel("Cookbook name (8 chr. max):", this);
  lblName->setObjectName("lblName");
  txtName_ = new QLineEdit(this);
  txtName_->setObjectName("txtName");
  lblName->setBuddy(txtName_);
  auto* lblNote = new QLabel("Notes about this cookbook (63 chr. max):", this);
  lblNote->setObjectName("lblNote");
  txtNote_ = new QLineEdit(this);
  txtNote_->setObjectName("txtNote");
  // kNoteWidth caps the note field's length; the name field has no cap set here.
  txtNote_->setMaxLength(static_cast<int>(kNoteWidth));
  txtNote_->setReadOnly(!WritesNote(role));
  lblNote->setBuddy(txtNote_);

  auto* cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  auto* cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");

  auto* fields = new QGridLayout;
  fields->addWidget(lblName, 0, 0);
  fields->addWidget(txtName_, 1, 0);
  fields->addWidget(lblNote, 0, 1);
  fields->addWidget(txtNote_, 1, 1);
  fields->setColumnStretch(1, 1);
  QHBoxLayout* buttons = RightAlignedRow({cmdOK, cmdCancel});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblFolder);
  layout->addWidget(lstCookbooks_);
  layout->addWidget(lblSummary_);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  connect(lstCookbooks_, &QListWidget::currentRowChanged, this, &frmCookbookBrowser::ChooseLine);
  connect(cmdOK, &QPushButton::clicked, this, &frmCookbookBrowser::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  // Double-click confirms only in the open role.
  if (role == QLatin1String("openCB"))
    connect(lstCookbooks_, &QListWidget::itemDoubleClicked, this, &frmCookbookBrowser::Ok);
  // Only the delete role allows more than one cookbook to be selected.
  if (role == QLatin1String("deleteCB"))
    lstCookbooks_->setSelectionMode(QAbstractItemView::ExtendedSelection);

  FillList();
  if (Creating()) {
    ProposeName();
    // A new cookbook starts with a proposed name and a note built from the current time.
    txtNote_->setText(FromCore(NewCookbookNote(ctx_.clock.Now(), true)));
  }
}

void frmCookbookBrowser::FillList() {
  cookbooks_ = ListCookbooks(folder_, ctx_.ui);
  // Signals are blocked while the list is rebuilt so that ChooseLine does not run and the name and
  // note fields keep what they hold.
  const QSignalBlocker quiet(lstCookbooks_);
  lstCookbooks_->clear();
  for (const auto& cookbook : cookbooks_)
    lstCookbooks_->addItem(FromCore(CookbookListLine(cookbook)));
  lblSummary_->setText(FromCore(CookbookListSummary(cookbooks_)));
}

void frmCookbookBrowser::ChooseLine(int row) {
  // Out-of-range rows, including -1 when nothing is current, leave the fields alone.
  if (row < 0 || row >= static_cast<int>(cookbooks_.size())) return;
  txtName_->setText(FromPath(cookbooks_[static_cast<std::size_t>(row)].name));
  txtNote_->setText(FromCore(cookbooks_[static_cast<std::size_t>(row)].note));
}

void frmCookbookBrowser::ProposeName() {
  // The name is replaced only when a proposal comes back; either way, the field is selected and
  // focused for typing.
  if (const auto name = ProposeCookbookName(folder_, ctx_.ui)) txtName_->setText(FromPath(*name));
  txtName_->selectAll();
  txtName_->setFocus();
}

void frmCookbookBrowser::Ok() {
  // Every role except open and new goes through MaintainCookbook, and the list is reloaded only
  // when it reports a change.
  if (role_ != QLatin1String("openCB") && !Creating()) {
    if (MaintainCookbook()) FillList();
    return;
  }
  if (!Creating()) {
    // The window closes only when the cookbook actually opened.
    if (OpenBrowsedCookbook(ctx_, folder_, ToPath(txtName_->text()))) CloseChildWindow(this);
    return;
  }
  // A failed create returns with the fields as typed so they can be corrected.
  if (!CreateBrowsedCookbook(ctx_, folder_, ToPath(txtName_->text()), ToCore(txtNote_->text())))
    return;
  FillList();
  // After a successful create the note is cleared, not rebuilt from the clock as in the
  // constructor, and the next name is proposed.
  txtNote_->clear();
  ProposeName();
}

// The OK of the roles that change cookbooks. True when the list changed.
bool frmCookbookBrowser::MaintainCookbook() {
  const int row = lstCookbooks_->currentRow();
  // chosen stays empty when no valid row is current.
  const std::string chosen = row >= 0 && row < static_cast<int>(cookbooks_.size())
                                 ? cookbooks_[static_cast<std::size_t>(row)].name
                                 : std::string();
  const std::string name = ToPath(txtName_->text());
  const std::string note = ToCore(txtNote_->text());
  if (role_ == QLatin1String("saveCBas")) {
    // Save-as closes the window on success and returns false either way, so the list is not
    // reloaded.
    if (SaveBrowsedCookbookAs(ctx_, folder_, name)) CloseChildWindow(this);
    return false;
  }
  if (role_ == QLatin1String("renameCB"))
    return RenameBrowsedCookbook(ctx_, folder_, chosen, name, note);
  if (role_ == QLatin1String("annotateCB"))
    return AnnotateBrowsedCookbook(ctx_, folder_, chosen, note);
  // Every other role, normally "deleteCB", reaches the delete path.
  std::vector<std::string> names;
  for (const QModelIndex& index : lstCookbooks_->selectionModel()->selectedRows())
    names.push_back(cookbooks_[static_cast<std::size_t>(index.row())].name);
  if (names.empty()) {
    ctx_.ui.Message("No cookbook(s) selected.");
    return false;
  }
  DeleteBrowsedCookbooks(ctx_, folder_, names);
  // True is returned whatever DeleteBrowsedCookbooks did, so the list is always reloaded after a
  // delete.
  return true;
}

}  // namespace mj
