/*
 * Shows and edits the categories of one recipe as a list of checkable rows, one per cookbook
 * category. showRecipe takes a recipe already in the cookbook by its number; showNewRecipe takes
 * the flags of a recipe still being entered. Both first offer to keep unsaved ticks, then record
 * which cookbook is open and refill the list through showTicks. save() turns the ticks back into
 * one bool per category number. A new recipe's ticks go back as flags through a signal. An
 * existing recipe's ticks are stored in the cookbook and, in kWriteIndex mode, written out with
 * Putcdx.
 */
#include "ui/frm_show_cats.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/context.h"
#include "base/text.h"
#include "find/categories.h"
#include "find/category_assign.h"
#include "find/category_order.h"
#include "platform/ui.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {
constexpr const char* kWindowName = "frmShowCats";
}  // namespace

frmShowCats::frmShowCats(Context& ctx, Save save, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx), save_(save) {
  setWindowTitle("Recipe Categories");

  lblRecipe_ = new QLabel(this);
  lblRecipe_->setObjectName("lblRecipe");
  lstCategories_ = new QListWidget(this);
  lstCategories_->setObjectName("lstCategories");
  // The list asks for the room of all its rows; it grows with the window.
  lstCategories_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  auto* cmdSave = new QPushButton("&Save", this);
  cmdSave->setObjectName("cmdSave");
  cmdCancel_ = new QPushButton("&Cancel", this);
  cmdCancel_->setObjectName("cmdCancel");

  QHBoxLayout* buttons = RightAlignedRow({cmdSave, cmdCancel_});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblRecipe_);
  layout->addWidget(lstCategories_, 1);
  layout->addLayout(buttons);

  // Any tick the user changes marks the window as having unsaved changes; showTicks blocks this
  // while it fills the list.
  connect(lstCategories_, &QListWidget::itemChanged, this, [this] { changed_ = true; });
  connect(cmdSave, &QPushButton::clicked, this, &frmShowCats::save);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
}

QSize frmShowCats::sizeHint() const {
  // Every category at once where the screen has the room.
  QSize hint = QWidget::sizeHint();
  // Caps the height at two thirds of the screen's available height, but never below the minimum
  // size hint; with 900 pixels available, a hint of 1000 becomes 600 and a hint of 400 stays 400.
  const int roomOnScreen = screen()->availableGeometry().height() * 2 / 3;
  hint.setHeight(std::max(std::min(hint.height(), roomOnScreen), minimumSizeHint().height()));
  return hint;
}

void frmShowCats::showRecipe(int J) {
  // Must come before recipe_ and cookbook_ change, because a save from the offer writes to the
  // recipe shown until now.
  offerToKeepChanges();
  const CookbookState& book = ctx_.state.cookbook;
  recipe_ = J;
  newRecipe_ = false;
  cookbook_ = book.paths.qkf;
  // Recipe numbers start at 1 and index RT from there; a number outside 1 to RT's size shows an
  // empty name.
  const bool known = J >= 1 && static_cast<std::size_t>(J) <= book.tables.RT.size();
  showTicks(
      known ? FromCore(Trim(book.tables.RT[static_cast<std::size_t>(J - 1)].name)) : QString(),
      RecipeCategoryTicks(book, J));
}

void frmShowCats::showNewRecipe(const std::string& name, const std::string& flags) {
  offerToKeepChanges();
  const CookbookState& book = ctx_.state.cookbook;
  recipe_ = 0;
  newRecipe_ = true;
  cookbook_ = book.paths.qkf;
  showTicks(FromCore(Trim(name)), CategoryTicks(book, flags));
}

void frmShowCats::showTicks(const QString& name, const std::vector<bool>& ticks) {
  const CookbookState& book = ctx_.state.cookbook;
  lblRecipe_->setText(name);
  // Blocks itemChanged while rows are added and ticked, so filling the list does not count as a
  // user change.
  const QSignalBlocker quiet(lstCategories_);
  lstCategories_->clear();
  // Shown by name; each item knows the number the files give its category.
  for (const int k : CategoryDisplayOrder(book.categoryNames)) {
    const std::size_t at = static_cast<std::size_t>(k - 1);
    auto* item = new QListWidgetItem(FromCore(book.categoryNames[at]), lstCategories_);
    item->setData(Qt::UserRole, k);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // Category k reads ticks[k - 1]; a ticks vector shorter than the category list leaves the rest
    // unticked.
    item->setCheckState(at < ticks.size() && ticks[at] ? Qt::Checked : Qt::Unchecked);
  }
  changed_ = false;
}

void frmShowCats::closeEvent(QCloseEvent* event) {
  offerToKeepChanges();
  event->accept();
}

void frmShowCats::save() {
  CookbookState& book = ctx_.state.cookbook;
  // Saves nothing when no recipe is shown or when the cookbook has changed since it was shown.
  if ((recipe_ == 0 && !newRecipe_) || book.paths.qkf != cookbook_) return;
  std::vector<bool> ticks(book.categoryNames.size(), false);
  for (int row = 0; row < lstCategories_->count(); ++row) {
    const QListWidgetItem* item = lstCategories_->item(row);
    const int k = item->data(Qt::UserRole).toInt();
    // Numbers outside 1 to the category count are skipped, so a stale row cannot write past the
    // vector.
    if (k >= 1 && k <= static_cast<int>(ticks.size()))
      ticks[static_cast<std::size_t>(k - 1)] = item->checkState() == Qt::Checked;
  }
  if (newRecipe_) {
    // A new recipe's ticks go back to the editor as flags only; nothing in the cookbook changes
    // here.
    changed_ = false;
    cmdCancel_->setText("&Close");
    emit newRecipeCategoriesSaved(CategoryFlagsOf(ticks));
    return;
  }
  SetRecipeCategories(book, recipe_, ticks);
  // If writing the index fails, changed_ stays set and the button keeps its caption, so the ticks
  // still count as unsaved.
  if (save_ == Save::kWriteIndex && !Putcdx(book, ctx_.ui)) return;
  changed_ = false;
  cmdCancel_->setText("&Close");
  emit categoriesSaved();
}

void frmShowCats::offerToKeepChanges() {
  // Another cookbook has been opened since: the number names none of its
  // recipes.
  if (!changed_ || ctx_.state.cookbook.paths.qkf != cookbook_) return;
  if (ctx_.ui.AskYesNo("Keep changes to categories?") == Answer::kYes) save();
  // Cleared whatever the answer, so the same changes are not offered again.
  changed_ = false;
}

}  // namespace mj
