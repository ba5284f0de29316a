/*
 * Edits the category strings used for automatic assignment and the keywords under each, in two
 * side-by-side list columns. All rows live in editor_, loaded from the user folder's keyword file
 * when the window is built, and the widgets only mirror it. Each command passes the field text or
 * the list selection to editor_. The window clears the field and redraws from editor_ only when
 * the editor reports success. Closing with unsaved changes asks first and may save.
 */
#include "ui/frm_auto_keys.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "app/unsaved_changes.h"
#include "recipe/list_editing.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

// Reads the user's keyword file into a fresh set of rows, and the window starts with whatever
// GetAutoKeys leaves in them.
AutoKeys UserRows(Context& ctx) {
  AutoKeys rows;
  GetAutoKeys(ctx.state.folders.InUser(kAutoKeysFile), rows, ctx.ui);
  return rows;
}

// A column of a list with its entry field and four commands under it.
QWidget* ListColumn(QWidget* parent, QLabel* label, QListWidget* list, QLineEdit* field,
                    const std::vector<QPushButton*>& commands) {
  auto* column = new QWidget(parent);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* command : commands) buttons->addWidget(command);
  auto* layout = new QVBoxLayout(column);
  // With no inner margins, the edges of the column line up with those of the window layout.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  // The list alone takes the extra height when the window grows.
  layout->addWidget(list, 1);
  layout->addWidget(field);
  layout->addLayout(buttons);
  return column;
}

}  // namespace

frmAutoKeys::frmAutoKeys(Context& ctx, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, "frmAutoKeys"),
      ctx_(ctx),
      editor_(UserRows(ctx)) {
  setWindowTitle("Set Keywords for Auto Assign");
  lblStatus_ = AddLabel(this, "lblStatus", {});
  auto* cmdDefaults = AddButton(this, "cmdDefaults", "&Defaults...");
  auto* cmdSave = AddButton(this, "cmdSave", "&Save");

  auto* lists = new QHBoxLayout;
  lists->addWidget(buildCategoryStrings(), 1);
  lists->addWidget(buildKeywords(), 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblStatus_, 1);
  bottom->addWidget(cmdDefaults);
  bottom->addWidget(cmdSave);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(bottom);

  connect(cmdDefaults, &QPushButton::clicked, this, &frmAutoKeys::restoreDefaults);
  connect(cmdSave, &QPushButton::clicked, this, &frmAutoKeys::save);
  // The lists start empty. This call fills both from editor_, with its selected category string,
  // if any, already current.
  showCategoryStrings();
}

QWidget* frmAutoKeys::buildCategoryStrings() {
  lstCatStrings_ = new QListWidget(this);
  lstCatStrings_->setObjectName("lstCatStrings");
  txtCatString_ = new QLineEdit(this);
  txtCatString_->setObjectName("txtCatString");
  auto* cmdAdd = AddButton(this, "cmdAddCatString", "&Add");
  auto* cmdReplace = AddButton(this, "cmdReplaceCatString", "&Replace");
  auto* cmdDelete = AddButton(this, "cmdDeleteCatString", "De&lete");
  auto* cmdClear = AddButton(this, "cmdClearCatString", "&Clear");
  connect(lstCatStrings_, &QListWidget::currentRowChanged, this,
          &frmAutoKeys::chooseCategoryString);
  connect(txtCatString_, &QLineEdit::returnPressed, this, &frmAutoKeys::addCategoryString);
  connect(cmdAdd, &QPushButton::clicked, this, &frmAutoKeys::addCategoryString);
  connect(cmdReplace, &QPushButton::clicked, this, &frmAutoKeys::replaceCategoryString);
  connect(cmdDelete, &QPushButton::clicked, this, &frmAutoKeys::deleteCategoryString);
  connect(cmdClear, &QPushButton::clicked, txtCatString_, &QLineEdit::clear);
  return ListColumn(this, AddLabel(this, "lblCatStrings", "Category strings:"), lstCatStrings_,
                    txtCatString_, {cmdAdd, cmdReplace, cmdDelete, cmdClear});
}

QWidget* frmAutoKeys::buildKeywords() {
  lblKeywordCount_ = AddLabel(this, "lblKeywordCount", {});
  lstKeywords_ = new QListWidget(this);
  lstKeywords_->setObjectName("lstKeywords");
  lstKeywords_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  txtKeyword_ = new QLineEdit(this);
  txtKeyword_->setObjectName("txtKeyword");
  auto* cmdAdd = AddButton(this, "cmdAddKeyword", "A&dd");
  auto* cmdReplace = AddButton(this, "cmdReplaceKeyword", "Re&place");
  auto* cmdDelete = AddButton(this, "cmdDeleteKeyword", "Dele&te");
  auto* cmdClear = AddButton(this, "cmdClearKeyword", "Clea&r");
  // The keyword chosen last stands in the field, where "Dele&te" and
  // "Re&place" find it.
  connect(lstKeywords_, &QListWidget::itemSelectionChanged, this, [this] {
    const QListWidgetItem* item = lstKeywords_->currentItem();
    // Only a selected current item is copied, so a deselection by Ctrl-click leaves the field as
    // it was.
    if (item != nullptr && item->isSelected()) txtKeyword_->setText(item->text());
  });
  connect(txtKeyword_, &QLineEdit::returnPressed, this, &frmAutoKeys::addKeyword);
  connect(cmdAdd, &QPushButton::clicked, this, &frmAutoKeys::addKeyword);
  connect(cmdReplace, &QPushButton::clicked, this, &frmAutoKeys::replaceKeyword);
  connect(cmdDelete, &QPushButton::clicked, this, &frmAutoKeys::deleteKeywords);
  connect(cmdClear, &QPushButton::clicked, txtKeyword_, &QLineEdit::clear);
  return ListColumn(this, lblKeywordCount_, lstKeywords_, txtKeyword_,
                    {cmdAdd, cmdReplace, cmdDelete, cmdClear});
}

