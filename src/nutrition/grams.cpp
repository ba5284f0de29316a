/*
 * Finds the gram weight of an ingredient quantity and unit through a fixed chain of attempts in
 * GramFinder::Find, which stops at the first attempt that yields a weight. A mass unit converts
 * directly. Otherwise the linked item's two household measures are tried, first by exact unit and
 * then through conversion-table entries to the measure's unit, each round after the measures'
 * units are cut down further (at a comma, at a blank, to a parenthesised amount). A parenthesised
 * amount in the line's own unit is then unpacked into quantity and unit, and last the table is
 * asked for any conversion to a mass unit. Cvrt2Gram trims and checks the text before building the
 * finder, and every weight passes through Weighed.
 */
#include "nutrition/grams.h"

#include <cmath>

#include "base/cp1252.h"
#include "base/numbers.h"
#include "base/text.h"
#include "nutrition/qty_unit.h"
#include "platform/ui.h"

namespace mj {
namespace {

// One household measure of the item: `quantity` `unit` weigh `grams`.
struct Measure {
  double grams = 0;
  double quantity = 0;
  std::string unit;
  // The unit as the measure text has it, before any simplification.
  std::string written;

  // Guards Weight, which divides by quantity: a measure of 240 g for 1 cup weighs 0.5 cup at 240 *
  // 0.5 / 1 = 120 g.
  bool Usable() const {
    return quantity > 0 && grams > 0 && std::isfinite(quantity) && std::isfinite(grams) &&
           !unit.empty();
  }
  // The weight of `amount` of this measure's unit.
  double Weight(double amount) const { return grams * amount / quantity; }
};

// A measure text that does not parse leaves quantity 0 and an empty unit, so the measure is
// unusable but still carries its grams.
Measure MeasureOf(double grams, const std::string& text, Ui& ui) {
  Measure measure;
  measure.grams = grams;
  if (const std::optional<QtyUnit> parsed = ParseQtyUnit(text, ui)) {
    measure.quantity = parsed->quantity;
    measure.unit = parsed->unit;
    measure.written = parsed->unit;
  }
  return measure;
}

// Keeps only the trimmed text before the first mark, e.g. "cup, chopped" becomes "cup"; a unit
// without the mark is left as it is.
void CutAtFirst(std::string& unit, char mark) {
  if (const std::size_t at = unit.find(mark); at != std::string::npos)
    unit = Trim(unit.substr(0, at));
}

// The text between "(" and a later ")"; nullopt when the text has no such pair.
std::optional<std::string> InParentheses(const std::string& text) {
  const std::size_t open = text.find('(');
  if (open == std::string::npos) return std::nullopt;
  // The search for ")" starts at the "(", so a ")" that comes before the "(" is not paired.
  const std::size_t close = text.find(')', open);
  if (close == std::string::npos) return std::nullopt;
  return text.substr(open + 1, close - open - 1);
}

// An amount inside parentheses needs its number and unit apart ("10 oz").
bool HoldsBlank(const std::string& inner) {
  // Trimmed first so that blanks just inside the parentheses do not count as a separator.
  return Trim(inner).find(' ') != std::string::npos;
}

// Comparison is exact, so the name must already be lower-cased and trimmed; the first mass unit
// listing it wins.
const MassUnit* MassUnitNamed(std::string_view unit) {
  for (const MassUnit& mass : MassUnits())
    for (const std::string_view synonym : mass.synonyms)
      if (unit == synonym) return &mass;
  return nullptr;
}

// `amount` of unitA in unitB by the table; nullopt without a usable entry.
std::optional<double> ConvertByTable(const ConversionTable& table, std::string_view ingredient,
                                     double amount, std::string_view unitA,
                                     std::string_view unitB) {
  const std::optional<ConversionMatch> match = FindConversion(table, ingredient, unitA, unitB);
  // A match whose factor UsableFactor rejects counts the same as no entry.
  if (!match || !UsableFactor(match->factor)) return std::nullopt;
  // A forward match multiplies and a reverse one divides: factor 16 turns 2 into 32 forward or
  // 0.125 in reverse.
  return match->direction == ConversionDirection::kForward ? amount * match->factor
                                                           : amount / match->factor;
}

// The entries that could convert the unit for the ingredient, in table
// order: every search for a conversion of the unit finds the same entry
// among these alone.
ConversionTable EntriesOfUnit(const ConversionTable& table, std::string_view ingredient,
                              std::string_view unit) {
  ConversionTable entries;
  for (const UnitConversion& entry : table) {
    // Item and units are compared trimmed, and kAnyItem entries qualify for every ingredient.
    const std::string_view item = TrimView(entry.item);
    if ((item == ingredient || item == kAnyItem) &&
        (TrimView(entry.fromUnit) == unit || TrimView(entry.toUnit) == unit))
      entries.push_back(entry);
  }
  return entries;
}

// No grams and no method; the omission text says why the line is left out.
GramWeight Omitted(std::string omission) {
  return {std::nullopt, "", std::move(omission)};
}

class GramFinder {
 public:
  GramFinder(double q, std::string u, std::string ingredient, const NutritionItem& item,
             const ConversionTable& table, Ui& ui)
      : q_(q),
        u_(std::move(u)),
        ingredient_(std::move(ingredient)),
        item_(item),
        table_(table),
        entriesOfU_(EntriesOfUnit(table, ingredient_, u_)),
        ui_(ui) {}

