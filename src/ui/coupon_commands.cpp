// Opens the coupon editor from the main window's menus and toolbar.
#include "app/app_state.h"
#include "app/context.h"
#include "ui/frm_edit_coupons.h"
#include "ui/frm_qkmdi.h"
#include "ui/shopping_commands.h"
#include "ui/show_one.h"

namespace mj {
namespace {

// One coupon editor; a coupon file it cannot read keeps it closed after the
// message, so that nothing is written over the file.
void OpenCoupons(frmQKMDI& main) {
  if (RaiseOpen<frmEditCoupons>(main)) return;
  CouponEditor editor(CouponFilePath(main.context().state.folders));
  if (!editor.Open(main.context().ui)) return;
  main.openChild(new frmEditCoupons(main.context(), std::move(editor), &main.printEngine()));
}

}  // namespace

void WireCouponCommands(frmQKMDI& main) {
  main.setCommand("mnuShoppingCoupons", [&main] { OpenCoupons(main); });
}

}  // namespace mj
