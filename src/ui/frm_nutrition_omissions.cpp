/*
 * Shows the lines an analysis omitted in a list and prints that same text. The constructor builds
 * the list and the Print button, then hands the first lines to showOmissions, which keeps its own
 * copy in omissions_ so that print() uses exactly what the list displays. Print is enabled only
 * when a print engine was given.
 */
#include "ui/frm_nutrition_omissions.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/context.h"
#include "nutrition/nutrition_print.h"
#include "print/print_engine.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmNutritionOmissions";
// An omission line names the reason and the ingredient with its preparation.
constexpr int kLineChars = 100;
constexpr int kShownLines = 8;

}  // namespace

frmNutritionOmissions::frmNutritionOmissions(Context& ctx, PrintEngine* printEngine,
                                             std::vector<std::string> omissions, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), printEngine_(printEngine) {
  setWindowTitle("Nutritional Analysis - Omission Summary");
  lstOmissions_ = new QListWidget(this);
  lstOmissions_->setObjectName("lstOmissions");
  const QFontMetrics metrics = lstOmissions_->fontMetrics();
  // Sized in characters rather than pixels: with an average character width of 7 px and a line
  // spacing of 16 px, the list asks for at least 700 × 128 px.
  lstOmissions_->setMinimumSize(metrics.averageCharWidth() * kLineChars,
                                metrics.lineSpacing() * kShownLines);
  auto* cmdPrint = AddButton(this, "cmdPrint", "&Print");
  // print() dereferences printEngine_ without checking it, so this disabled button is what keeps
  // it from being reached with a null engine.
  cmdPrint->setEnabled(printEngine_ != nullptr);
  connect(cmdPrint, &QPushButton::clicked, this, &frmNutritionOmissions::print);

  QHBoxLayout* buttons = RightAlignedRow({cmdPrint});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstOmissions_, 1);
  layout->addLayout(buttons);
  showOmissions(std::move(omissions));
}

void frmNutritionOmissions::showOmissions(std::vector<std::string> omissions) {
  omissions_ = std::move(omissions);
  // Clearing first makes the new lines replace the old ones instead of being appended to them.
  lstOmissions_->clear();
  for (const std::string& omission : omissions_) lstOmissions_->addItem(FromCore(omission));
}

void frmNutritionOmissions::print() {
  // A false return, such as when no printer is chosen, ends the print with no output.
  if (!printEngine_->ChoosePrinter()) return;
  PrintOmissions(*printEngine_, omissions_);
}

}  // namespace mj
