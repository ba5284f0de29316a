/*
 * Builds one editing window per droplist kind, taking its registered name, caption and list box
 * name from a small table. The window's DroplistEditor holds the entries, the filter and the
 * unsaved changes, and the window only shows them. Each command asks the editor first and then
 * refills the list box through showList. That refill rebuilds rows_, which maps each list box row
 * to an editor entry index, and every selection lookup goes through it. Nutrition links are chosen
 * in a separate window and stored back by ingredient name, not by row.
 */
#include "ui/frm_edit_droplist.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "app/unsaved_changes.h"
#include "base/text.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "recipe/list_editing.h"
#include "ui/child_window.h"
#include "ui/frm_nutrition.h"
#include "ui/list_editor_layout.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

// The name is the one registered through OpenWindowMark, the caption becomes the window title, and
// listName is the list box's object name.
struct WindowInfo {
  const char* name;
  const char* caption;
  const char* listName;
};

const WindowInfo& WindowOf(DroplistKind kind) {
  static const WindowInfo windows[] = {
      {"frmEditIngred", "Ingredients Droplist", "lstIngred"},
      {"frmEditUnits", "Units Droplist", "lstUnits"},
      {"frmEditPrep", "Preparations Droplist", "lstPrep"},
      {"frmEditBrand", "Brand Names Droplist", "lstBrand"},
      {"frmEditMisc", "Misc Items Droplist", "lstMisc"},
  };
  // The kind's integer value indexes the table, so the rows must stay in the same order as
  // DroplistKind's values.
  return windows[static_cast<int>(kind)];
}

}  // namespace

frmEditDroplist::frmEditDroplist(Context& ctx, DroplistKind kind, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, WindowOf(kind).name),
      ctx_(ctx),
      editor_(kind, ctx.state.droplists.Of(kind)) {
  const WindowInfo& window = WindowOf(kind);
  setWindowTitle(window.caption);

  lblCount_ = new QLabel(this);
  lblCount_->setObjectName("lblCount");
  lstEntries_ = new QListWidget(this);
  lstEntries_->setObjectName(window.listName);
  lstEntries_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Wide enough for about 36 average characters of the list font.
  lstEntries_->setMinimumWidth(lstEntries_->fontMetrics().averageCharWidth() * 36);
  txtEntry_ = new QLineEdit(this);
  txtEntry_->setObjectName("txtEntry");
  auto* cmdAdd = AddButton(this, "cmdAdd", "&Add");
  auto* cmdDelete = AddButton(this, "cmdDelete", "&Delete");
  auto* cmdSave = AddButton(this, "cmdSave", "&Save");
  cmdCancel_ = AddButton(this, "cmdCancel", "&Cancel");
  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName("lblStatus");

  auto* commands = new QVBoxLayout;
  commands->addWidget(cmdAdd);
  commands->addWidget(cmdDelete);
  // Only kinds whose InfoOf(kind).recipeWord is non-empty can gather words from recipes.
  if (!InfoOf(kind).recipeWord.empty()) {
    auto* cmdUpdate = AddButton(this, "cmdUpdate", "&Update Using Recipes");
    commands->addWidget(cmdUpdate);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmEditDroplist::updateFromRecipes);
  }
  // The filter and double-click linking appear only for a list that carries links. The clicked row
  // goes through rows_ because a filtered row number is not an entry index.
  if (editor_.list().withLinks()) {
    commands->addWidget(buildFilter());
    connect(lstEntries_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      openLink(rows_[static_cast<std::size_t>(lstEntries_->row(item))]);
    });
  }
  commands->addStretch();
  commands->addWidget(cmdSave);
  commands->addWidget(cmdCancel_);
  auto* entries = new QVBoxLayout;
  entries->addWidget(lblCount_);
  entries->addWidget(lstEntries_, 1);
  entries->addWidget(txtEntry_);
  LayOutListEditor(this, entries, commands, lblStatus_);
  ShowChosenEntryIn(lstEntries_, txtEntry_);
  connect(txtEntry_, &QLineEdit::returnPressed, this, &frmEditDroplist::add);
  connect(cmdAdd, &QPushButton::clicked, this, &frmEditDroplist::add);
  connect(cmdDelete, &QPushButton::clicked, this, &frmEditDroplist::remove);
  connect(cmdSave, &QPushButton::clicked, this, &frmEditDroplist::save);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  // First fill, made after every widget and connection exists.
  showList();
}

