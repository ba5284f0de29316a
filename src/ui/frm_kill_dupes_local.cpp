/*
 * Shows the open cookbook's path and a choice between comparing names only or more than names, and
 * Run removes that cookbook's duplicate recipes through RemoveLocalDuplicates. Because the
 * deletion changes recipe numbers, Run surrounds the removal with shell calls that close and then
 * reopen the cookbook's windows.
 */
#include "ui/frm_kill_dupes_local.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/context.h"
#include "base/paths.h"
#include "platform/shell.h"
#include "platform/ui.h"
#include "store/duplicates.h"
#include "ui/child_window.h"
#include "ui/named_button.h"
#include "ui/qt_text.h"

namespace mj {
namespace {

constexpr const char* kWindowName = "frmKillDupesLocal";

}  // namespace

frmKillDupesLocal::frmKillDupesLocal(Context& ctx, QWidget* parent)
    : QWidget(parent), OpenWindowMark(this, ctx.state, kWindowName), ctx_(ctx) {
  setWindowTitle("Kill Duplicate Recipes in Cookbook");
  auto* lblCookbook = new QLabel(FromPath(ctx.state.cookbook.paths.qkf), this);
  lblCookbook->setObjectName("lblCookbook");

  auto* compare = new QGroupBox("Compare", this);
  compare->setObjectName("fraCompare");
  optNameOnly_ = new QRadioButton("check name only", compare);
  optNameOnly_->setObjectName("optNameOnly");
  auto* optMoreThanName = new QRadioButton("check more than name", compare);
  optMoreThanName->setObjectName("optMoreThanName");
  // More-than-name is the default, and Run reads only the name-only button to choose between the
  // two.
  optMoreThanName->setChecked(true);
  auto* compareLayout = new QVBoxLayout(compare);
  compareLayout->addWidget(optNameOnly_);
  compareLayout->addWidget(optMoreThanName);

  auto* cmdRun = new QPushButton("&Kill Dupes", this);
  cmdRun->setObjectName("cmdRun");
  cmdRun->setDefault(true);
  auto* cmdClose = new QPushButton("&Close", this);
  cmdClose->setObjectName("cmdClose");
  // The run and close buttons sit right-aligned in one row under the comparison box.
  QHBoxLayout* buttons = RightAlignedRow({cmdRun, cmdClose});

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblCookbook);
  layout->addWidget(compare);
  layout->addLayout(buttons);

  connect(cmdRun, &QPushButton::clicked, this, &frmKillDupesLocal::Run);
  connect(cmdClose, &QPushButton::clicked, this, [this] { CloseChildWindow(this); });
}

// The recipe list and the editor hold recipe numbers that the deletion
// shifts: they close first, and the list comes back showing every recipe.
void frmKillDupesLocal::Run() {
  // An empty path means no cookbook is open, so nothing is closed or changed.
  if (ctx_.state.cookbook.paths.qkf.empty()) {
    ctx_.ui.Message("No cookbook is open.");
    return;
  }
  const DupeCheck check =
      optNameOnly_->isChecked() ? DupeCheck::kNameOnly : DupeCheck::kMoreThanName;
  // CookbookOpened runs whether or not the removal produced a count, so the shell is brought back
  // after both outcomes.
  ctx_.shell.CloseCookbookWindows();
  const std::optional<int> deleted = RemoveLocalDuplicates(ctx_.state, check, ctx_.ui);
  ctx_.shell.CookbookOpened();
  // An empty optional ends here without a report. Otherwise the report combines the deleted count
  // with the comparison used, and then the recipe list is shown.
  if (!deleted) return;
  ctx_.ui.Message(DuplicatesReport(*deleted, check));
  ctx_.shell.ShowRecipeList();
}

}  // namespace mj
