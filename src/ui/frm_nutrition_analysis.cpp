/*
 * Shows the nutrient totals of the recipes an analyser stands for, in a heading of recipe names,
 * yield and mode, two blocks of value rows, and a refuse line with the commands. The constructor
 * builds every widget first, then reads the captions and runs the analyser in total mode. Each run
 * stores the mode and totals and calls showTotals, which refills every widget from them. Choosing
 * the other mode runs the analyser again. OpenNutritionAnalysis reuses a visible analysis window
 * in the main window or opens a new one, and an omissions summary opened here closes along with
 * this window.
 */
#include "ui/frm_nutrition_analysis.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/app_state.h"
#include "app/context.h"
#include "nutrition/nutrition_analysis_view.h"
#include "nutrition/nutrition_print.h"
#include "print/print_engine.h"
#include "ui/child_window.h"
#include "ui/frm_nutrition_omissions.h"
#include "ui/frm_qkmdi.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"
#include "ui/sibling_window.h"

namespace mj {
namespace {

// The name handed to OpenWindowMark along with the app state.
constexpr const char* kWindowName = "frmNutritionAnalysis";
// The rows stand in two blocks side by side: first the values with shares
// (and the fat fractions and cholesterol beside fat), then the vitamins
// and minerals.
constexpr std::size_t kRowsPerBlock = 15;
// Sizes in average character widths or lines: the recipe list is 60 characters wide and 3 names
// tall, and the yield fields hold 15 characters plus 2 for their margins.
constexpr int kRecipeNameChars = 60;
constexpr int kShownRecipes = 3;
constexpr int kYieldChars = 15;
// Room for a total such as "12345.67" whatever the mode shows.
const char* const kWidestValue = "00000.00";
// The widest share text, so share columns keep their width as the values change.
const char* const kWidestShare = "100%";

// The text defaults to empty because row labels are filled later, by showTotals.
QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// A label of a value's row, named after its kind and the value's position.
QLabel* RowLabel(QWidget* parent, const char* kind, int position, Qt::Alignment alignment,
                 const char* widest = nullptr) {
  // The name joins kind and position: kind "lblValue" at position 7 gives "lblValue7".
  QLabel* label = NamedLabel(parent, QLatin1String(kind) + QString::number(position));
  label->setAlignment(alignment | Qt::AlignVCenter);
  // Without `widest` the label sizes to its text, as the name column does.
  if (widest != nullptr)
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1String(widest)));
  return label;
}

QLineEdit* ShownField(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  // With an average character width of 7 pixels this is 7 * (15 + 2) = 119 pixels.
  field->setMinimumWidth(field->fontMetrics().averageCharWidth() * (kYieldChars + 2));
  return field;
}

// A window that is open already comes to the front, inside the main
// window or on its own.
void BringToFront(QWidget* window) {
  // Inside the main window the widget's parent is its QMdiSubWindow frame, and activating that
  // frame brings it forward; a frame outside any area falls through to raising the widget itself.
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  if (frame != nullptr && frame->mdiArea() != nullptr) {
    frame->mdiArea()->setActiveSubWindow(frame);
    return;
  }
  window->raise();
  window->activateWindow();
}

// Null when the shell is not a frmQKMDI; callers then have no printer to pass on.
frmQKMDI* MainWindowOf(Context& ctx) {
  // The main window is the shell every window's context reports to.
  return dynamic_cast<frmQKMDI*>(&ctx.shell);
}

}  // namespace

frmNutritionAnalysis::frmNutritionAnalysis(Context& ctx, PrintEngine* printEngine,
                                           NutritionAnalyser analyse, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      printEngine_(printEngine) {
  setWindowTitle("Nutritional Analysis");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildHeading());
  layout->addWidget(buildValues(), 1);
  layout->addWidget(buildCommands());

  // The widgets exist before this read, so a failure still leaves a whole window for the caller to
  // delete.
  const std::optional<NutrientCaptions> captions = ReadNutrientCaptions(
      ctx_.state.folders.InProgram(std::string(kNutrientCaptionsFileName)), ctx_.ui);
  // loaded_ stays false and the analyser is never run.
  if (!captions) return;
  captions_ = *captions;
  // The parameter hides the member function's name, hence this->.
  loaded_ = this->analyse(std::move(analyse));
}

