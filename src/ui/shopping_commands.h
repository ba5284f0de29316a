#pragma once
// The main window's shopping commands: each subsystem's windows are opened
// from the menu items and toolbar buttons wired here.
class frmQKMDI;

namespace mj {

void WireShoppingListCommands(frmQKMDI& main);
void WireConversionCommands(frmQKMDI& main);
void WirePriceCommands(frmQKMDI& main);
void WireCostCommands(frmQKMDI& main);
void WireCouponCommands(frmQKMDI& main);

}  // namespace mj
