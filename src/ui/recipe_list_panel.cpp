/*
 * Builds the range chooser and the recipe list that the list windows share. RecipeRangeChooser
 * reports each user choice through rangeChosen, and callers then read range() and category();
 * select() sets the options without emitting anything. RecipeLineList shows one RecipePage at a
 * time, keeps each full line in its item's UserRole, and turns the "-" and "+" buttons into
 * requests. PagedRecipeList answers those requests from its RecipeListView. Its refresh() does
 * nothing until show() has run, and clear() returns it to that state.
 */
#include "ui/recipe_list_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/text.h"
#include "find/categories.h"
#include "find/category_order.h"
#include "store/limits.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

// Most recipe names fit without widening the window; a screenful of them
// shows at once.
constexpr int kShownColumns = 40;
constexpr int kShownLines = 16;

// What a line shows: the name before the recipe-number separator.
QString ShownName(const std::string& line) {
  // When the line has no separator, find returns npos and substr keeps the whole line; the result
  // is trimmed before it is shown.
  return FromCore(Trim(std::string_view(line).substr(0, line.find(kRecipeNumberSeparator))));
}

QRadioButton* AddOption(QWidget* parent, const char* name, const char* caption,
                        QButtonGroup* group) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  group->addButton(option);
  return option;
}

}  // namespace

// --- RecipeRangeChooser ------------------------------------------------------

RecipeRangeChooser::RecipeRangeChooser(QWidget* parent) : QWidget(parent) {
  auto* group = new QButtonGroup(this);
  optAll_ = AddOption(this, "optAll", "all recipes", group);
  optUnassigned_ = AddOption(this, "optUnassigned", "unassigned recipes", group);
  optCategory_ = AddOption(this, "optCategory", "recipes in category", group);
  optTagged_ = AddOption(this, "optTagged", "tagged recipes", group);
  cboCategory_ = new QComboBox(this);
  cboCategory_->setObjectName("cboCategory");
  cboCategory_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // AdjustToContents with a minimum of 16 characters keeps the box from shrinking to fit a short
  // name.
  cboCategory_->setMinimumContentsLength(16);
  optAll_->setChecked(true);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(optAll_, 0, 0);
  layout->addWidget(optUnassigned_, 1, 0);
  layout->addWidget(optCategory_, 0, 1);
  layout->addWidget(cboCategory_, 0, 2);
  layout->addWidget(optTagged_, 1, 1);
  layout->setColumnStretch(3, 1);

  // clicked, unlike toggled, is not raised by setChecked, so select() and setCategories() never
  // emit rangeChosen.
  for (QRadioButton* option : {optAll_, optUnassigned_, optCategory_, optTagged_})
    connect(option, &QRadioButton::clicked, this, &RecipeRangeChooser::rangeChosen);
  // Picking from the drop-down checks the category option before reporting, so range() then reads
  // kCategory.
  connect(cboCategory_, &QComboBox::activated, this, [this] {
    optCategory_->setChecked(true);
    emit rangeChosen();
  });
}

void RecipeRangeChooser::setCategories(const std::vector<std::string>& names) {
  // The current category is read before the drop-down is cleared, so it can be found again in the
  // new list.
  const std::string shown = category();
  names_ = CategoryNamesInDisplayOrder(names);
  cboCategory_->clear();
  for (const std::string& name : names_) cboCategory_->addItem(FromCore(name));
  // The category shown before stays; else the cookbook's first category,
  // wherever its name sorts.
  int kept = FindCategory(names_, shown);
  // FindCategory gives a 1-based position, or 0 when the name is absent. If the shown category is
  // gone and names.front() sorts third, kept is 3 and index 2 is shown. With no names, kept stays
  // 0 and index -1 leaves nothing chosen.
  if (kept == 0 && !names.empty()) kept = FindCategory(names_, names.front());
  cboCategory_->setCurrentIndex(kept - 1);
  optCategory_->setEnabled(!names_.empty());
  cboCategory_->setEnabled(!names_.empty());
  // A checked but disabled category option would leave an unusable range, so the choice falls back
  // to all recipes.
  if (names_.empty() && optCategory_->isChecked()) optAll_->setChecked(true);
}

void RecipeRangeChooser::select(ListRange range, const std::string& category) {
  if (range == ListRange::kCategory) {
    // This is the same 1-based lookup: an unknown category turns the range into kAll instead of
    // keeping the old drop-down choice.
    const int k = FindCategory(names_, category);
    if (k == 0)
      range = ListRange::kAll;
    else
      cboCategory_->setCurrentIndex(k - 1);
  }
  option(range)->setChecked(true);
}

ListRange RecipeRangeChooser::range() const {
  for (const ListRange range :
       {ListRange::kAll, ListRange::kUnassigned, ListRange::kCategory, ListRange::kTagged})
    if (option(range)->isChecked()) return range;
  return ListRange::kAll;
}

std::string RecipeRangeChooser::category() const {
  const int i = cboCategory_->currentIndex();
  // Index -1 means nothing is chosen, which happens for example when there are no categories; it
  // gives an empty string.
  return i >= 0 && i < static_cast<int>(names_.size()) ? names_[static_cast<std::size_t>(i)] : "";
}

QRadioButton* RecipeRangeChooser::option(ListRange range) const {
  switch (range) {
    case ListRange::kUnassigned:
      return optUnassigned_;
    case ListRange::kCategory:
      return optCategory_;
    case ListRange::kTagged:
      return optTagged_;
    // kAll and any value outside the enum both map to the all-recipes option.
    case ListRange::kAll:
      break;
  }
  return optAll_;
}

// --- RecipeLineList ----------------------------------------------------------

