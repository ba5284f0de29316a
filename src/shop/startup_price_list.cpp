/*
 * Works out which price list file to use from the DefPriceList setting. At startup it falls back
 * to the user folder's "price.lst" when the named file is missing, warns when that file is missing
 * too, and otherwise stores the chosen path back into the setting.
 */
#include "shop/startup_price_list.h"

#include "app/app_state.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"

namespace mj {

std::string DefaultPriceListPath(const Settings& settings, const Folders& folders) {
  const std::string named = Trim(settings.Get("DefPriceList"));
  if (named.empty()) return folders.InUser("price.lst");
  // A value holding "/" is taken as a path as it stands. A bare name such as "shop.lst" is looked
  // up in the user folder.
  return Contains(named, "/") ? named : folders.InUser(named);
}

std::string StartupPriceListPath(const AppState& state) {
  const std::string path = DefaultPriceListPath(state.settings, state.folders);
  // The fallback path is returned without checking that it exists; ChooseStartupPriceList checks
  // it next.
  return FileExists(path) ? path : state.folders.InUser("price.lst");
}

void ChooseStartupPriceList(AppState& state, Ui& ui) {
  const std::string path = StartupPriceListPath(state);
  state.priceListPath = path;
  // When even the fallback is missing, the setting is not rewritten.
  if (!FileExists(path)) {
    ui.Message("Price list could not be found. This could " + std::string(kCr) +
               "adversely affect MJT during saving recipes if you " + std::string(kCr) +
               "have the Add Items to Lists option selected.");
    return;
  }
  // The setting is stored only when it differs from the chosen path.
  if (state.settings.Get("DefPriceList") != path) state.StoreSetting("DefPriceList", path, ui);
}

}  // namespace mj
