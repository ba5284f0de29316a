/*
 * Asks for a new name for recipe J_ of the open cookbook and hands it to CopyRecipe together with
 * the tagged flag. On success the shell's recipe count is refreshed, recipeCopied carries the new
 * recipe's number, and the window closes. A refused name keeps the window open with the name
 * selected so it can be retyped.
 */
#include "ui/frm_copy_dish.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/text.h"
#include "platform/shell.h"
#include "recipe/copy_recipe.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmCopyDish";
constexpr int kNameWidth = 60;

}  // namespace

frmCopyDish::frmCopyDish(Context& ctx, int J, bool tagged, QWidget* parent)
    : QWidget(parent),
      OpenWindowMark(this, ctx.state, kWindowName),
      ctx_(ctx),
      J_(J),
      tagged_(tagged) {
  setWindowTitle("Copy a Recipe");

  const RecipeTable& RT = ctx_.state.cookbook.tables.RT;
  // J is 1-based: J = 1 reads RT[0], and a J outside 1..RT.size() leaves the "Copy of" label
  // empty.
  const bool known = J >= 1 && static_cast<std::size_t>(J) <= RT.size();
  auto* lblRecipe = new QLabel(
      known ? FromCore(Trim(RT[static_cast<std::size_t>(J - 1)].name)) : QString(), this);
  lblRecipe->setObjectName("lblRecipe");
  auto* lblName = new QLabel("&New name:", this);
  lblName->setObjectName("lblName");
  txtName_ = new QLineEdit(this);
  txtName_->setObjectName("txtName");
  // The field is made wide enough for about 60 average characters.
  txtName_->setMinimumWidth(txtName_->fontMetrics().averageCharWidth() * kNameWidth);
  lblName->setBuddy(txtName_);
  auto* cmdOK = new QPushButton("&OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  auto* cmdCancel = new QPushButton("&Cancel", this);
  cmdCancel->setObjectName("cmdCancel");

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel("Copy of:", this), 0, 0);
  fields->addWidget(lblRecipe, 0, 1);
  fields->addWidget(lblName, 1, 0);
  fields->addWidget(txtName_, 1, 1);
  QHBoxLayout* buttons = RightAlignedRow({cmdOK, cmdCancel});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  connect(cmdOK, &QPushButton::clicked, this, &frmCopyDish::copy);
  // Pressing Enter in the name field copies, just like OK.
  connect(txtName_, &QLineEdit::returnPressed, this, &frmCopyDish::copy);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
}

// A refused name leaves the window open for another.
void frmCopyDish::copy() {
  // CopyRecipe gives the number of the new recipe, or nullopt when it refuses.
  const std::optional<int> copied =
      CopyRecipe(ctx_.state, J_, ToCore(txtName_->text()), tagged_, ctx_.ui);
  if (!copied) {
    txtName_->setFocus();
    txtName_->selectAll();
    return;
  }
  // The count comes from NumRecipe, read after the copy has been added.
  ctx_.shell.ShowRecipeCount(ctx_.state.cookbook.NumRecipe);
  emit recipeCopied(*copied);
  CloseChildWindow(this);
}

}  // namespace mj
