/*
 * Derives candidate conversions and merges the new ones into the table. ExpandCandidates,
 * ExpandAllCandidates and SmartCandidates each pass every derived entry through a
 * CandidateCollector, which stops the scan once the collection is full. KeepNewCandidates moves
 * the table into a CandidateCheck. That check checks the candidates in order against a
 * ConversionIndex that grows as each new one is inserted, asking the user about factors that
 * disagree. The caller's table is then replaced by the index's sorted contents. The status and
 * stop callbacks of ExpandControl may be empty and are then skipped.
 */
#include "shop/conversion_expand.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/ui.h"
#include "shop/conversion_index.h"
#include "shop/decimal_text.h"

namespace mj {
namespace {

// Factors closer than this agree: a table typed by hand rounds them.
constexpr double kFactorTolerance = 0.0001;
// The progress text is refreshed every this many candidates.
constexpr std::size_t kProgressEvery = 10;

class CandidateCollector {
 public:
  explicit CandidateCollector(Ui& ui) : ui_(ui) {}
  // False once the collection is full.
  bool Add(std::optional<UnitConversion> candidate) {
    if (candidate) candidates_.push_back(std::move(*candidate));
    // The size is checked after every call, even one that added nothing, so the 19000th candidate
    // is kept and the caller's loop ends on that call with the message shown once.
    if (candidates_.size() < kMaxCandidates) return true;
    ui_.Message("Max # candidate conversions (19000) reached. Discontinuing check here..");
    return false;
  }
  ConversionTable Take() { return std::move(candidates_); }