bool frmNutritionAnalysis::analyse(NutritionAnalyser analyse) {
  // The old analyser is kept so that a failed run can restore it; mode switches then still re-run
  // the recipes on show.
  NutritionAnalyser before = std::exchange(analyse_, std::move(analyse));
  // A new set of recipes always starts in total mode.
  if (run(AnalysisMode::kTotal)) return true;
  analyse_ = std::move(before);
  return false;
}

QWidget* frmNutritionAnalysis::buildHeading() {
  auto* box = new QWidget(this);
  lstRecipes_ = new QListWidget(box);
  lstRecipes_->setObjectName("lstRecipes");
  const QFontMetrics metrics = lstRecipes_->fontMetrics();
  lstRecipes_->setMinimumWidth(metrics.averageCharWidth() * kRecipeNameChars);
  // Three line spacings, both frame edges and a descent: spacing 16, frame 1 and descent 4 give 48
  // + 2 + 4 = 54 pixels.
  lstRecipes_->setFixedHeight(metrics.lineSpacing() * kShownRecipes +
                              2 * lstRecipes_->frameWidth() + metrics.descent());
  auto* lblAnalysisOf = AddLabel(box, "lblAnalysisOf", "Analysis of:");
  txtYield_ = ShownField(box, "txtYield");
  txtYieldUnit_ = ShownField(box, "txtYieldUnit");
  optTotal_ = new QRadioButton("total", box);
  optTotal_->setObjectName("optTotal");
  optPerYieldUnit_ = new QRadioButton("per yield unit", box);
  optPerYieldUnit_->setObjectName("optPerYieldUnit");

  auto* yield = new QGridLayout;
  yield->addWidget(AddLabel(box, "lblYield", "yield:"), 0, 0);
  yield->addWidget(txtYield_, 0, 1);
  yield->addWidget(AddLabel(box, "lblYieldUnit", "yield unit:"), 1, 0);
  yield->addWidget(txtYieldUnit_, 1, 1);
  yield->addWidget(optTotal_, 2, 0, 1, 2);
  yield->addWidget(optPerYieldUnit_, 3, 0, 1, 2);
  yield->setRowStretch(4, 1);
  auto* recipes = new QVBoxLayout;
  recipes->addWidget(lblAnalysisOf);
  recipes->addWidget(lstRecipes_);
  recipes->addStretch();
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(recipes, 1);
  layout->addSpacing(metrics.averageCharWidth() * 2);
  layout->addLayout(yield);

  // toggled fires for the button turned off as well as the one turned on, so each lambda acts only
  // on `on` and modeChosen runs once per change.
  connect(lstRecipes_, &QListWidget::currentRowChanged, this, &frmNutritionAnalysis::showYieldOf);
  connect(optTotal_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) modeChosen(AnalysisMode::kTotal);
  });
  connect(optPerYieldUnit_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) modeChosen(AnalysisMode::kPerYieldUnit);
  });
  return box;
}

