/*
 * Edits the nutrition database or, when given a link request, links one recipe ingredient to an
 * entry in it. The list shows one page of list_ at a time through page_, so a list row is an
 * offset from page_.Begin() and every row-to-position translation adds or subtracts it. Selecting
 * a row reads its record through a fresh NutritionDatabases and fills the fields, while
 * shownEntry_ and shownItem_ remember what is on show for delete and print. clear starts a new
 * item that add writes, and newItem_ and newItemTyped_ protect typed data from a change of
 * selection.
 */
#include "ui/frm_nutrition.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/context.h"
#include "base/text.h"
#include "nutrition/link_choice.h"
#include "nutrition/nutrition_user.h"
#include "platform/ui.h"
#include "print/print_engine.h"
#include "recipe/droplists.h"
#include "store/recipe.h"
#include "ui/child_window.h"
#include "ui/frm_qkmdi.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/sibling_window.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmNutrition";
// The values stand in two columns of this many rows.
constexpr int kValueRows = 15;
// Field widths are counted in average character widths of the field's font.
constexpr int kValueChars = 12;
constexpr int kUnitChars = 30;
constexpr int kPageButtonChars = 6;

// The two extra characters are slack: a 12-character field gets a minimum of 14 average character
// widths.
QLineEdit* AddField(QWidget* parent, const QString& name, int chars) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setMinimumWidth(field->fontMetrics().averageCharWidth() * (chars + 2));
  return field;
}

// The buddy lets the label's mnemonic move focus to the field.
QLabel* BuddyLabel(QWidget* parent, const char* name, const char* caption, QWidget* buddy) {
  QLabel* label = AddLabel(parent, name, caption);
  label->setBuddy(buddy);
  return label;
}

// A long measure shows from its beginning.
void ShowText(QLineEdit* field, const std::string& text) {
  field->setText(FromCore(text));
  field->setCursorPosition(0);
}

// The suffix is 1-based, so index 0 gives "txtValue1".
QString ValueName(const char* kind, std::size_t i) {
  return QLatin1String(kind) + QString::number(i + 1);
}

}  // namespace

// Construction can stop early. Without captions or without a list, loaded_ stays false and the
// fields stay empty; OpenNutritionLink checks loaded() and deletes such a window.
frmNutrition::frmNutrition(Context& ctx, PrintEngine* printEngine,
                           std::optional<NutritionLinkRequest> link, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      printEngine_(printEngine),
      link_(std::move(link)),
      paths_(NutritionPathsOf(ctx.state.folders)) {
  setWindowTitle(link_ ? "Link Ingredient" : "Edit Nutrition Database");
  auto* columns = new QHBoxLayout;
  columns->addWidget(buildList(), 1);
  columns->addWidget(buildItem());
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buildCommands());
  buildMenus();

  const std::optional<NutrientCaptions> captions = ReadNutrientCaptions(
      ctx_.state.folders.InProgram(std::string(kNutrientCaptionsFileName)), ctx_.ui);
  if (!captions) return;
  captions_ = *captions;
  // Caption i names value field i, in the same order as txtValues_ and lblValues_.
  for (std::size_t i = 0; i < captions_.size(); ++i)
    lblValues_[i]->setText(FromCore(captions_[i].Name() + ":"));
  std::optional<NutritionItemList> list = LoadNutritionList(paths_, "", ctx_.ui);
  if (!list) return;
  loaded_ = true;
  setList(std::move(*list));
  // Sets the calories line once for the empty fields. After that, textChanged on protein, fat and
  // carbohydrate keeps it current.
  showCalories();
  // Link mode opens at the linked or guessed position; otherwise the current page is shown.
  if (link_)
    startInLinkMode();
  else
    showPage();
}

// Called only from buildItem when link_ is set, which makes dereferencing link_ here valid.
QWidget* frmNutrition::buildLinkHeading() {
  auto* heading = new QWidget(this);
  auto* lblIngredient =
      AddLabel(heading, "lblIngredient",
               FromCore(LinkIngredientText(link_->ingredient, link_->preparation)));
  QFont bold = lblIngredient->font();
  bold.setBold(true);
  lblIngredient->setFont(bold);
  auto* layout = new QVBoxLayout(heading);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(AddLabel(heading, "lblRecipeIngredient", "Recipe ingredient:"));
  layout->addWidget(lblIngredient);
  layout->addWidget(AddLabel(heading, "lblLinkedTo", "is linked to nutrition database item:"));
  return heading;
}

