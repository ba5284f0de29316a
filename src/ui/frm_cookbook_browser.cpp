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
#include "store/cookbook_file.h"
#include "store/record_layout.h"
#include "ui/child_window.h"
#include "ui/qt_text.h"

namespace mj {
namespace {
constexpr const char* kWindowName = "frmCookbookBrowser";
constexpr int kListWidth = 480;
}  // namespace

frmCookbookBrowser::frmCookbookBrowser(Context& ctx, const QString& role, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      role_(role),
      folder_(CookbookBrowserFolder(ctx.state)) {
  setWindowTitle(Creating() ? "Enter New Cookbook Filename and Notes" : "Select Cookbook to Open");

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
  txtNote_->setMaxLength(static_cast<int>(kNoteWidth));
  txtNote_->setReadOnly(!Creating());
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
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblFolder);
  layout->addWidget(lstCookbooks_);
  layout->addWidget(lblSummary_);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  connect(lstCookbooks_, &QListWidget::currentRowChanged, this, &frmCookbookBrowser::ChooseLine);
  connect(cmdOK, &QPushButton::clicked, this, &frmCookbookBrowser::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  if (!Creating())
    connect(lstCookbooks_, &QListWidget::itemDoubleClicked, this, &frmCookbookBrowser::Ok);

  FillList();
  if (Creating()) {
    ProposeName();
    txtNote_->setText(FromCore(NewCookbookNote(ctx_.clock.Now(), true)));
  }
}

void frmCookbookBrowser::FillList() {
  cookbooks_ = ListCookbooks(folder_, ctx_.ui);
  const QSignalBlocker quiet(lstCookbooks_);
  lstCookbooks_->clear();
  for (const auto& cookbook : cookbooks_)
    lstCookbooks_->addItem(FromCore(CookbookListLine(cookbook)));
  lblSummary_->setText(FromCore(CookbookListSummary(cookbooks_)));
}

void frmCookbookBrowser::ChooseLine(int row) {
  if (row < 0 || row >= static_cast<int>(cookbooks_.size())) return;
  txtName_->setText(FromPath(cookbooks_[static_cast<std::size_t>(row)].name));
  txtNote_->setText(FromCore(cookbooks_[static_cast<std::size_t>(row)].note));
}

void frmCookbookBrowser::ProposeName() {
  if (const auto name = ProposeCookbookName(folder_, ctx_.ui)) txtName_->setText(FromPath(*name));
  txtName_->selectAll();
  txtName_->setFocus();
}

void frmCookbookBrowser::Ok() {
  if (!Creating()) {
    if (OpenBrowsedCookbook(ctx_, folder_, ToPath(txtName_->text()))) CloseChildWindow(this);
    return;
  }
  if (!CreateBrowsedCookbook(ctx_, folder_, ToPath(txtName_->text()), ToCore(txtNote_->text())))
    return;
  FillList();
  txtNote_->clear();
  ProposeName();
}

}  // namespace mj
