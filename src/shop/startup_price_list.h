#pragma once
// Which price list is current when the program starts.
#include <string>

namespace mj {

struct AppState;
struct Folders;
class Settings;
class Ui;

// The price list `DefPriceList` names, where new items go: "price.lst" in
// the user folder when the key is empty, a bare name taken in the user folder.
std::string DefaultPriceListPath(const Settings& settings, const Folders& folders);

// The price list `DefPriceList` names: "price.lst" in the user folder when
// empty, a bare name in the user folder, the user folder's "price.lst" when
// the file is missing.
std::string StartupPriceListPath(const AppState& state);

// Takes `DefPriceList` ("price.lst" in the user folder when empty, a bare
// name in the user folder, the user folder's "price.lst" when the file is
// missing), makes it the current price list and writes it back to
// `DefPriceList`; warns when even that file does not exist.
void ChooseStartupPriceList(AppState& state, Ui& ui);

}  // namespace mj