QWidget* frmNutrition::buildList() {
  auto* box = new QWidget(this);
  lblCount_ = AddLabel(box, "lblCount", {});
  lblPage_ = AddLabel(box, "lblPage", {});
  cmdPageBack_ = AddButton(box, "cmdPageBack", "-");
  cmdPageBack_->setToolTip("Previous 1000 items");
  cmdPageForward_ = AddButton(box, "cmdPageForward", "+");
  cmdPageForward_->setToolTip("Next 1000 items");
  // Caps the page buttons at six average character widths, since their captions are a single sign.
  for (QPushButton* button : {cmdPageBack_, cmdPageForward_})
    button->setMaximumWidth(button->fontMetrics().averageCharWidth() * kPageButtonChars);
  lstItems_ = new QListWidget(box);
  lstItems_->setObjectName("lstItems");
  lstItems_->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* paging = new QHBoxLayout;
  paging->addWidget(lblCount_);
  paging->addStretch();
  paging->addWidget(lblPage_);
  paging->addWidget(cmdPageBack_);
  paging->addWidget(cmdPageForward_);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(paging);
  layout->addWidget(lstItems_, 1);
  // Selection changes drive entryChosen. showPage, the link start and clear block this signal, so
  // refilling or clearing the list is not taken as a choice.
  connect(lstItems_, &QListWidget::itemSelectionChanged, this, &frmNutrition::entryChosen);
  // PageBack and PageForward return false when there is no page in that direction, and the list
  // then stays as it is.
  connect(cmdPageBack_, &QPushButton::clicked, this, [this] {
    if (page_.PageBack()) showPage();
  });
  connect(cmdPageForward_, &QPushButton::clicked, this, [this] {
    if (page_.PageForward()) showPage();
  });
  return box;
}

QWidget* frmNutrition::buildItem() {
  auto* box = new QWidget(this);
  txtName_ = AddField(box, "txtName", static_cast<int>(kNutritionDescriptionWidth));
  auto* name = new QHBoxLayout;
  name->addWidget(BuddyLabel(box, "lblName", "&Item:", txtName_));
  name->addWidget(txtName_, 1);
  lblCalories_ = AddLabel(box, "lblCalories", {});
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  // The link heading appears only in link mode, above the name field.
  if (link_) layout->addWidget(buildLinkHeading());
  layout->addLayout(name);
  layout->addWidget(buildValues());
  layout->addWidget(buildMeasures());
  layout->addWidget(lblCalories_);
  layout->addStretch();
  // textEdited fires only on user edits, not on setText, so showing an item never marks a new item
  // as typed.
  connect(txtName_, &QLineEdit::textEdited, this, &frmNutrition::fieldEdited);
  return box;
}

QWidget* frmNutrition::buildValues() {
  auto* fraValues = new QGroupBox("Per serving:", this);
  fraValues->setObjectName("fraValues");
  auto* grid = new QGridLayout(fraValues);
  // Fills column-major in 15-row columns. Index 16 goes to row 1, label column 2 and field column
  // 3; index 14 goes to row 14, columns 0 and 1.
  for (std::size_t i = 0; i < txtValues_.size(); ++i) {
    txtValues_[i] = AddField(fraValues, ValueName("txtValue", i), kValueChars);
    lblValues_[i] = new QLabel(fraValues);
    lblValues_[i]->setObjectName(ValueName("lblValue", i));
    lblValues_[i]->setBuddy(txtValues_[i]);
    const int row = static_cast<int>(i) % kValueRows;
    const int column = static_cast<int>(i) / kValueRows * 2;
    grid->addWidget(lblValues_[i], row, column);
    grid->addWidget(txtValues_[i], row, column + 1);
    connect(txtValues_[i], &QLineEdit::textEdited, this, &frmNutrition::fieldEdited);
  }
  // textChanged also fires on programmatic changes, so the calories follow both a shown item and
  // typing. The value constants are 1-based, hence the minus one.
  for (const int value : {kProteinValue, kFatValue, kCarbohydrateValue})
    connect(txtValues_[static_cast<std::size_t>(value - 1)], &QLineEdit::textChanged, this,
            &frmNutrition::showCalories);
  return fraValues;
}

