/*
 * Edits a list of recipe category names, either the open cookbook's or the default "catlist.def"
 * in the user folder, through a CategoryEditor that holds the working copy. Each command passes
 * the typed name or the chosen rows to the editor and, on success, rebuilds the list box with
 * showList; nothing reaches disk until save(). For a cookbook the window can also restore the
 * defaults and open an empty-categories window and a mapping window, both tracked by guarded
 * pointers and closed with this one. A mapping sets mappingChanged_, which a save or a restore
 * clears and closing settles by writing the assignments or reading them again.
 */
#include "ui/frm_edit_cate.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "app/unsaved_changes.h"
#include "find/categories.h"
#include "find/category_assign.h"
#include "find/category_edit_map.h"
#include "find/category_edit_save.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "print/list_reports.h"
#include "print/print_engine.h"
#include "recipe/list_editing.h"
#include "ui/child_window.h"
#include "ui/frm_empty_cats.h"
#include "ui/frm_map_cat.h"
#include "ui/list_editor_layout.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

// The list box's minimum width, in average characters of its font.
constexpr int kListColumns = 36;

// The cookbook's editor starts from the cookbook in memory; the default list is loaded from disk
// each time the window opens.
CategoryEditor EditorFor(Context& ctx, CategoryListKind kind) {
  if (kind == CategoryListKind::kCookbook) return CategoryEditor(ctx.state.cookbook);
  return CategoryEditor(LoadDefaultCategories(ctx.state.folders, ctx.ui));
}

// Which list the window edits: the cookbook's list file or the defaults.
std::string ListFileOf(const Context& ctx, CategoryListKind kind) {
  if (kind == CategoryListKind::kCookbook) return ctx.state.cookbook.paths.cli;
  return ctx.state.folders.InUser("catlist.def");
}

}  // namespace

frmEditCate::frmEditCate(Context& ctx, CategoryListKind kind, PrintEngine* printEngine,
                         QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, "frmEditCate"),
      ctx_(ctx),
      printEngine_(printEngine),
      editor_(EditorFor(ctx, kind)) {
  setWindowTitle("Edit Recipe Categories");

  // The label shows the path of the list file being edited.
  auto* lblList = AddLabel(this, "lblList", FromPath(ListFileOf(ctx, kind)));
  lblCount_ = AddLabel(this, "lblCount", {});
  lstCategories_ = new QListWidget(this);
  lstCategories_->setObjectName("lstCategories");
  lstCategories_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstCategories_->setMinimumWidth(lstCategories_->fontMetrics().averageCharWidth() * kListColumns);
  txtCategory_ = new QLineEdit(this);
  txtCategory_->setObjectName("txtCategory");
  auto* cmdAdd = AddButton(this, "cmdAdd", "&Add");
  auto* cmdReplace = AddButton(this, "cmdReplace", "&Replace");
  auto* cmdDelete = AddButton(this, "cmdDelete", "&Delete");
  auto* cmdPrint = AddButton(this, "cmdPrint", "&Print");
  // Whether printing is possible is decided once, when the window is built.
  cmdPrint->setEnabled(printEngine_ != nullptr && printEngine_->PrinterAvailable());
  auto* cmdSave = AddButton(this, "cmdSave", "&Save");
  cmdCancel_ = AddButton(this, "cmdCancel", "&Cancel");
  lblStatus_ = AddLabel(this, "lblStatus", {});

  auto* commands = new QVBoxLayout;
  commands->addWidget(cmdAdd);
  commands->addWidget(cmdReplace);
  commands->addWidget(cmdDelete);
  // The cookbook-only buttons sit between "&Delete" and "&Print".
  if (kind == CategoryListKind::kCookbook) buildCookbookCommands(commands);
  commands->addWidget(cmdPrint);
  commands->addStretch();
  commands->addWidget(cmdSave);
  commands->addWidget(cmdCancel_);
  auto* entries = new QVBoxLayout;
  entries->addWidget(lblList);
  entries->addWidget(lblCount_);
  entries->addWidget(lstCategories_, 1);
  entries->addWidget(txtCategory_);
  LayOutListEditor(this, entries, commands, lblStatus_);

  ShowChosenEntryIn(lstCategories_, txtCategory_);
  // Pressing Return in the entry field adds, as "&Add" does.
  connect(txtCategory_, &QLineEdit::returnPressed, this, &frmEditCate::add);
  connect(cmdAdd, &QPushButton::clicked, this, &frmEditCate::add);
  connect(cmdReplace, &QPushButton::clicked, this, &frmEditCate::replace);
  connect(cmdDelete, &QPushButton::clicked, this, &frmEditCate::remove);
  connect(cmdPrint, &QPushButton::clicked, this, &frmEditCate::print);
  connect(cmdSave, &QPushButton::clicked, this, &frmEditCate::save);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  showList();
}

