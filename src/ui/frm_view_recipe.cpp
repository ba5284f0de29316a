/*
 * Shows one recipe as plain text lines in a fixed-pitch list, with arrows that step through a list
 * of recipes. showList stores the ListPosition and shows the recipe it points at. step moves the
 * position by one either way and shows again. showRecipe clears the list, then either gives the
 * missing-recipe messages when the position yields number 0 or reads the whole recipe and adds the
 * lines QuickViewLines makes of it.
 */
#include "ui/frm_view_recipe.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "platform/ui.h"
#include "recipe/recipe_views.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmViewRecipe";

// Two 35-character ingredients side by side.
constexpr int kShownColumns = 80;
// The list is sized to show this many lines without scrolling.
constexpr int kShownLines = 24;

QPushButton* AddArrow(QWidget* parent, const char* name, Qt::ArrowType arrow, const char* tip) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(parent->style()->standardIcon(arrow == Qt::LeftArrow ? QStyle::SP_ArrowLeft
                                                                       : QStyle::SP_ArrowRight));
  button->setToolTip(tip);
  // Arrow buttons do not take Enter when focused.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

frmViewRecipe::frmViewRecipe(Context& ctx, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx) {
  setWindowTitle("QuickView Recipe");

  lstView_ = new QListWidget(this);
  lstView_->setObjectName("lstView");
  // The ingredients stand in two columns only in a fixed-pitch font.
  lstView_->setFont(FixedPitchFont());
  const QFontMetrics metrics(lstView_->font());
  // Width is measured from kShownColumns 'x' characters, which in a fixed-pitch font is as wide as
  // any line of that length.
  lstView_->setMinimumSize(metrics.horizontalAdvance(QString(kShownColumns, 'x')),
                           metrics.lineSpacing() * kShownLines);
  auto* cmdPrevious = AddArrow(this, "cmdPrevious", Qt::LeftArrow, "Previous recipe");
  auto* cmdNext = AddArrow(this, "cmdNext", Qt::RightArrow, "Next recipe");

  auto* arrows = new QHBoxLayout;
  arrows->addWidget(cmdPrevious);
  arrows->addWidget(cmdNext);
  arrows->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstView_, 1);
  layout->addLayout(arrows);

  connect(cmdPrevious, &QPushButton::clicked, this, [this] { step(-1); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { step(1); });
}

void frmViewRecipe::showList(ListPosition position) {
  position_ = std::move(position);
  showRecipe();
}

void frmViewRecipe::step(int step) {
  position_.Step(step);
  showRecipe();
}

void frmViewRecipe::showRecipe() {
  lstView_->clear();
  const int J = position_.Recipe();
  // Number 0 means the position points at no recipe; the list stays empty and the messages are
  // shown one by one.
  if (J == 0) {
    for (const std::string& message : QuickViewMissingMessages()) ctx_.ui.Message(message);
    return;
  }
  const std::optional<RecipeWithDirections> whole = ReadWholeRecipe(ctx_.state, J, ctx_.ui);
  // If the recipe cannot be read, the list stays empty.
  if (!whole) return;
  for (const std::string& line :
       QuickViewLines(ctx_.state, J, whole->recipe, whole->directions, ctx_.ui))
    lstView_->addItem(FromCore(line));
}

}  // namespace mj
