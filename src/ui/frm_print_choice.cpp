/*
 * Lets the user pick one report from a fixed table of choices and print it. Each kChoices entry
 * becomes a radio button in a single QButtonGroup, using its table index as the button id, and
 * choiceGroup places the buttons into the Recipes, Menu and Shopping frames. refresh shows the
 * latest menu plan and shopping list names, enables choices according to the cost setting and
 * enables Print according to printer availability. print either prints a list report directly or
 * emits a signal for a window that does the printing; a double click on a choice prints it through
 * the same path.
 */
#include "ui/frm_print_choice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iterator>
#include <string_view>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "print/list_reports.h"
#include "print/print_engine.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmPrintChoice";

// Compared with choiceGroup's int parameter to decide which frame each choice goes in.
enum Group { kRecipesGroup, kMenuGroup, kShoppingGroup };

// How a choice prints: a list report at once, or through a window of its own.
enum class Way { kReport, kRecipes, kCookbook, kListByAisle, kMenu };

struct Choice {
  const char* name;
  const char* caption;
  Group group;
  Way way;
  ListReportKind kind = ListReportKind::kRecipeNames;
  // Listed under "droplists".
  bool droplist = false;
};

// The order is fixed: button ids are these indices, kDefaultChoice names one of them, and within
// each group the droplist entries come last because choiceGroup puts the "droplists:" label before
// the first of them.
constexpr Choice kChoices[] = {
    {"optCookbook", "cookbook...", kRecipesGroup, Way::kCookbook},
    {"optRecipes", "recipes...", kRecipesGroup, Way::kRecipes},
    {"optRecipeNames", "recipe names...", kRecipesGroup, Way::kReport,
     ListReportKind::kRecipeNames},
    {"optCategories", "categories...", kRecipesGroup, Way::kReport, ListReportKind::kCategories},
    {"optIngredients", "ingredients", kRecipesGroup, Way::kReport, ListReportKind::kIngredients,
     true},
    {"optUnits", "units", kRecipesGroup, Way::kReport, ListReportKind::kUnits, true},
    {"optPreparations", "preparations", kRecipesGroup, Way::kReport, ListReportKind::kPreparations,
     true},
    {"optMenuPlan", "menu plan", kMenuGroup, Way::kMenu},
    {"optMenuRecipes", "menu recipes", kMenuGroup, Way::kMenu},
    {"optList", "list", kShoppingGroup, Way::kReport, ListReportKind::kShoppingList},
    {"optListCost", "list cost", kShoppingGroup, Way::kReport, ListReportKind::kListCost},
    {"optLowPrice", "list (low price store)", kShoppingGroup, Way::kReport,
     ListReportKind::kLowPriceList},
    {"optListByAisle", "list by aisle...", kShoppingGroup, Way::kListByAisle},
    {"optCoupons", "coupons", kShoppingGroup, Way::kReport, ListReportKind::kCoupons},
    {"optConversions", "units conversions", kShoppingGroup, Way::kReport,
     ListReportKind::kConversions},
    {"optStoreNames", "store names", kShoppingGroup, Way::kReport, ListReportKind::kStoreNames},
    {"optPrices", "prices", kShoppingGroup, Way::kReport, ListReportKind::kPrices},
    {"optAisles", "aisles", kShoppingGroup, Way::kReport, ListReportKind::kAisles},
    {"optMiscItems", "misc items", kShoppingGroup, Way::kReport, ListReportKind::kMiscItems, true},
    {"optBrands", "brands", kShoppingGroup, Way::kReport, ListReportKind::kBrands, true},
};
constexpr int kChoiceCount = static_cast<int>(std::size(kChoices));
// The window opens on "list".
constexpr int kDefaultChoice = 9;
// Stops the default from silently pointing at another choice if the table is reordered.
static_assert(std::string_view(kChoices[kDefaultChoice].name) == "optList");

// The cost reports need shopping costs to be enabled.
bool NeedsCost(const Choice& choice) {
  // Only report choices can need cost; window-based choices never do.
  return choice.way == Way::kReport && MemberOf(choice.kind).needsCost;
}

