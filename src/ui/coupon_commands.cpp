// Opens the coupon editor from the main window's menus and toolbar.
#include "ui/frm_qkmdi.h"
#include "ui/shopping_commands.h"

namespace mj {

void WireCouponCommands(frmQKMDI& /*main*/) {}

}  // namespace mj