void frmAutoKeys::closeEvent(QCloseEvent* event) {
  // The close goes ahead when MayCloseWithChanges allows it. It is given save to run, and save's
  // result counts.
  if (MayCloseWithChanges(editor_.changed(), ctx_.ui, [this] { return save(); }))
    event->accept();
  else
    event->ignore();
}

void frmAutoKeys::showCategoryStrings() {
  {
    // Refilling the list moves its current row. Without the blocker, each move would reach
    // chooseCategoryString and change the selection in editor_.
    const QSignalBlocker quiet(lstCatStrings_);
    lstCatStrings_->clear();
    for (const std::string& text : editor_.CategoryStrings())
      lstCatStrings_->addItem(FromCore(text));
    if (const auto row = editor_.Selected()) lstCatStrings_->setCurrentRow(static_cast<int>(*row));
  }
  // Called outside the blocker's scope, because showKeywords blocks the other list on its own.
  showKeywords();
}

void frmAutoKeys::showKeywords() {
  // Blocked so that refilling does not fire itemSelectionChanged and overwrite the keyword field.
  const QSignalBlocker quiet(lstKeywords_);
  lstKeywords_->clear();
  for (const std::string& text : editor_.Keywords()) lstKeywords_->addItem(FromCore(text));
  lblKeywordCount_->setText(FromCore(CountCaption(static_cast<int>(editor_.Keywords().size()))));
}

void frmAutoKeys::chooseCategoryString() {
  const int row = lstCatStrings_->currentRow();
  // A row of -1 means there is no current row, as in an empty list, and it clears the selection in
  // editor_.
  editor_.Select(row >= 0 ? std::optional<std::size_t>(row) : std::nullopt);
  // The chosen string goes into the field, ready for Replace.
  if (row >= 0) txtCatString_->setText(lstCatStrings_->item(row)->text());
  showKeywords();
}

void frmAutoKeys::addCategoryString() {
  // If the editor refuses the string, the field keeps the typed text so it can be corrected.
  if (!editor_.AddCategory(ToCore(txtCatString_->text()), ctx_.ui)) return;
  txtCatString_->clear();
  showCategoryStrings();
  // Scrolls to the current row that showCategoryStrings set from the selection in editor_.
  lstCatStrings_->scrollToItem(lstCatStrings_->currentItem());
}

void frmAutoKeys::replaceCategoryString() {
  if (editor_.ReplaceCategory(ToCore(txtCatString_->text()), ctx_.ui)) showCategoryStrings();
}

void frmAutoKeys::deleteCategoryString() {
  if (!editor_.DeleteCategory(ctx_.ui)) return;
  txtCatString_->clear();
  showCategoryStrings();
}

void frmAutoKeys::addKeyword() {
  const auto added = editor_.AddKeyword(ToCore(txtKeyword_->text()), ctx_.ui);
  if (!added) return;
  txtKeyword_->clear();
  showKeywords();
  // AddKeyword gives the position the new keyword took, and showKeywords has just drawn it there.
  lstKeywords_->scrollToItem(lstKeywords_->item(static_cast<int>(*added)));
}

void frmAutoKeys::replaceKeyword() {
  const QListWidgetItem* item = lstKeywords_->currentItem();
  // Only a current item that is also selected names the keyword to replace. Otherwise nullopt goes
  // to the editor.
  const std::optional<std::size_t> keyword =
      item != nullptr && item->isSelected() ? std::optional<std::size_t>(lstKeywords_->row(item))
                                            : std::nullopt;
  if (editor_.ReplaceKeyword(keyword, ToCore(txtKeyword_->text()), ctx_.ui)) showKeywords();
}

void frmAutoKeys::deleteKeywords() {
  std::vector<std::size_t> selected;
  for (const QListWidgetItem* item : lstKeywords_->selectedItems())
    selected.push_back(static_cast<std::size_t>(lstKeywords_->row(item)));
  // Both the field text and the selected row positions go to the editor, which decides what to
  // delete.
  if (!editor_.DeleteKeywords(ToCore(txtKeyword_->text()), selected, ctx_.ui)) return;
  txtKeyword_->clear();
  showKeywords();
}

// Gives the editor's result, so a failed save keeps the window open through closeEvent.
bool frmAutoKeys::save() {
  return editor_.Save(ctx_.state.folders, ctx_.ui);
}

void frmAutoKeys::restoreDefaults() {
  if (!AskRestoreDefaults(ctx_.ui)) return;
  // The restore runs without returning to the event loop, so setStatus repaints at once to show
  // this text while it runs.
  setStatus("Restoring defaults...");
  editor_.RestoreDefaults(ctx_.state.folders, ctx_.ui);
  // The text the fields held belonged to the lists as they were before the restore.
  txtCatString_->clear();
  txtKeyword_->clear();
  showCategoryStrings();
  setStatus({});
}

void frmAutoKeys::setStatus(const QString& text) {
  lblStatus_->setText(text);
  // repaint draws the label now rather than at the next pass of the event loop.
  lblStatus_->repaint();
}

}  // namespace mj