// Two blocks of rows under the headings of the print: the first with the
// shares, the second with the values alone.
QWidget* frmNutritionAnalysis::buildValues() {
  auto* fraValues = new QGroupBox(this);
  fraValues->setObjectName("fraValues");
  auto* blocks = new QHBoxLayout(fraValues);
  // Positions go in groups of 15: with 20 positions, order[0..14] fill the first block and
  // order[15..19] the second.
  const std::vector<int>& order = NutrientRowOrder();
  for (std::size_t first = 0; first < order.size(); first += kRowsPerBlock) {
    const bool withShares = first == 0;
    // The second block's headings get a "2" suffix so their object names differ from the first
    // block's.
    const QString block = withShares ? QString() : QStringLiteral("2");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(fraValues->fontMetrics().averageCharWidth() * 2);
    grid->addWidget(NamedLabel(fraValues, "lblDescription" + block, "description"), 0, 0);
    grid->addWidget(NamedLabel(fraValues, "lblMass" + block, "mass"), 0, 1, Qt::AlignRight);
    if (withShares) {
      grid->addWidget(NamedLabel(fraValues, "lblMassShare", "%mass"), 0, 2, Qt::AlignRight);
      grid->addWidget(NamedLabel(fraValues, "lblCalorieShare", "%cal as"), 0, 3, Qt::AlignRight);
    }
    for (std::size_t i = first; i < order.size() && i < first + kRowsPerBlock; ++i) {
      const int position = order[i];
      const int row = static_cast<int>(i - first) + 1;
      // rows_ is indexed by position - 1, so each position must lie in 1..kNutrientCount.
      ValueRow& labels = rows_[static_cast<std::size_t>(position - 1)];
      labels.name = RowLabel(fraValues, "lblName", position, Qt::AlignLeft);
      grid->addWidget(labels.name, row, 0);
      labels.value = RowLabel(fraValues, "lblValue", position, Qt::AlignRight, kWidestValue);
      grid->addWidget(labels.value, row, 1);
      // Rows of the second block keep null share labels, which showTotals checks for.
      if (!withShares) continue;
      labels.massShare =
          RowLabel(fraValues, "lblMassShare", position, Qt::AlignRight, kWidestShare);
      labels.calorieShare =
          RowLabel(fraValues, "lblCalorieShare", position, Qt::AlignRight, kWidestShare);
      grid->addWidget(labels.massShare, row, 2);
      grid->addWidget(labels.calorieShare, row, 3);
    }
    // An empty stretching row after the last one holds the rows at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    if (!withShares) blocks->addSpacing(fraValues->fontMetrics().averageCharWidth() * 4);
    blocks->addLayout(grid);
  }
  blocks->addStretch();
  return fraValues;
}

QWidget* frmNutritionAnalysis::buildCommands() {
  auto* box = new QWidget(this);
  lblRefuseCaption_ = AddLabel(box, "lblRefuseCaption", "%refuse:");
  lblRefuse_ = AddLabel(box, "lblRefuse", {});
  auto* cmdOmissions = AddButton(box, "cmdOmissions", "&Omissions...");
  auto* cmdPrint = AddButton(box, "cmdPrint", "&Print");
  cmdPrint->setEnabled(printEngine_ != nullptr);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lblRefuseCaption_);
  layout->addWidget(lblRefuse_);
  layout->addStretch();
  layout->addWidget(cmdOmissions);
  layout->addWidget(cmdPrint);
  connect(cmdOmissions, &QPushButton::clicked, this, &frmNutritionAnalysis::openOmissions);
  connect(cmdPrint, &QPushButton::clicked, this, &frmNutritionAnalysis::print);
  return box;
}

bool frmNutritionAnalysis::run(AnalysisMode mode) {
  // On failure mode_ and totals_ keep the analysis on show; the message has already been shown.
  std::optional<NutritionAnalysisResult> result = analyse_(mode);
  if (!result) return false;
  mode_ = mode;
  totals_ = std::move(result->totals);
  showTotals();
  return true;
}

void frmNutritionAnalysis::showTotals() {
  {
    // Blocked so that these setChecked calls do not re-enter modeChosen through toggled.
    const QSignalBlocker quietTotal(optTotal_);
    const QSignalBlocker quietPerYieldUnit(optPerYieldUnit_);
    optTotal_->setChecked(mode_ == AnalysisMode::kTotal);
    optPerYieldUnit_->setChecked(mode_ == AnalysisMode::kPerYieldUnit);
  }
  optPerYieldUnit_->setEnabled(PerYieldUnitOpen(totals_.recipes));
  // The selected row is kept across refills: -1 from an empty list becomes 0, and the min clamps
  // it, so row 2 over two new recipes becomes row 1, and an empty list gives -1, with nothing
  // selected.
  const int shownRecipe = std::max(lstRecipes_->currentRow(), 0);
  {
    // Blocked so that clear and addItem do not call showYieldOf at each step; it runs once below.
    const QSignalBlocker quiet(lstRecipes_);
    lstRecipes_->clear();
    for (const AnalysedRecipe& recipe : totals_.recipes)
      lstRecipes_->addItem(FromCore(recipe.name));
    lstRecipes_->setCurrentRow(std::min(shownRecipe, lstRecipes_->count() - 1));
  }
  showYieldOf(lstRecipes_->currentRow());

  for (const NutrientRow& row :
       NutrientRows(totals_.values, captions_, NoEnergyShares::kFatFractions)) {
    // row.position picks the labels that buildValues placed for that position.
    const ValueRow& labels = rows_[static_cast<std::size_t>(row.position - 1)];
    labels.name->setText(FromCore(row.name));
    labels.value->setText(FromCore(row.value));
    if (labels.massShare != nullptr) labels.massShare->setText(FromCore(row.massShare));
    if (labels.calorieShare != nullptr) labels.calorieShare->setText(FromCore(row.calorieShare));
  }
  const std::optional<std::string> refuse = RefusePercent(totals_);
  lblRefuse_->setText(FromCore(refuse.value_or("")));
  // Both refuse labels hide when RefusePercent gives nothing.
  lblRefuseCaption_->setVisible(refuse.has_value());
  lblRefuse_->setVisible(refuse.has_value());
  // An open omissions summary follows the new totals.
  if (omissions_) omissions_->showOmissions(totals_.omissions);
}