QWidget* frmNutrition::buildMeasures() {
  auto* fraMeasures = new QGroupBox("Measures:", this);
  fraMeasures->setObjectName("fraMeasures");
  txtServingGrams_ = AddField(fraMeasures, "txtServingGrams", kValueChars);
  txtQty1_ = AddField(fraMeasures, "txtQty1", kValueChars);
  txtUnit1_ = AddField(fraMeasures, "txtUnit1", kUnitChars);
  txtGrams2_ = AddField(fraMeasures, "txtGrams2", kValueChars);
  txtQty2_ = AddField(fraMeasures, "txtQty2", kValueChars);
  txtUnit2_ = AddField(fraMeasures, "txtUnit2", kUnitChars);
  txtRefuse_ = AddField(fraMeasures, "txtRefuse", kValueChars);
  auto* grid = new QGridLayout(fraMeasures);
  grid->addWidget(AddLabel(fraMeasures, "lblGrams", "Grams:"), 0, 1);
  grid->addWidget(AddLabel(fraMeasures, "lblQty", "Quantity:"), 0, 2);
  grid->addWidget(AddLabel(fraMeasures, "lblUnit", "Unit:"), 0, 3);
  grid->addWidget(BuddyLabel(fraMeasures, "lblServing", "&Serving size:", txtServingGrams_), 1, 0);
  grid->addWidget(txtServingGrams_, 1, 1);
  grid->addWidget(txtQty1_, 1, 2);
  grid->addWidget(txtUnit1_, 1, 3);
  grid->addWidget(BuddyLabel(fraMeasures, "lblMeasure2", "Second &measure:", txtGrams2_), 2, 0);
  grid->addWidget(txtGrams2_, 2, 1);
  grid->addWidget(txtQty2_, 2, 2);
  grid->addWidget(txtUnit2_, 2, 3);
  grid->addWidget(BuddyLabel(fraMeasures, "lblRefuse", "Re&fuse (%):", txtRefuse_), 3, 0);
  grid->addWidget(txtRefuse_, 3, 1);
  grid->setColumnStretch(3, 1);
  for (QLineEdit* field :
       {txtServingGrams_, txtQty1_, txtUnit1_, txtGrams2_, txtQty2_, txtUnit2_, txtRefuse_})
    connect(field, &QLineEdit::textEdited, this, &frmNutrition::fieldEdited);
  return fraMeasures;
}

QWidget* frmNutrition::buildCommands() {
  auto* box = new QWidget(this);
  auto* cmdClear = AddButton(box, "cmdClear", "Clea&r");
  cmdAdd_ = AddButton(box, "cmdAdd", "&Add");
  // Add starts disabled; clear enables it and choosing an entry disables it again.
  cmdAdd_->setEnabled(false);
  cmdDelete_ = AddButton(box, "cmdDelete", "&Delete");
  // Delete starts disabled; setShown enables it according to the entry on show.
  cmdDelete_->setEnabled(false);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(cmdClear);
  layout->addWidget(cmdAdd_);
  layout->addWidget(cmdDelete_);
  layout->addStretch();
  connect(cmdClear, &QPushButton::clicked, this, &frmNutrition::clear);
  connect(cmdAdd_, &QPushButton::clicked, this, &frmNutrition::add);
  connect(cmdDelete_, &QPushButton::clicked, this, &frmNutrition::remove);
  // The Link and Unlink buttons exist only in link mode, which is the only way storeLink and its
  // use of link_ can be reached.
  if (link_) {
    auto* cmdLink = AddButton(box, "cmdLink", "&Link");
    auto* cmdUnlink = AddButton(box, "cmdUnlink", "&Unlink");
    layout->addWidget(cmdLink);
    layout->addWidget(cmdUnlink);
    connect(cmdLink, &QPushButton::clicked, this, &frmNutrition::link);
    connect(cmdUnlink, &QPushButton::clicked, this, &frmNutrition::unlink);
  }
  return box;
}