void frmEditCate::buildCookbookCommands(QLayout* commands) {
  auto* cmdDefaults = AddButton(this, "cmdDefaults", "De&faults...");
  auto* cmdFindEmpty = AddButton(this, "cmdFindEmpty", "&Find Empty...");
  auto* cmdMap = AddButton(this, "cmdMap", "&Map...");
  commands->addWidget(cmdDefaults);
  commands->addWidget(cmdFindEmpty);
  commands->addWidget(cmdMap);
  connect(cmdDefaults, &QPushButton::clicked, this, &frmEditCate::restoreDefaults);
  connect(cmdFindEmpty, &QPushButton::clicked, this, &frmEditCate::findEmpty);
  connect(cmdMap, &QPushButton::clicked, this, &frmEditCate::map);
}

// The guarded pointers read null once a child is destroyed, so only windows still open are closed.
frmEditCate::~frmEditCate() {
  // Both work on this window's list.
  if (emptyCats_) CloseChildWindow(emptyCats_);
  if (mapCat_) CloseChildWindow(mapCat_);
}

void frmEditCate::closeEvent(QCloseEvent* event) {
  // The mapping question is asked only after the list question allowed leaving; a refusal of
  // either keeps the window open.
  const bool leave =
      MayCloseWithChanges(
          editor_.changed(), ctx_.ui, [this] { return save(); }, "Save category list changes?") &&
      keepOrDropMapping();
  if (leave)
    event->accept();
  else
    event->ignore();
}

bool frmEditCate::keepOrDropMapping() {
  if (!mappingChanged_) return true;
  CookbookState& book = ctx_.state.cookbook;
  if (ctx_.ui.AskYesNo("Save mapping changes?") == Answer::kYes) {
    // If the write fails the window stays open and the flag stays set, so the next close asks
    // again.
    if (!WriteCategoryAssignments(book, ctx_.ui)) return false;
  } else {
    // What was declined must not be written later by another window's save.
    ReloadCategories(book, ctx_.state.folders, ctx_.ui);
  }
  // Cleared so that a later close event does not ask again.
  mappingChanged_ = false;
  return true;
}

void frmEditCate::showList(std::optional<std::size_t> entry) {
  // The blocker keeps the clear and refill from sending the list's change signals while the rows
  // are rebuilt.
  const QSignalBlocker quiet(lstCategories_);
  lstCategories_->clear();
  for (const std::string& name : editor_.entries()) {
    // A renamed entry shows its shown name, with the name it was renamed from as its tooltip.
    auto* item = new QListWidgetItem(FromCore(ShownName(name)), lstCategories_);
    const std::string renamedFrom = RenamedFrom(name);
    if (!renamedFrom.empty()) item->setToolTip(FromCore(renamedFrom));
  }
  // An entry past the end of the list, as after deletions, selects nothing.
  if (entry && *entry < static_cast<std::size_t>(lstCategories_->count())) {
    QListWidgetItem* item = lstCategories_->item(static_cast<int>(*entry));
    lstCategories_->setCurrentItem(item);
    lstCategories_->scrollToItem(item);
  }
  lblCount_->setText(FromCore(CountCaption(editor_.Count())));
}

std::vector<std::size_t> frmEditCate::selectedEntries() const {
  std::vector<std::size_t> selected;
  for (const QListWidgetItem* item : lstCategories_->selectedItems())
    selected.push_back(static_cast<std::size_t>(lstCategories_->row(item)));
  return selected;
}

void frmEditCate::add() {
  const auto added = editor_.Add(ToCore(txtCategory_->text()), ctx_.ui);
  // No index means the editor refused the name; the typed text then stays for correction.
  if (!added) return;
  txtCategory_->clear();
  showList(added);
}

std::optional<std::size_t> frmEditCate::chosenEntry() const {
  const QListWidgetItem* item = lstCategories_->currentItem();
  // A current item that is not selected, as after a Ctrl-click, counts as no choice.
  if (item == nullptr || !item->isSelected()) return std::nullopt;
  return static_cast<std::size_t>(lstCategories_->row(item));
}

void frmEditCate::replace() {
  const std::optional<std::size_t> chosen = chosenEntry();
  // An absent choice is passed on as it is, and the editor decides what to do with it.
  if (!editor_.Replace(chosen, ToCore(txtCategory_->text()), ctx_.ui)) return;
  showList(chosen);
}

void frmEditCate::remove() {
  if (!editor_.Remove(ToCore(txtCategory_->text()), selectedEntries(), ctx_.ui)) return;
  txtCategory_->clear();
  showList();
}