void frmNutritionAnalysis::showYieldOf(int row) {
  // Also covers the -1 of an empty list or of no selection.
  if (row < 0 || static_cast<std::size_t>(row) >= totals_.recipes.size()) {
    txtYield_->clear();
    txtYieldUnit_->clear();
    return;
  }
  const YieldParts yield =
      YieldPartsOf(totals_.recipes[static_cast<std::size_t>(row)].yield, ctx_.ui);
  txtYield_->setText(FromCore(yield.quantity));
  txtYieldUnit_->setText(FromCore(yield.unit));
}

// A mode whose analysis fails (after its message) leaves the one on show.
void frmNutritionAnalysis::modeChosen(AnalysisMode mode) {
  if (mode == mode_) return;
  // The user's click has already moved the check, so after a failed run showTotals checks the
  // radio of mode_ again.
  if (!run(mode)) showTotals();
}

void frmNutritionAnalysis::openOmissions() {
  // omissions_ is a QPointer and reads null once the summary is destroyed, so a closed summary
  // opens anew.
  if (omissions_) {
    BringToFront(omissions_);
    return;
  }
  omissions_ = new frmNutritionOmissions(ctx_, printEngine_, totals_.omissions);
  OpenBeside(this, omissions_);
  // The summary belongs to this analysis.
  connect(this, &QObject::destroyed, omissions_, [omissions = omissions_] {
    if (omissions) CloseChildWindow(omissions);
  });
}

void frmNutritionAnalysis::print() {
  // Reached only from "&Print", which is disabled when printEngine_ is null; cancelling the
  // printer choice prints nothing.
  if (!printEngine_->ChoosePrinter()) return;
  PrintNutritionReport(*printEngine_, AnalysisReport(totals_, mode_), captions_);
}

void OpenNutritionAnalysis(Context& ctx, QWidget* from, NutritionAnalyser analyse) {
  frmQKMDI* main = MainWindowOf(ctx);
  if (main != nullptr) {
    // Only the first visible analysis window is used; if its analysis fails it keeps what it
    // showed, is not raised, and no new window opens.
    for (frmNutritionAnalysis* open : main->findChildren<frmNutritionAnalysis*>()) {
      // A closed window waits for its deletion hidden in its frame.
      const auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget());
      if (frame == nullptr || frame->isHidden()) continue;
      // The move happens once, as the loop returns straight after it.
      if (open->analyse(std::move(analyse))) BringToFront(open);
      return;
    }
  }
  // Reached when there is no main window or no visible analysis window in it.
  auto* window =
      new frmNutritionAnalysis(ctx, main == nullptr ? nullptr : &main->printEngine(), analyse);
  // The message has already been shown, so the window just goes.
  if (!window->loaded()) {
    delete window;
    return;
  }
  if (from != nullptr)
    OpenBeside(from, window);
  else
    main->openChild(window);
}

void OpenRecipeNutritionAnalysis(Context& ctx, QWidget* from, Recipe recipe) {
  // The recipe is copied into the analyser, so each mode change re-analyses it as it stood when
  // opened, whatever the editor does afterwards; ctx is held by reference and must outlive the
  // window.
  OpenNutritionAnalysis(ctx, from, [&ctx, recipe = std::move(recipe)](AnalysisMode mode) {
    return AnalyseRecipeNutrition(ctx.state.folders, recipe, mode, ctx.ui);
  });
}

}  // namespace mj
