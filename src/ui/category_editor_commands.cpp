// Opens the category editor from the main window's menus and toolbar.
#include "app/app_state.h"
#include "ui/category_commands.h"
#include "ui/frm_edit_cate.h"
#include "ui/frm_qkmdi.h"
#include "ui/show_one.h"

namespace mj {
namespace {

// One category editor: a second command brings it forward. Without an open
// cookbook the editor serves the default list new cookbooks start from.
void OpenCategoryEditor(frmQKMDI& main) {
  if (RaiseOpen<frmEditCate>(main)) return;
  Context& ctx = main.context();
  const CategoryListKind kind = ctx.state.cookbook.paths.qkf.empty() ? CategoryListKind::kDefaults
                                                                     : CategoryListKind::kCookbook;
  auto* editor = new frmEditCate(ctx, kind, &main.printEngine());
  QObject::connect(editor, &frmEditCate::childWindowRequested, &main,
                   [&main](QWidget* window) { main.openChild(window); });
  main.openChild(editor);
  // The editor saves against the cookbook and the category numbers it opened on.
  main.holdCommands(editor, {"mnuFileNewCook", "mnuFileOpenCook", "mnuFileSaveCookAs",
                             "mnuFileRenameCook", "mnuFileDeleteCook", "mnuFileImport",
                             "mnuFileQuickWeb", "mnuRecipesList", "mnuRecipesCategorize"});
}

}  // namespace

void WireCategoryEditorCommands(frmQKMDI& main) {
  main.setCommand(QStringLiteral("mnuRecipesCategories"), [&main] { OpenCategoryEditor(main); });
}

}  // namespace mj