// Menus cannot be printed until menu plans can be made.
bool Available(const Choice& choice, bool costEnabled) {
  // Menu choices are never enabled, so print() reaches the kMenu case only through a double click
  // on a disabled button, and even then prints nothing.
  return choice.way != Way::kMenu && (costEnabled || !NeedsCost(choice));
}

// A list's name as the "Latest" frame has room for it.
QString LatestName(const std::string& path) {
  constexpr int kRoom = 25;
  constexpr int kShownBeforeDots = 22;
  const QString stem = FromPath(FileStem(path));
  // A 30-character stem is shown as its first 22 characters plus "...", which makes 25; a stem of
  // 25 characters or fewer is shown whole.
  return stem.size() > kRoom ? stem.left(kShownBeforeDots) + "..." : stem;
}

}  // namespace

frmPrintChoice::frmPrintChoice(Context& ctx, PrintEngine& engine, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx), engine_(engine) {
  setWindowTitle("Make Print Selection");

  choices_ = new QButtonGroup(this);
  for (int i = 0; i < kChoiceCount; ++i) {
    auto* option = new QRadioButton(kChoices[i].caption, this);
    option->setObjectName(kChoices[i].name);
    // Lets eventFilter catch a double click on each choice.
    option->installEventFilter(this);
    choices_->addButton(option, i);
  }
  choices_->button(kDefaultChoice)->setChecked(true);

  auto* layout = new QGridLayout(this);
  layout->addWidget(choiceGroup("fraRecipes", "Recipes", kRecipesGroup), 0, 0);
  layout->addWidget(choiceGroup("fraMenu", "Menu", kMenuGroup), 1, 0);
  // The Shopping frame spans both rows, beside Recipes and Menu stacked in the first column.
  layout->addWidget(choiceGroup("fraShopping", "Shopping", kShoppingGroup), 0, 1, 2, 1);
  layout->addWidget(buttonColumn(), 0, 2, Qt::AlignTop | Qt::AlignRight);
  layout->addWidget(latestFrame(), 1, 2, Qt::AlignBottom);
  layout->setRowStretch(0, 1);

  refresh();
}

QWidget* frmPrintChoice::choiceGroup(const char* name, const char* caption, int group) {
  auto* frame = new QGroupBox(caption, this);
  frame->setObjectName(name);
  auto* column = new QVBoxLayout(frame);
  bool droplistsShown = false;
  for (int i = 0; i < kChoiceCount; ++i) {
    if (kChoices[i].group != group) continue;
    if (kChoices[i].droplist && !droplistsShown) {
      // Twice the column's spacing sets the droplist choices apart from the others.
      column->addSpacing(column->spacing() * 2);
      column->addWidget(AddLabel(
          frame, group == kRecipesGroup ? "lblRecipeDroplists" : "lblShopDroplists", "droplists:"));
      droplistsShown = true;
    }
    column->addWidget(choices_->button(i));
  }
  column->addStretch();
  return frame;
}

