/*
 * Asks which format to export to and with which options, and builds the export job. The cookbook
 * choice uses ExportMJT and then sets the job's fast flag. The two text formats use ConvertQK2MMF
 * with "MM" or "Gen" and the state of the no-line-breaks box. When a job comes back, it is emitted
 * with selectionRequested and the window closes. Without a job, the window stays open.
 */
#include "ui/frm_export.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "transfer/export_commands.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/wrapping_label.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmExport";
// The explanation reads well at this width or more.
constexpr int kExplainChars = 40;

}  // namespace

frmExport::frmExport(Context& ctx, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx) {
  setWindowTitle("Export Recipes");

  auto* kinds = new QButtonGroup(this);
  optCookbook_ = new QRadioButton("MJT cookbook", this);
  optCookbook_->setObjectName("optCookbook");
  optMealMaster_ = new QRadioButton("Meal-Master (tm) file (text)", this);
  optMealMaster_->setObjectName("optMealMaster");
  optGeneric_ = new QRadioButton("generic text file", this);
  optGeneric_->setObjectName("optGeneric");
  for (QRadioButton* option : {optCookbook_, optMealMaster_, optGeneric_}) kinds->addButton(option);
  optCookbook_->setChecked(true);
  chkFast_ = new QCheckBox("FAST!  (no dupe check)", this);
  chkFast_->setObjectName("chkFast");
  // FAST starts ticked only when the ImpExpDupeCheck setting is "no".
  chkFast_->setChecked(ctx_.state.settings.Get("ImpExpDupeCheck") == "no");
  chkNoLineBreaks_ = new QCheckBox("no line breaks", this);
  chkNoLineBreaks_->setObjectName("chkNoLineBreaks");
  chkNoLineBreaks_->setToolTip("omit line breaks for optimal use with word processor");
  auto* lblExplain = new WrappingLabel(
      "When you press 'Export', you will be prompted for a target filename.  You will be able to "
      "select which recipes to export.",
      kExplainChars, this);
  lblExplain->setObjectName("lblExplain");
  auto* cmdExport = AddButton(this, "cmdExport", "&Export...");
  auto* cmdCancel = AddButton(this, "cmdCancel", "&Cancel");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(optCookbook_);
  layout->addWidget(chkFast_);
  layout->addWidget(optMealMaster_);
  layout->addWidget(optGeneric_);
  layout->addWidget(chkNoLineBreaks_);
  layout->addWidget(lblExplain);
  QHBoxLayout* buttons = RightAlignedRow({cmdExport, cmdCancel});
  layout->addLayout(buttons);

  connect(kinds, &QButtonGroup::buttonClicked, this, &frmExport::chooseKind);
  connect(cmdExport, &QPushButton::clicked, this, &frmExport::exportRecipes);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
  // Sets the initial state with the cookbook choice checked: FAST is enabled and no-line-breaks is
  // disabled.
  chooseKind();
}

// Each box belongs to one choice.
void frmExport::chooseKind() {
  chkFast_->setEnabled(optCookbook_->isChecked());
  chkNoLineBreaks_->setEnabled(optGeneric_->isChecked());
}

void frmExport::exportRecipes() {
  std::optional<TransferJob> job;
  if (optCookbook_->isChecked()) {
    job = ExportMJT(ctx_);
    // The fast flag is set only on a cookbook job.
    if (job) job->fast = chkFast_->isChecked();
  } else {
    // The no-line-breaks box is read even for Meal-Master. It can stay ticked from an earlier
    // choice of the generic format while it is disabled.
    job = ConvertQK2MMF(ctx_, optMealMaster_->isChecked() ? "MM" : "Gen",
                        chkNoLineBreaks_->isChecked());
  }
  if (!job) return;
  emit selectionRequested(*job);
  // The window closes only after the job has been emitted.
  CloseChildWindow(this);
}

}  // namespace mj