 private:
  Ui& ui_;
  ConversionTable candidates_;
};

// Looks between the first '(' and the first ')' of the unit for a number, a blank and a unit. For
// "can (16 fl oz)" the inside is "16 fl oz", the size is 16 and the size unit "fl oz", giving 1
// can (16 fl oz) = 16 fl oz. No parentheses, no blank, an unusable number or nothing after the
// blank gives no candidate.
std::optional<UnitConversion> PackageSize(const UnitConversion& entry, const std::string& unit) {
  const std::size_t open = unit.find('(');
  const std::size_t close = unit.find(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
  const std::string inside = Trim(std::string_view(unit).substr(open + 1, close - open - 1));
  const std::size_t blank = inside.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  const std::optional<double> size = ReadNumber(inside.substr(0, blank));
  const std::string sizeUnit = Trim(std::string_view(inside).substr(blank + 1));
  if (!size || !UsableFactor(*size) || sizeUnit.empty()) return std::nullopt;
  return UnitConversion{entry.item, unit, *size, sizeUnit};
}

std::string EntryText(const UnitConversion& entry, std::string_view gap) {
  return entry.item + std::string(gap) + entry.fromUnit + " = " + DecimalText(entry.factor) +
         std::string(gap) + entry.toUnit;
}

// The default answer is No, so confirming without a choice keeps the table's factor.
Answer AskReplace(const UnitConversion& yours, const UnitConversion& derived, Ui& ui) {
  return ui.AskYesNoCancel("Possible bad conversion in your table" + std::string(kCr) +
                               "You have:  " + EntryText(yours, "  ") + std::string(kCr) +
                               "MJT got:  " + EntryText(derived, " ") + std::string(kCr) +
                               "Replace yours with MJT's ?",
                           Answer::kNo, Icon::kQuestion);
}

// Checks the candidates one by one against the table as it grows.
class CandidateCheck {
 public:
  // The table is moved into the index, so the caller's table stays moved-from until
  // KeepNewCandidates assigns the result back.
  CandidateCheck(ConversionTable& table, Ui& ui, const ExpandControl& control)
      : index_(std::move(table)), ui_(ui), control_(control) {}

  ExpandResult Run(const ConversionTable& candidates) {
    Status("Checking " + std::to_string(candidates.size()) +
           " candidate conversions for duplicates...");
    // Stops early on an abort, a stop request, or a Check that ends the run.
    for (std::size_t k = 0; k < candidates.size() && !result_.aborted; ++k) {
      if (control_.stopRequested && control_.stopRequested()) break;
      // Progress shows at the 1st, 11th, 21st candidate and so on, with the count kept so far.
      if (k % kProgressEvery == 0)
        Status("checking #" + std::to_string(k + 1) + "/" + std::to_string(candidates.size()) +
               "   kept: " + std::to_string(result_.kept));
      if (!Check(candidates[k])) break;
    }
    // A stop request or the table-size limit still reports the count, but an abort does not.
    if (!result_.aborted)
      ui_.Message(std::to_string(result_.kept) + " new conversions created.", Icon::kInformation);
    return result_;
  }

  ConversionTable Table() { return index_.Table(); }

 private:
  void Status(const std::string& text) const {
    if (control_.status) control_.status(text);
  }

  // False when the run ends here.
  bool Check(const UnitConversion& candidate) {
    // A candidate from a unit to itself carries no information; chaining an entry with itself
    // gives one.
    if (candidate.fromUnit == candidate.toUnit) return true;
    if (UnitConversion* existing = index_.FirstWithUnits(candidate))
      return CheckDuplicate(*existing, candidate);
    // Only a candidate whose unit pair the table lacks can grow the table, so the limit is checked
    // here.
    if (index_.size() >= static_cast<std::size_t>(kMaxConversions)) {
      ui_.Message("# conversions = max (19000). Stopping here.");
      return false;
    }
    index_.Insert(candidate);
    ++result_.kept;
    return true;
  }

  bool CheckDuplicate(UnitConversion& existing, const UnitConversion& candidate) {
    // The index matched on the unordered unit pair, so a differing fromUnit means the candidate
    // runs the other way.
    const bool reversed = existing.fromUnit != candidate.fromUnit;
    if (reversed && !UsableFactor(candidate.factor)) {
      ui_.Message(" AU: " + DecimalText(existing.factor) + " " + DecimalText(candidate.factor));
      result_.aborted = true;
      return false;
    }
    // Example: the table has cup to oz = 8 and the candidate is oz to cup = 0.12. Reversed, this
    // is 8.333, which differs by more than 0.0001, so the user is asked. A candidate of 0.125
    // gives exactly 8 and passes silently.
    const double derived = reversed ? 1 / candidate.factor : candidate.factor;
    // Written as a negated test so that a NaN difference counts as agreeing rather than prompting.
    if (!(std::fabs(derived - existing.factor) > kFactorTolerance)) return true;
    const UnitConversion replacement{existing.item, existing.fromUnit, derived, existing.toUnit};
    switch (AskReplace(existing, replacement, ui_)) {
      case Answer::kYes:
        // The factor changes in place in the index; the entry keeps its position and stored sort
        // key.
        existing.factor = derived;
        result_.factorsChanged = true;
        return true;
      case Answer::kNo:
        return true;
      case Answer::kCancel:
        ui_.Message("Expand operation aborted.", Icon::kInformation);
        result_.aborted = true;
        return false;
    }
    return true;
  }

  ConversionIndex index_;
  Ui& ui_;
  const ExpandControl& control_;
  ExpandResult result_;
};

}  // namespace

// Only the first matching unit case below is used.
std::optional<UnitConversion> ChainConversions(const UnitConversion& source,
                                               const UnitConversion& entry) {
  // A generic source adopts the entry's item. A generic entry with a specific source has a
  // different item and gives nothing.
  const bool generic = source.item == kAnyItem;
  if (entry.item != source.item && !generic) return std::nullopt;
  if (!UsableFactor(source.factor) || !UsableFactor(entry.factor)) return std::nullopt;
  const std::string& item = generic ? entry.item : source.item;
  const double f = source.factor;
  const double g = entry.factor;
  std::optional<UnitConversion> candidate;
  // Example: source 1 cup = 8 oz (f = 8) and entry 1 cup = 16 tbsp (g = 16) share their fromUnit.
  // This gives 1 oz = 16/8 = 2 tbsp. The other cases follow the same pattern, e.g. entry 1 oz = 2
  // tbsp with source 1 cup = 8 oz gives 1 cup = 16 tbsp.
  if (entry.fromUnit == source.fromUnit)
    candidate = UnitConversion{item, source.toUnit, g / f, entry.toUnit};
  else if (entry.toUnit == source.fromUnit)
    candidate = UnitConversion{item, source.toUnit, 1 / (f * g), entry.fromUnit};
  else if (entry.fromUnit == source.toUnit)
    candidate = UnitConversion{item, source.fromUnit, f * g, entry.toUnit};
  else if (entry.toUnit == source.toUnit)
    candidate = UnitConversion{item, source.fromUnit, f / g, entry.fromUnit};
  // The derived factor can still be unusable, for instance from a product of two tiny factors, so
  // it is checked again.
  if (candidate && !UsableFactor(candidate->factor)) return std::nullopt;
  return candidate;
}

ConversionTable ExpandCandidates(const ConversionTable& table, const UnitConversion& source,
                                 Ui& ui) {
  CandidateCollector collector(ui);
  for (const UnitConversion& entry : table)
    if (!collector.Add(ChainConversions(source, entry))) break;
  return collector.Take();
}

// Each unordered pair is chained once, the earlier entry as source. For 200 entries that is 19900
// pairs, which is already beyond the candidate limit.
ConversionTable ExpandAllCandidates(const ConversionTable& table, Ui& ui) {
  CandidateCollector collector(ui);
  for (std::size_t k = 0; k < table.size(); ++k)
    for (std::size_t e = k + 1; e < table.size(); ++e)
      if (!collector.Add(ChainConversions(table[k], table[e]))) return collector.Take();
  return collector.Take();
}

// Both units of every entry are tried; a unit without a package size in parentheses adds nothing.
ConversionTable SmartCandidates(const ConversionTable& table, Ui& ui) {
  CandidateCollector collector(ui);
  for (const UnitConversion& entry : table)
    for (const std::string* unit : {&entry.fromUnit, &entry.toUnit})
      if (!collector.Add(PackageSize(entry, *unit))) return collector.Take();
  return collector.Take();
}

ExpandResult KeepNewCandidates(ConversionTable& table, const ConversionTable& candidates, Ui& ui,
                               const ExpandControl& control) {
  CandidateCheck check(table, ui, control);
  const ExpandResult result = check.Run(candidates);
  // The table is replaced even after an abort, so the candidates kept and factors replaced before
  // it remain.
  table = check.Table();
  return result;
}

}  // namespace mj