// layout() must already exist, so buildMenus runs after the constructor has set the main layout.
void frmNutrition::buildMenus() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName("mnuBar");
  QMenu* edit = bar->addMenu("&Edit");
  edit->setObjectName("mnuEdit");
  QAction* find = edit->addAction("&Find...");
  find->setObjectName("mnuEditFind");
  connect(find, &QAction::triggered, this, &frmNutrition::find);
  QAction* print = bar->addAction("&Print");
  print->setObjectName("mnuPrint");
  // print() dereferences printEngine_ once an item is shown, and this disabled action is what
  // keeps it from running without an engine.
  print->setEnabled(printEngine_ != nullptr);
  connect(print, &QAction::triggered, this, &frmNutrition::print);
  layout()->setMenuBar(bar);
}

void frmNutrition::showPage() {
  // Clearing and refilling the list would emit itemSelectionChanged; blocking it keeps entryChosen
  // from running. The selection is lost while the fields keep what they showed.
  const QSignalBlocker quiet(lstItems_);
  lstItems_->clear();
  for (std::size_t i = page_.Begin(); i < page_.End(); ++i)
    lstItems_->addItem(FromCore(Trim(list_.entries[i].description)));
  lblCount_->setText(FromCore(list_.CountLabel()));
  lblPage_->setText(FromCore(page_.Label()));
  // The page label and buttons are hidden when page_ reports that paging is not needed.
  const bool paging = page_.PagingVisible();
  for (QWidget* control : std::initializer_list<QWidget*>{lblPage_, cmdPageBack_, cmdPageForward_})
    control->setVisible(paging);
}

// The page that shows the position with the entries before it.
void frmNutrition::showAt(std::size_t position) {
  // LinkPageStart chooses the page's first position, and the page runs from there.
  page_.StartAt(LinkPageStart(position));
  showPage();
}

// A position outside the current page is ignored. The selection signal is not blocked here, so
// selecting runs entryChosen, which shows the entry.
void frmNutrition::selectRow(std::size_t position) {
  if (!page_.Holds(position)) return;
  lstItems_->setCurrentRow(static_cast<int>(position - page_.Begin()),
                           QItemSelectionModel::ClearAndSelect);
}