QWidget* frmEditDroplist::buildFilter() {
  auto* fraShow = new QGroupBox("Show", this);
  fraShow->setObjectName("fraShow");
  auto* group = new QButtonGroup(fraShow);
  auto* layout = new QVBoxLayout(fraShow);
  const struct {
    const char* name;
    const char* caption;
    LinkFilter filter;
  } options[] = {{"optAll", "all", LinkFilter::kAll},
                 {"optLinked", "linked", LinkFilter::kLinked},
                 {"optUnlinked", "unlinked", LinkFilter::kUnlinked}};
  for (const auto& [name, caption, filter] : options) {
    auto* option = new QRadioButton(caption, fraShow);
    option->setObjectName(name);
    // The check is set before the toggled connection below, so building the buttons never calls
    // setFilter.
    option->setChecked(filter == LinkFilter::kAll);
    group->addButton(option);
    layout->addWidget(option);
    // toggled fires for the button turning off as well as the one turning on, so only the "on"
    // call acts and a change refreshes the list once.
    connect(option, &QRadioButton::toggled, this, [this, filter = filter](bool on) {
      if (on) setFilter(filter);
    });
  }
  return fraShow;
}

void frmEditDroplist::closeEvent(QCloseEvent* event) {
  // The window stays open when MayCloseWithChanges returns false; when changes exist, it may call
  // save() through the lambda.
  if (MayCloseWithChanges(editor_.changed(), ctx_.ui, [this] { return save(); }))
    event->accept();
  else
    event->ignore();
}

void frmEditDroplist::showList(std::optional<std::size_t> entry) {
  const Droplist& list = editor_.list();
  // Example: entries {"a","b","c"} with only b and c shown gives rows_ = {1,2}, so list row 0 is
  // entry 1.
  rows_ = editor_.Shown();
  // Blocks the list box's signals while it is cleared and refilled.
  const QSignalBlocker quiet(lstEntries_);
  lstEntries_->clear();
  QListWidgetItem* wanted = nullptr;
  for (const std::size_t i : rows_) {
    auto* item = new QListWidgetItem(FromCore(list.entries()[i]), lstEntries_);
    if (list.withLinks()) item->setToolTip(FromCore(list.LinkAt(i)));
    // With no entry given, std::nullopt equals no index, so nothing is scrolled to.
    if (entry == i) wanted = item;
  }
  if (wanted != nullptr) lstEntries_->scrollToItem(wanted);
  // The count is of the shown rows, not of the whole list.
  showCount(static_cast<int>(rows_.size()));
}

void frmEditDroplist::showCount(int count) {
  lblCount_->setText(FromCore(CountCaption(count)));
}

void frmEditDroplist::add() {
  const auto added = editor_.Add(ToCore(txtEntry_->text()), ctx_.ui);
  // When Add gives no index, the typed text stays in the field.
  if (!added) return;
  txtEntry_->clear();
  showList(added);
}

void frmEditDroplist::remove() {
  std::vector<std::size_t> selected;
  for (const QListWidgetItem* item : lstEntries_->selectedItems())
    selected.push_back(rows_[static_cast<std::size_t>(lstEntries_->row(item))]);
  // Remove is given both the typed text and the selected entries; on false the field and the list
  // stay as they were.
  if (!editor_.Remove(ToCore(txtEntry_->text()), selected, ctx_.ui)) return;
  txtEntry_->clear();
  showList();
}

