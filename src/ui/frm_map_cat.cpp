/*
 * Lists the categories that MapTargets offers for one source category, and maps the source onto
 * the rows the user selects. targets_ holds each row's category number, and the row index connects
 * the list to targets_ both when filling and when reading the selection.
 */
#include "ui/frm_map_cat.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "find/category_edit_map.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {

frmMapCat::frmMapCat(Context& ctx, int source, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, "frmMapCat"),
      ctx_(ctx),
      source_(source),
      targets_(MapTargets(ctx.state.cookbook, source)) {
  setWindowTitle("Map To");
  auto* lblMapTo = AddLabel(this, "lblMapTo", "Categories to Map To:");
  lstMapTo_ = new QListWidget(this);
  lstMapTo_->setObjectName("lstMapTo");
  // MultiSelection makes each click toggle a row without clearing the others.
  lstMapTo_->setSelectionMode(QAbstractItemView::MultiSelection);
  const std::vector<std::string>& names = ctx.state.cookbook.categoryNames;
  // Category numbers are 1-based, so category 3 shows categoryNames[2].
  for (const int k : targets_) lstMapTo_->addItem(FromCore(names[static_cast<std::size_t>(k - 1)]));
  auto* cmdOK = AddButton(this, "cmdOK", "&OK");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblMapTo);
  layout->addWidget(lstMapTo_, 1);
  layout->addWidget(cmdOK, 0, Qt::AlignRight);
  connect(cmdOK, &QPushButton::clicked, this, &frmMapCat::map);
}

void frmMapCat::map() {
  std::vector<int> chosen;
  for (const QListWidgetItem* item : lstMapTo_->selectedItems())
    chosen.push_back(targets_[static_cast<std::size_t>(lstMapTo_->row(item))]);
  // When MapCategory returns false, nothing is emitted and the window stays open.
  if (!MapCategory(ctx_.state.cookbook, source_, chosen, ctx_.ui)) return;
  emit mapped();
  CloseChildWindow(this);
}

}  // namespace mj
