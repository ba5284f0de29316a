// Opens the shopping cost and by-aisle views from the main window's menus and toolbar.
#include <memory>

#include "app/app_state.h"
#include "app/file_filters.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"
#include "shop/aisle_order.h"
#include "ui/frm_list_by_aisle.h"
#include "ui/frm_qkmdi.h"
#include "ui/frm_shop_cost.h"
#include "ui/shopping_commands.h"
#include "ui/show_one.h"

namespace mj {
namespace {

// The list to cost, proposing the current one; empty when cancelled.
std::string ChooseListToCost(Context& ctx) {
  FileDialogRequest request;
  request.title = "Select Shopping List to Cost...";
  const std::string& current = ctx.state.shoppingListPath;
  request.folder = Trim(current).empty() ? ctx.state.folders.user : DirOnly(current);
  request.presetName = current;
  request.filter = std::string(kShoppingListFilter);
  request.defaultExtension = "shp";
  const FileDialogResult chosen = ctx.ui.ChooseFile(request);
  return chosen.cancelled ? std::string() : chosen.name;
}

void ShowCost(frmQKMDI& main, const CostHolder& results) {
  if (RaiseOpen<frmShopCost>(main)) {
    for (frmShopCost* open : main.findChildren<frmShopCost*>()) open->showResults();
    return;
  }
  main.openChild(new frmShopCost(main.context(), &main.printEngine(), results));
}

// "List Cost": the chosen list becomes the current one and is costed; the
// window opens when some store prices something.
void ListCost(frmQKMDI& main, const CostHolder& results) {
  Context& ctx = main.context();
  const std::string path = ChooseListToCost(ctx);
  if (path.empty()) return;
  if (!FileExists(path)) {
    ctx.ui.Message("mnuViewShopListCost: File not found.");
    return;
  }
  ctx.state.shoppingListPath = path;
  std::optional<CostResults> computed = CostShopList(CostSourcesFor(ctx.state, path), ctx.ui);
  if (!computed) return;
  *results = std::move(computed);
  if ((*results)->SomePriceFound())
    ShowCost(main, results);
  else
    ctx.ui.Message("No prices found for items in selected shopping list.");
}

void ListByAisle(frmQKMDI& main) {
  Context& ctx = main.context();
  if (!CheckAisleListPath(ctx.state.shoppingListPath, ctx.ui)) return;
  if (!RaiseOpen<frmListByAisle>(main))
    main.openChild(new frmListByAisle(ctx, &main.printEngine()));
}

}  // namespace

void WireCostCommands(frmQKMDI& main) {
  const auto results = std::make_shared<std::optional<CostResults>>();
  main.setCommand("mnuViewShopCost", [&main, results] { ListCost(main, results); });
  main.setCommand("mnuViewShopByAisle", [&main] { ListByAisle(main); });
}

}  // namespace mj