bool frmEditDroplist::save() {
  setStatus("Saving list to file...");
  // The editor writes into the shared droplist of this kind and to the folders.
  const bool saved = editor_.Save(ctx_.state.folders, ctx_.state.droplists.Of(kind()), ctx_.ui);
  setStatus({});
  if (!saved) return false;
  // After a save, Cancel becomes Close.
  cmdCancel_->setText("&Close");
  ctx_.shell.ShowDroplistCounts();
  return true;
}

void frmEditDroplist::updateFromRecipes() {
  // The callback shows counts on the label while the editor works; the list itself is refilled
  // once at the end.
  editor_.UpdateFromRecipes(ctx_.state, ctx_.ui, [this](int count) { showCount(count); });
  showList();
}

void frmEditDroplist::setFilter(LinkFilter filter) {
  editor_.SetFilter(filter);
  showList();
}

void frmEditDroplist::linkChosenIngredient() {
  if (!editor_.list().withLinks()) return;
  const int row = lstEntries_->currentRow();
  // Having a current row is not enough; that row must also be selected.
  if (row < 0 || !lstEntries_->item(row)->isSelected()) {
    ctx_.ui.Message("No ingredient selected.");
    return;
  }
  openLink(rows_[static_cast<std::size_t>(row)]);
}

void frmEditDroplist::openLink(std::size_t entry) {
  const Droplist& list = editor_.list();
  const std::string& ingredient = list.entries()[entry];
  // The lambda holds its own copy of the ingredient name, since it runs later, after the list may
  // have changed.
  OpenNutritionLink(ctx_, this,
                    {ingredient,
                     {},
                     std::string(list.LinkAt(entry)),
                     [this, ingredient](const std::string& link) { storeLink(ingredient, link); }});
}

// The link window stays open beside this one, so the entry may have gone.
void frmEditDroplist::storeLink(const std::string& ingredient, const std::string& link) {
  // Looks the ingredient up again by its trimmed name, because deletions may have shifted its
  // index.
  const std::optional<std::size_t> entry = editor_.list().FindTrimmed(ingredient);
  if (!entry) {
    const std::string br(kBreak);
    ctx_.ui.Message("The ingredient is no longer in the droplist:" + br + Trim(ingredient) + br +
                    "Nutrition link not created.");
    return;
  }
  editor_.SetLink(*entry, link);
  // Refills the list and scrolls to the entry that now has the link.
  showList(entry);
}

void frmEditDroplist::setStatus(const QString& text) {
  lblStatus_->setText(text);
  // Repaints at once, so the status shows while the save runs before control returns to the event
  // loop.
  lblStatus_->repaint();
}

frmEditIngred::frmEditIngred(Context& ctx, QWidget* parent)
    : frmEditDroplist(ctx, DroplistKind::kIngredients, parent) {}
frmEditUnits::frmEditUnits(Context& ctx, QWidget* parent)
    : frmEditDroplist(ctx, DroplistKind::kUnits, parent) {}
frmEditPrep::frmEditPrep(Context& ctx, QWidget* parent)
    : frmEditDroplist(ctx, DroplistKind::kPreparations, parent) {}
frmEditBrand::frmEditBrand(Context& ctx, QWidget* parent)
    : frmEditDroplist(ctx, DroplistKind::kBrands, parent) {}
frmEditMisc::frmEditMisc(Context& ctx, QWidget* parent)
    : frmEditDroplist(ctx, DroplistKind::kMiscItems, parent) {}

frmEditDroplist* NewDroplistEditor(Context& ctx, DroplistKind kind) {
  // kMiscItems, and any value the switch does not list, falls through to the Misc editor.
  switch (kind) {
    case DroplistKind::kIngredients:
      return new frmEditIngred(ctx);
    case DroplistKind::kUnits:
      return new frmEditUnits(ctx);
    case DroplistKind::kPreparations:
      return new frmEditPrep(ctx);
    case DroplistKind::kBrands:
      return new frmEditBrand(ctx);
    case DroplistKind::kMiscItems:
      break;
  }
  return new frmEditMisc(ctx);
}

}  // namespace mj