QWidget* frmPrintChoice::buttonColumn() {
  auto* column = new QWidget(this);
  chkPrintToFile_ = new QCheckBox("print to file", column);
  chkPrintToFile_->setObjectName("chkPrintToFile");
  // Starts from the engine's current print-to-file state.
  chkPrintToFile_->setChecked(engine_.PrintToFile());
  cmdPrint_ = AddButton(column, "cmdPrint", "&Print");
  auto* cmdPrintSetup = AddButton(column, "cmdPrintSetup", "Print Se&tup...");
  auto* cmdClose = AddButton(column, "cmdClose", "&Close");
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(chkPrintToFile_);
  for (QPushButton* button : {cmdPrint_, cmdPrintSetup, cmdClose}) layout->addWidget(button);

  // What the box says holds for the recipe windows opened from here too.
  connect(chkPrintToFile_, &QCheckBox::toggled, this,
          [this](bool on) { engine_.SetPrintToFile(on); });
  connect(cmdPrint_, &QPushButton::clicked, this, &frmPrintChoice::print);
  connect(cmdPrintSetup, &QPushButton::clicked, this, &frmPrintChoice::printSetupRequested);
  connect(cmdClose, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  return column;
}

QWidget* frmPrintChoice::latestFrame() {
  auto* frame = new QGroupBox("Latest", this);
  frame->setObjectName("fraLatest");
  lblLatestMenu_ = AddLabel(frame, "lblLatestMenu", {});
  lblLatestShop_ = AddLabel(frame, "lblLatestShop", {});
  // Room for the longest name shown whole.
  for (QLabel* name : {lblLatestMenu_, lblLatestShop_})
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QString(25, QChar('N'))));
  auto* grid = new QGridLayout(frame);
  grid->addWidget(AddLabel(frame, "lblMenuCaption", "menu plan:"), 0, 0);
  grid->addWidget(lblLatestMenu_, 0, 1);
  grid->addWidget(AddLabel(frame, "lblShopCaption", "shopping list:"), 1, 0);
  grid->addWidget(lblLatestShop_, 1, 1);
  grid->setColumnStretch(1, 1);
  return frame;
}

void frmPrintChoice::refresh() {
  lblLatestMenu_->setText(LatestName(ctx_.state.menuPlanPath));
  lblLatestShop_->setText(LatestName(ctx_.state.shoppingListPath));
  const bool costEnabled = ctx_.state.settings.IsYes("EnableCost");
  for (int i = 0; i < kChoiceCount; ++i) {
    QAbstractButton* option = choices_->button(i);
    option->setEnabled(Available(kChoices[i], costEnabled));
    // If the checked choice has just been disabled, for example a cost report after cost features
    // were turned off, the selection moves back to the default.
    if (option->isChecked() && !option->isEnabled())
      choices_->button(kDefaultChoice)->setChecked(true);
  }
  // print() also checks this, so a double click does nothing when no printer is available.
  cmdPrint_->setEnabled(engine_.PrinterAvailable());
}

void frmPrintChoice::print() {
  const int chosen = choices_->checkedId();
  // checkedId is -1 when no choice is checked.
  if (chosen < 0 || !cmdPrint_->isEnabled()) return;
  // A print file finished since turned print-to-file off; the box still
  // says where this print goes.
  engine_.SetPrintToFile(chkPrintToFile_->isChecked());
  switch (kChoices[chosen].way) {
    case Way::kReport:
      printReport(chosen);
      break;
    case Way::kRecipes:
      emit recipesRequested();
      break;
    case Way::kCookbook:
      emit cookbookRequested();
      break;
    case Way::kListByAisle:
      emit listByAisleRequested();
      break;
    case Way::kMenu:
      break;
  }
}

// The categories report asks its question before the print file or the
// printer is chosen, so that a cancel leaves nothing behind; a cancelled
// dialog ends the report.
void frmPrintChoice::printReport(int choice) {
  const ListReportKind kind = kChoices[choice].kind;
  ListReportOptions options;
  if (kind == ListReportKind::kCategories) {
    options.recipeNamesInCategories = AskRecipeNamesInCategories(ctx_.ui);
    // A cancelled question returns an empty optional, which ends the report before any output is
    // opened.
    if (!options.recipeNamesInCategories) return;
  }
  // Nothing is printed unless BeginListReport succeeds; the empty argument gives the report no
  // extra items.
  if (BeginListReport(ctx_.state, engine_, kind, ctx_.ui))
    PrintListReport(ctx_.state, engine_, kind, ctx_.ui, {}, options);
}

// A double click on a choice prints it at once.
bool frmPrintChoice::eventFilter(QObject* watched, QEvent* event) {
  auto* option = qobject_cast<QAbstractButton*>(watched);
  if (event->type() == QEvent::MouseButtonDblClick && option != nullptr &&
      choices_->id(option) >= 0) {
    option->setChecked(true);
    print();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mj