RecipeLineList::RecipeLineList(const RecipeListNames& names, QWidget* parent) : QWidget(parent) {
  lstRecipes_ = new QListWidget(this);
  lstRecipes_->setObjectName(names.list);
  lstRecipes_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Uniform item sizes spare the list from measuring each item of a page that can hold up to 1000
  // lines.
  lstRecipes_->setUniformItemSizes(true);
  lstRecipes_->setMinimumSize(lstRecipes_->fontMetrics().averageCharWidth() * kShownColumns,
                              lstRecipes_->fontMetrics().height() * kShownLines);
  lblCount_ = new QLabel(this);
  lblCount_->setObjectName(names.count);
  lblPage_ = new QLabel(this);
  lblPage_->setObjectName(names.page);
  cmdPageBack_ = new QPushButton("-", this);
  cmdPageBack_->setObjectName(names.back);
  cmdPageForward_ = new QPushButton("+", this);
  cmdPageForward_->setObjectName(names.forward);
  cmdPageBack_->setToolTip("Show the previous 1000 recipes");
  cmdPageForward_->setToolTip("Show the next 1000 recipes");
  for (QPushButton* step : {cmdPageBack_, cmdPageForward_}) {
    // Each button is four average characters wide. Because it is not auto-default, Enter in a
    // dialog does not press a paging button.
    step->setFixedWidth(step->fontMetrics().averageCharWidth() * 4);
    step->setAutoDefault(false);
  }

  auto* counts = new QHBoxLayout;
  counts->addWidget(lblCount_);
  counts->addStretch();
  counts->addWidget(lblPage_);
  counts->addWidget(cmdPageBack_);
  counts->addWidget(cmdPageForward_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(counts);
  layout->addWidget(lstRecipes_, 1);

  connect(cmdPageBack_, &QPushButton::clicked, this, &RecipeLineList::pageBackRequested);
  connect(cmdPageForward_, &QPushButton::clicked, this, &RecipeLineList::pageForwardRequested);
  // The signal carries the item's stored whole line, not the name the item shows.
  connect(lstRecipes_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit lineClicked(LineOf(item)); });
  clear();
}

void RecipeLineList::showPage(const RecipePage& page) {
  // Updates are off while the page is rebuilt, so the list repaints once instead of once per added
  // item.
  lstRecipes_->setUpdatesEnabled(false);
  lstRecipes_->clear();
  for (const std::string& line : page.lines) {
    auto* item = new QListWidgetItem(ShownName(line), lstRecipes_);
    // The whole line, kept as the core's bytes, is what LineOf returns; the shown text is only the
    // name.
    item->setData(Qt::UserRole, QByteArray::fromStdString(line));
  }
  lstRecipes_->setUpdatesEnabled(true);
  lblCount_->setText(FromCore(page.countLabel));
  lblPage_->setText(FromCore(page.windowLabel));
  showPaging(page.pagingVisible);
}

void RecipeLineList::clear() {
  lstRecipes_->clear();
  // lblPage_ keeps its text here; it is hidden together with the paging buttons instead.
  lblCount_->clear();
  showPaging(false);
}

std::vector<std::string> RecipeLineList::selectedLines() const {
  std::vector<std::string> lines;
  // The rows are walked in order, so the result runs from the top whatever order the lines were
  // selected in.
  for (int row = 0; row < lstRecipes_->count(); ++row)
    if (lstRecipes_->item(row)->isSelected()) lines.push_back(LineOf(lstRecipes_->item(row)));
  return lines;
}

std::string RecipeLineList::LineOf(const QListWidgetItem* item) {
  return item->data(Qt::UserRole).toByteArray().toStdString();
}

void RecipeLineList::showPaging(bool visible) {
  lblPage_->setVisible(visible);
  cmdPageBack_->setVisible(visible);
  cmdPageForward_->setVisible(visible);
}

// --- PagedRecipeList ---------------------------------------------------------

PagedRecipeList::PagedRecipeList(AppState& state, Ui& ui, const RecipeListNames& names,
                                 QWidget* parent)
    : RecipeLineList(names, parent), ui_(ui), view_(state) {
  // The base class only raises paging requests; the page is actually changed here, through the
  // view.
  connect(this, &RecipeLineList::pageBackRequested, this, &PagedRecipeList::pageBack);
  connect(this, &RecipeLineList::pageForwardRequested, this, &PagedRecipeList::pageForward);
}

void PagedRecipeList::show(ListRange range, const std::string& category) {
  // The view gathers the range. shown_ then lets refresh() gather it again.
  view_.Show(range, category, ui_);
  shown_ = true;
  fill();
  list()->scrollToTop();
}

void PagedRecipeList::refresh() {
  if (!shown_) return;
  QListWidget* lines = list();
  // The row under the list's top-left corner, or -1 when the list is empty, is remembered before
  // refilling.
  const int top = lines->indexAt(QPoint(1, 1)).row();
  view_.Refresh(ui_);
  fill();
  // The scroll position is restored only while that row still exists after refilling. A top row of
  // 0 needs no scrolling.
  if (top > 0 && top < lines->count())
    lines->scrollToItem(lines->item(top), QAbstractItemView::PositionAtTop);
}

void PagedRecipeList::clear() {
  shown_ = false;
  RecipeLineList::clear();
}

void PagedRecipeList::fill() {
  showPage(view_.ShowPage());
}

void PagedRecipeList::pageBack() {
  // PageBack reports whether the display window moved; when it did not, the list is left as it is.
  if (view_.PageBack()) fill();
}

void PagedRecipeList::pageForward() {
  if (view_.PageForward()) fill();
}

}  // namespace mj
