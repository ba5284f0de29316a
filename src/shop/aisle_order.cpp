/*
 * Builds the by-aisle shopping list for one store. AisleRows first turns the price list into two
 * lookups, aisle by trimmed name and price by trimmed name and unit. It then fills each entry's
 * row from them and sorts the rows through SortAisleRows, which keys each row on one lower-cased,
 * tab-joined text. DefaultStoreIndex picks the store column, and CheckAisleListPath checks the
 * list's path before it is opened.
 */
#include "shop/aisle_order.h"

#include <algorithm>
#include <unordered_map>

#include "base/cp1252.h"
#include "base/paths.h"
#include "base/text.h"
#include "platform/ui.h"

namespace mj {
namespace {

// An aisle longer than the width is cut, then padded on the left. "7" becomes nine spaces and "7",
// and "12" becomes eight spaces and "12". A space sorts below digits, so "7" comes first as text.
std::string RightAligned(const std::string& aisle) {
  const std::string cut = aisle.substr(0, kAisleWidth);
  return std::string(kAisleWidth - cut.size(), ' ') + cut;
}

// The tab keeps name "ab" with unit "c" apart from name "a" with unit "bc" in the price lookup.
std::string NameAndUnit(std::string_view name, std::string_view unit) {
  return std::string(name) + '\t' + std::string(unit);
}

// Lower-casing makes the sort ignore case. The tab between fields makes a shorter field sort
// before a longer one that begins with the same text.
std::string SortText(const AisleRow& row, AisleSort order) {
  const std::string rest = row.item + '\t' + row.quantity + '\t' + row.unit + '\t' + row.price;
  return LowerCase(order == AisleSort::kByAisle ? row.aisle + '\t' + rest
                                                : rest + '\t' + row.aisle);
}

constexpr std::string_view kNoCurrentList =
    "Error attempting to open shopping list.  No current shopping list has been established.  "
    "Try opening a menu or shopping list (and save it) to establish a 'latest' shopping list "
    "before viewing the shopping list by aisle.";
constexpr std::string_view kListFileMissing =
    "File not found. Try opening a menu or shopping list (and save it) to establish a 'latest' "
    "shopping list before viewing the shopping list by aisle.";

}  // namespace

std::vector<AisleRow> AisleRows(const std::vector<ShoppingItem>& entries, const PriceList& prices,
                                std::size_t store, bool showPrices) {
  // The last word of the price list for each name and each name and unit.
  std::unordered_map<std::string, std::string> aisleByName;
  std::unordered_map<std::string, std::int64_t> priceByNameAndUnit;
  for (const PriceItem& item : prices.items) {
    const std::string name = Trim(item.name);
    // An aisle that is blank at this store does not overwrite an earlier item's aisle for the same
    // name. A later item's price for the same name and unit always replaces the earlier one.
    if (store < item.aisles.size() && !Trim(item.aisles[store]).empty())
      aisleByName[name] = Trim(item.aisles[store]);
    if (store < item.prices.size())
      priceByNameAndUnit[NameAndUnit(name, Trim(item.unit))] = item.prices[store];
  }
  std::vector<AisleRow> rows;
  for (const ShoppingItem& entry : entries) {
    AisleRow row{std::string(kNoAisle), entry.item, entry.quantity, entry.unit,
                 std::string(kNoPrice)};
    const std::string name = Trim(entry.item);
    // Only a found aisle is padded. An entry without one keeps the ten dots, and '.' sorts after
    // the space that begins every aisle shorter than ten characters.
    if (const auto aisle = aisleByName.find(name); aisle != aisleByName.end())
      row.aisle = RightAligned(aisle->second);
    const auto price = priceByNameAndUnit.find(NameAndUnit(name, Trim(entry.unit)));
    // The price lookup needs both name and unit, so the same item listed in another unit keeps the
    // dots.
    if (showPrices && price != priceByNameAndUnit.end()) row.price = PriceText(price->second);
    rows.push_back(std::move(row));
  }
  SortAisleRows(rows, AisleSort::kByAisle);
  return rows;
}

void SortAisleRows(std::vector<AisleRow>& rows, AisleSort order) {
  std::vector<std::pair<std::string, AisleRow>> keyed;
  // Each key is built once, before its row is moved out. stable_sort keeps rows with equal keys in
  // their incoming order.
  for (AisleRow& row : rows) keyed.emplace_back(SortText(row, order), std::move(row));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(keyed[i].second);
}

std::optional<std::size_t> DefaultStoreIndex(const std::vector<std::string>& stores,
                                             const std::string& defaultStore) {
  if (stores.empty()) return std::nullopt;
  const std::string wanted = LowerCase(Trim(defaultStore));
  for (std::size_t k = 0; k < stores.size(); ++k)
    if (!wanted.empty() && LowerCase(Trim(stores[k])) == wanted) return k;
  return 0;
}

bool CheckAisleListPath(const std::string& path, Ui& ui) {
  if (Trim(path).empty()) {
    ui.Message(std::string(kNoCurrentList));
    return false;
  }
  if (!FileExists(path)) {
    ui.Message(std::string(kListFileMissing));
    return false;
  }
  return true;
}

}  // namespace mj
