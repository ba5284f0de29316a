/*
 * Builds and runs the window that scales the recipe held by an editor session, either from a
 * "from" yield to a "to" yield or by a plain multiplier. The constructor takes the starting values
 * and mode from ScaleStartFor(session.yield), lays out the two radio buttons with their fields,
 * and puts focus in the field the user is most likely to edit. showMode keeps only the chosen
 * mode's fields enabled. scale() hands the text of all three fields to ScaleRecipe, emits
 * recipeScaled only when the recipe really changed, and closes the window unless the input was
 * refused.
 */
#include "ui/frm_scale_recipe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/context.h"
#include "recipe/editor_session.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmScaleRecipe";
// The "to:" field selects this much of its text as the window opens.
constexpr int kSelectedOnOpen = 3;

// Makes a line edit at least ten average characters wide, so a typical quantity fits without
// scrolling whatever the font.
QLineEdit* AddNumberField(QWidget* parent, const char* name, const std::string& text) {
  auto* field = new QLineEdit(FromCore(text), parent);
  field->setObjectName(name);
  field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 10);
  return field;
}

}  // namespace

frmScaleRecipe::frmScaleRecipe(Context& ctx, EditorSession& session, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx), session_(session) {
  setWindowTitle("Scale Recipe");
  const ScaleStart start = ScaleStartFor(session.yield);

  optYield_ = new QRadioButton("scale by yield unit (i.e., servings)", this);
  optYield_->setObjectName("optYield");
  optMultiplier_ = new QRadioButton("scale with multiplier", this);
  optMultiplier_->setObjectName("optMultiplier");
  txtFrom_ = AddNumberField(this, "txtFrom", start.from);
  // "to:" starts with the same text as "from:", so scaling without editing it gives a factor of
  // one.
  txtTo_ = AddNumberField(this, "txtTo", start.from);
  txtFactor_ = AddNumberField(this, "txtFactor", start.multiplier);
  QLabel* lblFrom = AddLabel(this, "lblFrom", "&from:");
  lblFrom->setBuddy(txtFrom_);
  QLabel* lblTo = AddLabel(this, "lblTo", "&to:");
  lblTo->setBuddy(txtTo_);
  QLabel* lblFactor = AddLabel(this, "lblFactor", "&multiply by:");
  lblFactor->setBuddy(txtFactor_);

  auto* fields = new QGridLayout;
  fields->addWidget(optYield_, 0, 0, 1, 3);
  fields->addWidget(lblFrom, 1, 0);
  fields->addWidget(txtFrom_, 1, 1);
  fields->addWidget(AddLabel(this, "lblFromUnit", FromCore(start.unit)), 1, 2);
  fields->addWidget(lblTo, 2, 0);
  fields->addWidget(txtTo_, 2, 1);
  fields->addWidget(AddLabel(this, "lblToUnit", FromCore(start.unit)), 2, 2);
  fields->addWidget(optMultiplier_, 3, 0, 1, 3);
  fields->addWidget(lblFactor, 4, 0);
  fields->addWidget(txtFactor_, 4, 1);
  fields->setColumnStretch(2, 1);

  QPushButton* cmdOK = AddButton(this, "cmdOK", "&OK");
  cmdOK->setDefault(true);
  QPushButton* cmdCancel = AddButton(this, "cmdCancel", "&Cancel");
  QHBoxLayout* buttons = RightAlignedRow({cmdOK, cmdCancel});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  connect(cmdOK, &QPushButton::clicked, this, &frmScaleRecipe::scale);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  for (QLineEdit* field : {txtFrom_, txtTo_, txtFactor_})
    connect(field, &QLineEdit::returnPressed, this, &frmScaleRecipe::scale);
  // Sibling radio buttons are exclusive, so toggling either one toggles optYield_; one connection
  // covers both.
  connect(optYield_, &QRadioButton::toggled, this, &frmScaleRecipe::showMode);

  (start.byYield ? optYield_ : optMultiplier_)->setChecked(true);
  // Called directly because checking optMultiplier_ leaves optYield_ unchecked as it already was,
  // so no toggled signal fires to set the fields.
  showMode();
  if (start.byYield) {
    txtTo_->setFocus(Qt::OtherFocusReason);
    // Selects the first kSelectedOnOpen characters of the "to:" text, so typing replaces them at
    // once.
    txtTo_->setSelection(0, kSelectedOnOpen);
  } else {
    txtFactor_->setFocus(Qt::OtherFocusReason);
    txtFactor_->selectAll();
  }
}

// Only the fields of the chosen mode take input.
void frmScaleRecipe::showMode() {
  const bool byYield = optYield_->isChecked();
  txtFrom_->setEnabled(byYield);
  txtTo_->setEnabled(byYield);
  txtFactor_->setEnabled(!byYield);
}

// A refused factor leaves the window open for another.
void frmScaleRecipe::scale() {
  // All three fields are read whatever the mode; ScaleRecipe chooses between them by the first
  // member.
  const ScaleRequest request{optYield_->isChecked(), ToCore(txtFrom_->text()),
                             ToCore(txtTo_->text()), ToCore(txtFactor_->text())};
  const ScaleOutcome outcome = ScaleRecipe(session_, request, ctx_.ui);
  if (outcome == ScaleOutcome::kRefused) return;
  // Any other outcome closes the window without the signal, so listeners refresh only after a real
  // change.
  if (outcome == ScaleOutcome::kScaled) emit recipeScaled();
  CloseChildWindow(this);
}

}  // namespace mj