  GramWeight Find() {
    // A mass unit needs no item measures, so the measures are parsed only after this fails.
    if (const std::optional<GramWeight> mass = ByMassUnit()) return *mass;
    m1_ = MeasureOf(item_.measure1Grams, item_.measure1, ui_);
    m2_ = MeasureOf(item_.measure2Grams, item_.measure2, ui_);
    if (const std::optional<GramWeight> found = ByMeasures()) return *found;
    // Each simplification stays in force for the ones after it.
    for (Measure* m : {&m1_, &m2_}) CutAtFirst(m->unit, ',');
    if (const std::optional<GramWeight> found = ByMeasures()) return *found;
    for (Measure* m : {&m1_, &m2_}) CutAtFirst(m->unit, ' ');
    if (const std::optional<GramWeight> found = ByMeasures()) return *found;
    for (Measure* m : {&m1_, &m2_}) UseParenthesisedAmount(*m);
    if (const std::optional<GramWeight> found = ByMeasures()) return *found;
    if (const std::optional<std::string> inner = InParentheses(u_)) {
      // Without a blank inside, as in "can (16oz)", the user is told and an empty GramWeight comes
      // back: no grams and no omission, so the line is not listed.
      if (!HoldsBlank(*inner)) {
        ui_.Message("Error... Cannot calculate nutrition analysis." + std::string(kCr) +
                    "You may need a space between your qty and unit" + std::string(kCr) +
                    "inside the ( ) in:" + std::string(kBreak) + u_);
        return {};
      }
      if (const std::optional<QtyUnit> amount = ParseQtyUnit(*inner, ui_)) {
        // The outer quantity multiplies the inner one: 2 "can (16 oz)" becomes 32 oz.
        q_ *= amount->quantity;
        u_ = amount->unit;
        // The cached entries depend on u_, so they must be rebuilt whenever u_ changes.
        entriesOfU_ = EntriesOfUnit(table_, ingredient_, u_);
        // "can (16 oz)" becomes 16 oz, a mass.
        if (const std::optional<GramWeight> mass = ByMassUnit()) return *mass;
        if (const std::optional<GramWeight> found = ByMeasures()) return *found;
      }
    }
    // Last resort: any table entry from the line's unit to one of the mass units.
    if (const std::optional<GramWeight> found = ByTableToMass()) return *found;
    return Omitted(std::string(kNoGramsOmission) + ingredient_);
  }

 private:
  // A weight found by one of the methods; one that is no usable number
  // leaves the line out.
  GramWeight Weighed(double grams, std::string method) const {
    // Rejects NaN, infinities and negative results, so a returned weight is always finite and at
    // least 0.
    if (!std::isfinite(grams) || grams < 0)
      return Omitted(std::string(kNoGramsOmission) + ingredient_);
    return {grams, std::move(method), std::nullopt};
  }

  std::optional<GramWeight> ByMassUnit() const {
    const MassUnit* mass = MassUnitNamed(u_);
    if (mass == nullptr) return std::nullopt;
    return Weighed(q_ * mass->grams, std::string(kKnownMass));
  }

  std::optional<GramWeight> ByMeasures() const {
    // Exact unit matches take precedence over table conversions, and measure 1 over measure 2 at
    // each stage.
    if (m1_.Usable() && u_ == m1_.unit) return Weighed(m1_.Weight(q_), std::string(kExactDesc1));
    if (m2_.Usable() && u_ == m2_.unit) return Weighed(m2_.Weight(q_), std::string(kExactDesc2));
    if (const std::optional<GramWeight> found = ByTable(m1_, kCvrtDesc1)) return found;
    return ByTable(m2_, kCvrtDesc2);
  }

