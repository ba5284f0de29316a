#pragma once
// Deriving new conversions by chaining known ones ("Expand New", "Expand
// All"), and from the package sizes in unit names ("Smart Convert"). Each
// derived candidate is checked against the table: a candidate the table
// already holds (either way round) is dropped, after asking whether to
// replace a factor that disagrees; the others are added at their sorted
// place.
#include <functional>
#include <optional>
#include <string>

#include "shop/unit_conversions.h"

namespace mj {

class Ui;

// How an expansion reports its steps and learns that it should stop (its
// window was closed).
struct ExpandControl {
  std::function<void(const std::string&)> status;
  std::function<bool()> stopRequested;
};

struct ExpandResult {
  int kept = 0;                 // entries added to the table
  bool factorsChanged = false;  // the user replaced factors of the table
  bool aborted = false;         // cancelled at a question, or a failed check

  bool TableChanged() const { return kept > 0 || factorsChanged; }
};

// The most candidates one run collects.
inline constexpr std::size_t kMaxCandidates = 19000;

// The entry chaining `source` with `entry` gives: one of them converts
// between a unit of the other and a third unit. Entries of another item, or
// with a factor of zero or no number, give nothing. A generic source chained
// with an entry of one item gives an entry of that item.
std::optional<UnitConversion> ChainConversions(const UnitConversion& source,
                                               const UnitConversion& entry);

// The candidates of chaining `source` with every entry of the table.
ConversionTable ExpandCandidates(const ConversionTable& table, const UnitConversion& source,
                                 Ui& ui);
// The candidates of chaining every entry with each entry after it.
ConversionTable ExpandAllCandidates(const ConversionTable& table, Ui& ui);
// The candidates of the units with a package size in parentheses:
// "can (16 oz)" gives 1 can (16 oz) = 16 oz for the entry's item.
ConversionTable SmartCandidates(const ConversionTable& table, Ui& ui);

// Checks the candidates in order and adds the new ones to the table, which
// comes back sorted. Ends with the count of new conversions.
ExpandResult KeepNewCandidates(ConversionTable& table, const ConversionTable& candidates, Ui& ui,
                               const ExpandControl& control);

}  // namespace mj