bool frmEditCate::deleteCategories(const std::vector<std::string>& names,
                                   const std::string& typed) {
  std::vector<std::size_t> entries;
  // Names are matched against the shown names: names {"Soup"} with shown {"Bread", "Soup"} give
  // entries {1}.
  const std::vector<std::string> shown = editor_.ShownNames();
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (std::find(names.begin(), names.end(), shown[i]) != names.end()) entries.push_back(i);
  if (!editor_.Remove(typed, entries, ctx_.ui)) return false;
  showList();
  return true;
}

bool frmEditCate::save() {
  const bool cookbook = kind() == CategoryListKind::kCookbook;
  // The status is painted before the save, which runs without returning to the event loop.
  setStatus(cookbook ? "Saving categories to file..." : "Saving default categories to file...");
  const bool saved = cookbook ? SaveCategories(ctx_.state.cookbook, editor_, ctx_.ui)
                              : SaveDefaultCategories(ctx_.state.folders, editor_, ctx_.ui);
  setStatus({});
  if (!saved) return false;
  // The index written with the list holds what was mapped.
  mappingChanged_ = false;
  showList();
  // Saving the default list leaves the cookbook's windows and counts alone.
  if (cookbook) categoriesSaved();
  return true;
}

void frmEditCate::categoriesSaved() {
  // Once the list is on disk, the button that leaves reads "&Close".
  cmdCancel_->setText("&Close");
  ctx_.shell.CookbookOpened();
  ctx_.shell.ShowRecipeCount(ctx_.state.cookbook.NumRecipe);
}

void frmEditCate::restoreDefaults() {
  if (!RestoreDefaultCategories(ctx_.state.cookbook, ctx_.state.folders, editor_, ctx_.ui)) return;
  // After the restore, as after a save, no mapping is left to settle.
  mappingChanged_ = false;
  showList();
  categoriesSaved();
}

void frmEditCate::findEmpty() {
  // A "No" goes on with the unsaved list; only a save that fails after "Yes" stops the search.
  if (editor_.changed() &&
      ctx_.ui.AskYesNo("You have made changes to your categories.  Save changes before finding "
                       "empty categories?") == Answer::kYes &&
      !save())
    return;
  std::vector<std::string> empty;
  const std::vector<std::string> shown = editor_.ShownNames();
  // EmptyCategories gives indexes, which are turned into shown names here.
  for (const std::size_t i : EmptyCategories(editor_, ctx_.state.cookbook))
    empty.push_back(shown[i]);
  // An earlier empty-categories window is closed, so only one works on the list at a time.
  if (emptyCats_) CloseChildWindow(emptyCats_);
  // The new window gets a reference to this one, through which it calls deleteCategories.
  emptyCats_ = new frmEmptyCats(ctx_, *this, empty);
  emit childWindowRequested(emptyCats_);
}

void frmEditCate::map() {
  const std::optional<std::size_t> chosen = chosenEntry();
  std::vector<std::size_t> selected;
  if (chosen) selected.push_back(*chosen);
  // MapSource may save through the callback; no source means the mapping stops here.
  const std::optional<int> source =
      MapSource(editor_, selected, ctx_.ui, [this] { return save(); });
  if (!source) return;
  if (mapCat_) CloseChildWindow(mapCat_);
  mapCat_ = new frmMapCat(ctx_, *source);
  // The flag is set only when the mapping window reports a mapping.
  connect(mapCat_, &frmMapCat::mapped, this, [this] { mappingChanged_ = true; });
  emit childWindowRequested(mapCat_);
}

void frmEditCate::print() {
  ListReportOptions options;
  std::string source;
  if (kind() == CategoryListKind::kCookbook) {
    // Asked before the printer or the file is chosen, so a cancel leaves none.
    options.recipeNamesInCategories = AskRecipeNamesInCategories(ctx_.ui);
    if (!options.recipeNamesInCategories) return;
  } else {
    source = ListFileOf(ctx_, kind());
  }
  // Reached only through "&Print", which is enabled only with a print engine; a failed start
  // prints nothing and shows no status.
  if (!BeginListReport(ctx_.state, *printEngine_, ListReportKind::kCategories, ctx_.ui, source))
    return;
  setStatus("Sending categories to printer...");
  PrintListReport(ctx_.state, *printEngine_, ListReportKind::kCategories, ctx_.ui, source, options);
  setStatus({});
}

void frmEditCate::setStatus(const QString& text) {
  lblStatus_->setText(text);
  // repaint() draws the status at once, since the work that follows keeps the event loop busy.
  lblStatus_->repaint();
}

}  // namespace mj
