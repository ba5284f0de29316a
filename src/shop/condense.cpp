/*
 * Condenses a shopping list. CondenseShoppingList sorts the list and groups entries with numeric
 * quantities under the first entry of each trimmed item name. It then folds each later entry into
 * that head through CondenseMatch, which converts through the unit table when the units differ.
 * Entries that do not merge stay as they are, entries with non-numeric quantities pass straight
 * through, and the result is sorted again. CondenseProgress shows progress per group only for long
 * lists.
 */
#include "shop/condense.h"

#include <cmath>
#include <map>
#include <memory>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/ui.h"
#include "shop/decimal_text.h"
#include "shop/shopping_order.h"

namespace mj {
namespace {

// More heads than this and condensing shows its progress.
constexpr std::size_t kQuietHeads = 101;

std::optional<double> QuantityOf(const ShoppingItem& entry) {
  return ReadNumber(Trim(entry.quantity));
}

struct Sum {
  double quantity;
  std::string unit;
};

// Expressed in the larger of the two units: the table's factor says how
// many of one make the other.
Sum SumThrough(const ConversionMatch& match, double qH, const std::string& uH, double qF,
               const std::string& uF) {
  // Forward, k is follower units per head unit, so qF / k is in head units. Example: qH 1, qF 3, k
  // 3 gives sum 2 in uH. With k 1/3, qH 3 and qF 1, the sum is 6 in uH, which is kept in uF as 6 ×
  // 1/3 = 2.
  const double k = match.factor;
  if (match.direction == ConversionDirection::kForward) {
    const double sum = qH + qF / k;
    return k < 1 ? Sum{sum * k, uF} : Sum{sum, uH};
  }
  // Backward, k is head units per follower unit, so qF * k is in head units. A k above 1 means uF
  // is the larger unit, and the sum is divided into it.
  const double sum = qH + qF * k;
  return k > 1 ? Sum{sum / k, uF} : Sum{sum, uH};
}

struct Group {
  ShoppingItem head;
  std::vector<ShoppingItem> followers;
};

class CondenseProgress {
 public:
  CondenseProgress(std::size_t heads, Ui& ui) : heads_(heads) {
    if (heads > kQuietHeads)
      window_ =
          ui.StartProgress("Condensing Shopping List", "finding condense candidates...", false);
  }
  void Done(std::size_t head) {
    // Example: with 200 heads, finishing head 99 shows 100 × 100 / 200 = 50 percent. Without a
    // window, which is the case for 101 heads or fewer, nothing is shown.
    if (window_) window_->SetPercent(static_cast<int>(100 * (head + 1) / heads_));
  }

 private:
  std::size_t heads_;
  std::unique_ptr<Progress> window_;
};

}  // namespace

std::optional<ShoppingItem> CondenseMatch(const ShoppingItem& head, const ShoppingItem& follower,
                                          const ConversionTable& table, Ui& ui) {
  const std::optional<double> qH = QuantityOf(head);
  const std::optional<double> qF = QuantityOf(follower);
  if (!qH || !qF) return std::nullopt;
  const std::string uH = Trim(head.unit);
  const std::string uF = Trim(follower.unit);
  // With matching trimmed units, the plain sum keeps the head's unit text as it stood, untrimmed.
  Sum sum{*qH + *qF, head.unit};
  if (uF != uH) {
    const std::optional<ConversionMatch> match = FindConversion(table, head.item, uH, uF);
    if (!match) return std::nullopt;
    if (UsableFactor(match->factor)) sum = SumThrough(*match, *qH, head.unit, *qF, follower.unit);
    // A factor that cannot be used and a sum that is not finite both end with the same message,
    // and the follower is left unmerged.
    if (!UsableFactor(match->factor) || !std::isfinite(sum.quantity)) {
      ui.Message("Error in CondenseMatch: " + Trim(head.quantity) + " " + Trim(follower.quantity) +
                 " " + DecimalText(match->factor));
      return std::nullopt;
    }
  }
  return ShoppingItem{head.item, sum.unit, DecimalText(sum.quantity)};
}

bool CondenseShoppingList(std::vector<ShoppingItem>& list, const std::string& conversionsPath,
                          Ui& ui) {
  const std::optional<ConversionTable> table = ReadConversions(conversionsPath);
  if (!table) {
    ui.Message(std::string(kConversionsUnreadable));
    return false;
  }
  SortShoppingList(list);
  std::vector<ShoppingItem> condensed;
  std::vector<Group> groups;
  // Every entry of an item follows that item's first entry, even where an
  // item differing only in case sorts between them.
  std::map<std::string, std::size_t> groupOfItem;
  for (ShoppingItem& entry : list) {
    // An entry whose quantity is not a number is never grouped and goes to the result as it is.
    if (!QuantityOf(entry)) {
      condensed.push_back(std::move(entry));
      continue;
    }
    // try_emplace records the group index only the first time a trimmed name is seen; later
    // entries find that index.
    const auto [group, isNew] = groupOfItem.try_emplace(Trim(entry.item), groups.size());
    if (isNew)
      groups.push_back({std::move(entry), {}});
    else
      groups[group->second].followers.push_back(std::move(entry));
  }
  CondenseProgress progress(groups.size(), ui);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    Group& group = groups[g];
    for (ShoppingItem& follower : group.followers) {
      if (std::optional<ShoppingItem> merged = CondenseMatch(group.head, follower, *table, ui))
        group.head = std::move(*merged);
      else
        condensed.push_back(std::move(follower));
    }
    condensed.push_back(std::move(group.head));
    progress.Done(g);
  }
  SortShoppingList(condensed);
  list = std::move(condensed);
  return true;
}

}  // namespace mj
