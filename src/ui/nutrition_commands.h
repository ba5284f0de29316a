#pragma once
// The main window's nutrition commands: the Nutrition menu, its toolbar
// button and the editor's and droplist window's ways into the databases.
class frmQKMDI;

namespace mj {

void WireNutritionCommands(frmQKMDI& main);

}  // namespace mj