void frmNutrition::startInLinkMode() {
  std::optional<std::size_t> linkedAt;
  // Record reads go through a NutritionDatabases object opened locally for each operation.
  NutritionDatabases open(paths_);
  const std::optional<NutritionIndexEntry> linked =
      LinkedRecord(open, NutritionLink::FromText(link_->link), ctx_.ui);
  // linkedAt is set only when the linked record exists and was shown. A deleted or unreadable link
  // falls back to guessing from the ingredient text.
  if (linked && showEntry(*linked, open))
    linkedAt = PositionOf(list_.entries, linked->letter, linked->record);
  const std::optional<std::size_t> at =
      linkedAt ? linkedAt : GuessLinkPosition(list_.entries, link_->ingredient);
  // With neither a link nor a guess, the page starting at position 0 is shown.
  showAt(at.value_or(0));
  lstItems_->setFocus(Qt::OtherFocusReason);
  if (!at) return;
  // The linked item is on show already; a guess is only where the cursor
  // starts, and choosing it is the user's.
  const QSignalBlocker quiet(lstItems_);
  // Signals are blocked, so even ClearAndSelect does not run entryChosen again. NoUpdate moves the
  // current row to the guess without selecting it.
  lstItems_->setCurrentRow(
      static_cast<int>(*at - page_.Begin()),
      linkedAt ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
}

// The warning appears only outside link mode, after the user has typed into a new item. Answering
// anything but yes clears the selection with signals blocked, and the typed fields stay.
void frmNutrition::entryChosen() {
  const NutritionIndexEntry* entry = selectedEntry();
  if (entry == nullptr) return;
  if (!link_ && newItemTyped_ &&
      ctx_.ui.AskYesNo("You are entering a new nutrition item.  You will lose these changes if "
                       "you continue. " +
                           std::string(kBreak) + "Continue?",
                       Answer::kNo) != Answer::kYes) {
    const QSignalBlocker quiet(lstItems_);
    lstItems_->clearSelection();
    return;
  }
  // Choosing an entry ends any new item and disables Add, so Add cannot write over the entry on
  // show.
  newItem_ = false;
  newItemTyped_ = false;
  cmdAdd_->setEnabled(false);
  NutritionDatabases open(paths_);
  showEntry(*entry, open);
}

// A failed read and a deleted record both clear the fields and the shown state, but only a deleted
// record gets a message. Returns whether the entry is now on show.
bool frmNutrition::showEntry(const NutritionIndexEntry& entry, NutritionDatabases& open) {
  const std::optional<NutritionItem> item = ReadNutriRec(open, entry.letter, entry.record, ctx_.ui);
  if (item && !item->Kept()) ctx_.ui.Message("Record no longer exists (deleted).");
  if (!item || !item->Kept()) {
    setShown(std::nullopt, std::nullopt);
    clearFields();
    return false;
  }
  setShown(entry, *item);
  showItem(*item);
  return true;
}

void frmNutrition::showItem(const NutritionItem& item) {
  const NutritionItemView view = ViewOfItem(item, ctx_.ui);
  // The serving is kept so that print can build its report from the same serving that is
  // displayed.
  shownServing_ = view.serving;
  ShowText(txtName_, view.name);
  for (std::size_t i = 0; i < txtValues_.size(); ++i) ShowText(txtValues_[i], view.values[i]);
  ShowText(txtServingGrams_, view.servingGrams);
  ShowText(txtQty1_, view.serving.quantity);
  ShowText(txtUnit1_, view.serving.unit);
  ShowText(txtGrams2_, view.measure2Grams);
  ShowText(txtQty2_, view.measure2Quantity);
  ShowText(txtUnit2_, view.measure2Unit);
  ShowText(txtRefuse_, view.refusePercent);
}

void frmNutrition::clearFields() {
  txtName_->clear();
  for (QLineEdit* field : txtValues_) field->clear();
  for (QLineEdit* field :
       {txtServingGrams_, txtQty1_, txtUnit1_, txtGrams2_, txtQty2_, txtUnit2_, txtRefuse_})
    field->clear();
}

void frmNutrition::fieldEdited() {
  if (newItem_) newItemTyped_ = true;
}

void frmNutrition::showCalories() {
  const auto typed = [this](int value) {
    return ToCore(txtValues_[static_cast<std::size_t>(value - 1)]->text());
  };
  lblCalories_->setText(
      FromCore(CaloriesLine(typed(kProteinValue), typed(kFatValue), typed(kCarbohydrateValue))));
}

void frmNutrition::setShown(std::optional<NutritionIndexEntry> entry,
                            std::optional<NutritionItem> item) {
  shownEntry_ = std::move(entry);
  shownItem_ = std::move(item);
  // The main database is rebuilt from the shipped table; only the user's
  // own items can go.
  cmdDelete_->setEnabled(shownEntry_ && shownEntry_->letter != 'M');
}

// Collects the raw text of every field with no checking, leaving validation to AddUserItem.
UserItemInput frmNutrition::typedItem() const {
  UserItemInput input;
  input.name = ToCore(txtName_->text());
  input.servingGrams = ToCore(txtServingGrams_->text());
  input.measure1Quantity = ToCore(txtQty1_->text());
  input.measure1Unit = ToCore(txtUnit1_->text());
  input.measure2Grams = ToCore(txtGrams2_->text());
  input.measure2Quantity = ToCore(txtQty2_->text());
  input.measure2Unit = ToCore(txtUnit2_->text());
  for (std::size_t i = 0; i < txtValues_.size(); ++i)
    input.values[i] = ToCore(txtValues_[i]->text());
  input.refusePercent = ToCore(txtRefuse_->text());
  return input;
}

// The page count follows the new list, and the width is measured over all entries, not just the
// current page.
void frmNutrition::setList(NutritionItemList list) {
  list_ = std::move(list);
  page_.SetCount(list_.Count());
  fitListWidth();
}

// The list is as wide as its longest description, beside the scroll bar.
void frmNutrition::fitListWidth() {
  // For example, a widest text of 300 px, an average character of 7 px, a 17 px scroll bar and a 1
  // px frame give a minimum width of 300 + 14 + 17 + 2 = 333.
  const QFontMetrics metrics = lstItems_->fontMetrics();
  int widest = 0;
  for (const NutritionIndexEntry& entry : list_.entries)
    widest = std::max(widest, metrics.horizontalAdvance(FromCore(Trim(entry.description))));
  lstItems_->setMinimumWidth(widest + 2 * metrics.averageCharWidth() +
                             lstItems_->verticalScrollBar()->sizeHint().width() +
                             2 * lstItems_->frameWidth());
}

const NutritionIndexEntry* frmNutrition::selectedEntry() const {
  const QList<QListWidgetItem*> selected = lstItems_->selectedItems();
  if (selected.isEmpty()) return nullptr;
  // With single selection, the first selected item is the only one; adding page_.Begin() turns its
  // row into a list position.
  const std::size_t position =
      page_.Begin() + static_cast<std::size_t>(lstItems_->row(selected[0]));
  return position < list_.Count() ? &list_.entries[position] : nullptr;
}

// The braces end the signal block before anything else runs; clearing the selection is not a
// choice of entry.
void frmNutrition::clear() {
  {
    const QSignalBlocker quiet(lstItems_);
    lstItems_->clearSelection();
  }
  setShown(std::nullopt, std::nullopt);
  clearFields();
  newItem_ = true;
  newItemTyped_ = false;
  cmdAdd_->setEnabled(true);
  txtName_->setFocus(Qt::OtherFocusReason);
}

// newItem_ is reset before selectRow, so the selection signal that shows the added entry does not
// ask about losing typed changes. A negative located means the new item has no position, so the
// current page is shown with nothing selected.
void frmNutrition::add() {
  std::optional<NutritionItemList> list = AddUserItem(paths_, typedItem(), ctx_.ui);
  if (!list) return;
  newItem_ = false;
  newItemTyped_ = false;
  cmdAdd_->setEnabled(false);
  const int located = list->located;
  setList(std::move(*list));
  if (located < 0) {
    showPage();
    return;
  }
  showAt(static_cast<std::size_t>(located));
  selectRow(static_cast<std::size_t>(located));
}

// Nothing happens without a shown entry. After a deletion the list is refilled, nothing stays
// selected and the fields are cleared.
void frmNutrition::remove() {
  if (!shownEntry_) return;
  std::optional<NutritionItemList> list = DeleteUserItem(paths_, *shownEntry_, ctx_.ui);
  if (!list) return;
  setList(std::move(*list));
  showPage();
  setShown(std::nullopt, std::nullopt);
  clearFields();
}

void frmNutrition::find() {
  const std::optional<std::size_t> hit = finder_.FindNext(list_, ctx_.ui);
  if (!hit) return;
  // The page starts at the hit, so the found entry is the first row.
  page_.StartAt(*hit);
  showPage();
  selectRow(*hit);
}

void frmNutrition::print() {
  // A shown item is required; a cleared or failed entry leaves shownItem_ empty.
  if (!shownItem_) {
    ctx_.ui.Message("No list item selected to print!");
    return;
  }
  if (!printEngine_->ChoosePrinter()) return;
  PrintNutritionReport(*printEngine_, DatabaseItemReport(*shownItem_, shownServing_), captions_);
}

void frmNutrition::link() {
  // selectedEntry may be null and is passed on as is. A link is stored only when LinkOfEntry
  // returns one.
  if (const std::optional<std::string> chosen = LinkOfEntry(selectedEntry(), ctx_.ui))
    storeLink(*chosen);
}

void frmNutrition::unlink() {
  storeLink(std::string(kUnlinked));
}

// The window was opened for this one ingredient; with its link stored it
// has done its work.
void frmNutrition::storeLink(const std::string& link) {
  // The request's store callback receives the link text, and then the window closes.
  link_->store(link);
  CloseChildWindow(this);
}

// Only when the shell is a frmQKMDI does the window get its print engine; otherwise print is
// disabled. A window that failed to load is deleted without being shown.
void OpenNutritionLink(Context& ctx, QWidget* from, NutritionLinkRequest request) {
  // The main window is the shell every window's context reports to.
  auto* main = dynamic_cast<frmQKMDI*>(&ctx.shell);
  auto* window =
      new frmNutrition(ctx, main == nullptr ? nullptr : &main->printEngine(), std::move(request));
  if (!window->loaded()) {
    delete window;
    return;
  }
  OpenBeside(from, window);
  // The window is the connection's context object, so if the window closes first, the connection
  // goes with it.
  QObject::connect(from, &QObject::destroyed, window, [window] { CloseChildWindow(window); });
}

}  // namespace mj
