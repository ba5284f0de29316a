/*
 * Shows counts taken from the open cookbook and the droplists in app state, and a tip box that
 * steps through tips read from "tips.def" in the program folder. Counts() is the one list used
 * both by the constructor, which makes a value label named after each count, and by ShowCounts,
 * which finds those labels by name and fills them, so the two stay in step. The tip cycle starts
 * at a random tip; the arrow buttons move it and redraw the tip.
 */
#include "ui/frm_data_stats.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "ui/qt_text.h"
#include "ui/wrapping_label.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmDataStats";
// A tip reads well at this width or more.
constexpr int kTipChars = 36;

// Chooses a random starting tip below the number of tips; an empty list starts at 0, since
// bounded() needs a bound above zero. With 12 tips the start is 0 to 11.
TipCycle ReadTipCycle(const Context& ctx) {
  std::vector<std::string> tips = ReadTips(ctx.state.folders.InProgram("tips.def"));
  const auto first =
      tips.empty() ? 0u : QRandomGenerator::global()->bounded(static_cast<quint32>(tips.size()));
  return TipCycle(std::move(tips), first);
}

}  // namespace

// Each name is the object name of the count's value label; ShowCounts finds the label by it, so
// the names must differ within the window.
std::vector<frmDataStats::Count> frmDataStats::Counts() const {
  const Droplists& lists = ctx_.state.droplists;
  return {
      {"lblNumRecipes", "Recipes:", ctx_.state.cookbook.NumRecipe},
      {"lblNumCategories",
       "Categories:", static_cast<int>(ctx_.state.cookbook.categoryNames.size())},
      {"lblNumIngredients", "Ingredients:", lists.ingredients.Count()},
      {"lblNumUnits", "Units:", lists.units.Count()},
      {"lblNumPreps", "Preparations:", lists.preparations.Count()},
      {"lblNumMiscItems", "Misc items:", lists.miscItems.Count()},
      {"lblNumBrands", "Brand names:", lists.brands.Count()},
  };
}

// A count whose label cannot be found is skipped.
void frmDataStats::ShowCounts() {
  for (const auto& count : Counts())
    if (auto* value = findChild<QLabel*>(count.name)) value->setText(QString::number(count.value));
}

frmDataStats::frmDataStats(Context& ctx, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      tips_(ReadTipCycle(ctx)) {
  setWindowTitle("MJT Data Stats");

  auto* numbers = new QFormLayout;
  // The labels start empty and are filled by the ShowCounts call after the loop.
  for (const auto& count : Counts()) {
    auto* value = new QLabel(this);
    value->setObjectName(count.name);
    numbers->addRow(count.caption, value);
  }
  ShowCounts();

  auto* fraTip = new QGroupBox("Did you know?", this);
  fraTip->setObjectName("fraTip");
  lblTip_ = new WrappingLabel(QString(), kTipChars, fraTip);
  lblTip_->setObjectName("lblTip");
  auto* cmdPrevious = new QPushButton("<", fraTip);
  cmdPrevious->setObjectName("cmdPrevious");
  cmdPrevious->setToolTip("Previous tip");
  auto* cmdNext = new QPushButton(">", fraTip);
  cmdNext->setObjectName("cmdNext");
  cmdNext->setToolTip("Next tip");
  auto* steps = new QHBoxLayout;
  steps->addStretch();
  steps->addWidget(cmdPrevious);
  steps->addWidget(cmdNext);
  auto* tipLayout = new QVBoxLayout(fraTip);
  // Stretch 1 gives the tip label the room left above the arrow buttons.
  tipLayout->addWidget(lblTip_, 1);
  tipLayout->addLayout(steps);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(numbers);
  // The tip frame takes the extra height, so the counts keep their natural size.
  layout->addWidget(fraTip, 1);

  connect(cmdPrevious, &QPushButton::clicked, this, [this] {
    tips_.Previous();
    ShowTip();
  });
  connect(cmdNext, &QPushButton::clicked, this, [this] {
    tips_.Next();
    ShowTip();
  });
  // Shows the starting tip chosen in ReadTipCycle.
  ShowTip();
}

void frmDataStats::ShowTip() {
  lblTip_->setText(FromCore(tips_.Current()));
}

}  // namespace mj
