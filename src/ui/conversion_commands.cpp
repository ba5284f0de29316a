// Opens the unit-conversion editor from the main window's menus and toolbar.
#include "ui/frm_edit_cvrt.h"
#include "ui/frm_qkmdi.h"
#include "ui/shopping_commands.h"
#include "ui/show_one.h"

namespace mj {
namespace {

// A table that cannot be read has been reported; the editor then does not
// open, and the rest of the program goes on.
void OpenConversionEditor(frmQKMDI& main) {
  if (RaiseOpen<frmEditCvrt>(main)) return;
  auto* editor = new frmEditCvrt(main.context(), &main.printEngine());
  if (!editor->loaded()) {
    delete editor;
    return;
  }
  main.openChild(editor);
}

}  // namespace

void WireConversionCommands(frmQKMDI& main) {
  main.setCommand("mnuShoppingConversions", [&main] { OpenConversionEditor(main); });
}

}  // namespace mj