  std::optional<GramWeight> ByTable(const Measure& m, std::string_view method) const {
    if (!m.Usable()) return std::nullopt;
    // Converts the line's quantity into the measure's unit, then weighs it: if the table turns 3
    // tbsp into 0.1875 cup and the measure is 240 g per 1 cup, the weight is 0.1875 * 240 / 1 = 45
    // g.
    const std::optional<double> amount = ConvertByTable(entriesOfU_, ingredient_, q_, u_, m.unit);
    if (!amount) return std::nullopt;
    return Weighed(m.Weight(*amount), std::string(method));
  }

  // "1 package (10 oz)" weighs as 10 oz.
  void UseParenthesisedAmount(Measure& m) const {
    // Reads the unit as written, because the earlier cuts at "," and " " may already have removed
    // the parentheses from unit.
    const std::optional<std::string> inner = InParentheses(m.written);
    if (!inner || !HoldsBlank(*inner)) return;
    if (const std::optional<QtyUnit> amount = ParseQtyUnit(*inner, ui_)) {
      // "1 package (10 oz)" becomes quantity 10 and unit oz, so the measure's grams then stand for
      // 10 oz.
      m.quantity *= amount->quantity;
      m.unit = amount->unit;
    }
  }

  std::optional<GramWeight> ByTableToMass() const {
    // Mass units and their synonyms are tried in MassUnits order; the first that the table
    // converts to wins.
    for (const MassUnit& mass : MassUnits())
      for (const std::string_view synonym : mass.synonyms)
        if (const std::optional<double> amount =
                ConvertByTable(entriesOfU_, ingredient_, q_, u_, synonym))
          return Weighed(*amount * mass.grams, std::string(kCvrtToMass) + std::string(mass.name));
    return std::nullopt;
  }

  double q_;
  std::string u_;
  std::string ingredient_;
  const NutritionItem& item_;
  const ConversionTable& table_;
  // Only the entries that mention u_ for this ingredient; must be kept in step with u_.
  ConversionTable entriesOfU_;
  Ui& ui_;
  // Filled by Find after the mass-unit check and then cut down step by step, each step working on
  // the previous step's result.
  Measure m1_;
  Measure m2_;
};

}  // namespace

const std::vector<MassUnit>& MassUnits() {
  // Grams per unit; the fluid-ounce names weigh the same as the mass ounce.
  static const std::vector<MassUnit> kUnits = {
      {"g", 1, {"g", "gm", "gram", "grams", "gramme", "grammes"}},
      {"oz", 28.3495231, {"oz", "ounce", "ounces", "fl oz", "fluid ounce", "fluid ounces"}},
      {"lb", 453.59237, {"lb", "lbs", "pound", "pounds"}},
      {"kg", 1000, {"kg", "kilogram", "kilograms", "kilogramme", "kilogrammes"}},
      {"hg", 100, {"hg", "hectogram", "hectograms", "hectogramme", "hectogrammes"}},
      {"dkg", 10, {"dkg", "decagram", "decagrams", "decagramme", "decagrammes"}},
      {"dg", 0.1, {"dg", "decigram", "decigrams", "decigramme", "decigrammes"}},
      {"mg", 0.001, {"mg", "milligram", "milligrams", "milligramme", "milligrammes"}},
      {"ug", 0.000001, {"ug", "microgram", "micrograms", "microgramme", "microgrammes"}},
  };
  return kUnits;
}

GramWeight Cvrt2Gram(std::string_view quantity, std::string_view unit, std::string_view ingredient,
                     const NutritionItem& item, const ConversionTable& table, Ui& ui) {
  const std::string q = Trim(quantity);
  // Only the unit is lower-cased; quantity and ingredient are just trimmed.
  const std::string u = LowerCase(Trim(unit));
  const std::string name = Trim(ingredient);
  const std::optional<double> amount = QuantityValue(q);
  // A fraction that QuantityValue cannot read gets its own text; any other unreadable or negative
  // quantity is called ambiguous.
  if (!amount && Contains(q, "/"))
    return Omitted("     Can't convert " + q + " to decimal for:  " + name + ", " + u + ", " + q);
  if (!amount || *amount < 0)
    return Omitted(std::string(kNoGramsOmission) + name + "(qty '" + q + "' is ambiguous)");
  if (u.empty()) return Omitted(std::string(kNoGramsOmission) + name);
  return GramFinder(*amount, u, name, item, table, ui).Find();
}

}  // namespace mj
