/*
 * Checks a recipe's record chain in link order: head, information record, one ingredient record
 * per line, one quantity record per line, then the direction records. WalkRecipeChain runs the
 * Walk's steps in that order and stops after a step that breaks; every step writes into one
 * RecipeChain holding the entry the links give, the records passed and the fault. Given a Recipe
 * and DirectionLines, the walk fills them as it passes records. RecordView cuts bytes into
 * records, and RecordOwners finds records that two chains share.
 */
#include "store/recipe_chain.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "store/limits.h"
#include "store/record_layout.h"

namespace mj {
namespace {

// Only 'N', 'I' and 'Q' have their own names; any other kind, 'D' in the walk, is called
// "direction".
const char* PartName(char kind) {
  switch (kind) {
    case 'N':
      return "information";
    case 'I':
      return "ingredient";
    case 'Q':
      return "quantity";
    default:
      return "direction";
  }
}

// One walk along a chain: follows links with their checks, notes the
// first fault and, when asked, fills the recipe from the records passed.
class Walk {
 public:
  Walk(const RecordView& file, RecipeChain& chain, Recipe* recipe, DirectionLines* lines)
      : file_(file), chain_(chain), recipe_(recipe), lines_(lines) {}

  // The head record's counts; false when the chain cannot be walked.
  bool Head(std::int32_t head) {
    // A head below 2 is rejected: 0 ends a chain, and record 1 is never a recipe record.
    if (head < 2 || head > file_.count() || KindOf(file_.Record(head)) != 'R') {
      Break("record " + std::to_string(head) + " is not the head record of a recipe");
      return false;
    }
    // The head joins the record list before its counts are checked, so a chain with a bad count
    // still lists it.
    chain_.records.push_back(head);
    const RecipeHeadRecord h = UnpackRecipeHead(file_.Record(head));
    chain_.entry.name = h.title;
    chain_.entry.info = h.link;
    chain_.directionCount = h.directionCount;
    ingredientCount_ = h.ingredientCount;
    if (h.ingredientCount < 0 || h.ingredientCount > kMaxIngredients) {
      Break("its head record counts " + std::to_string(h.ingredientCount) + " ingredient lines");
      return false;
    }
    if (h.directionCount < 1 || h.directionCount > kMaxDirectionLines) {
      Break("its head record counts " + std::to_string(h.directionCount) + " direction lines");
      return false;
    }
    if (recipe_ != nullptr) {
      recipe_->title = h.title;
      recipe_->categoryCount = h.categoryCount;
      // assign empties every line, so fields the walk never reaches are blank rather than left
      // over from an earlier recipe.
      recipe_->ingredients.assign(static_cast<std::size_t>(h.ingredientCount), IngredientLine{});
    }
    if (lines_ != nullptr) lines_->clear();
    return true;
  }

  // The information record, then the ingredient lines: their ingredient
  // records, then their quantity records. Gives the link to the first
  // direction record.
  std::optional<std::int32_t> InfoAndIngredients() {
    const auto info = Follow(chain_.entry.info, 'N');
    if (!info) return std::nullopt;
    if (recipe_ != nullptr) {
      RecipeInfoRecord r = UnpackRecipeInfo(*info);
      recipe_->contributor = std::move(r.contributor);
      recipe_->yield = std::move(r.yield);
      recipe_->prepTime = std::move(r.prepTime);
    }
    // The information record's link leads to the first ingredient record or, with no ingredient
    // lines, straight to the first direction record; with none, the entry's ingredient links stay
    // 0.
    std::optional<std::int32_t> link = LinkOf(*info);
    if (ingredientCount_ == 0) return link;
    chain_.entry.ingredients = *link;
    link = Pass(*link, 'I', [this](IngredientLine& line, std::string_view record) {
      IngredientRecord r = UnpackIngredient(record);
      line.ingredient = std::move(r.ingredient);
      line.unit = std::move(r.unit);
    });
    if (!link) return std::nullopt;
    chain_.entry.quantities = *link;
    // The last ingredient record links to the first quantity record, and the last quantity record
    // to the first direction record.
    return Pass(*link, 'Q', [](IngredientLine& line, std::string_view record) {
      QuantityRecord r = UnpackQuantity(record);
      line.quantity = std::move(r.quantity);
      line.preparation = std::move(r.preparation);
      line.link = NutritionLinkOf(r);
    });
  }

  // The direction records the head counts; the last one links to none.
  void Directions(std::int32_t link) {
    chain_.entry.directions = link;
    const int rnd = chain_.directionCount;
    for (int i = 1; i <= rnd; ++i) {
      const auto record = Follow(link, 'D');
      if (!record) return;
      // L moves only after a record passes Follow: after an early end it is the line whose link
      // was 0, after a broken link the last good line.
      chain_.entry.L = link;
      chain_.directionsRead = i;
      DirectionRecord r = UnpackDirection(*record);
      if (lines_ != nullptr) lines_->push_back(std::move(r.text));
      link = r.link;
      if (link == 0 && i < rnd) {
        chain_.fault = RecipeChain::Fault::kEarlyEnd;
        chain_.problem =
            "its directions end after line " + std::to_string(i) + " of " + std::to_string(rnd);
        return;
      }
    }
    if (link != 0) {
      chain_.fault = RecipeChain::Fault::kLateEnd;
      chain_.problem =
          "its directions go on past their last line (line " + std::to_string(rnd) + ")";
    }
  }

  // A chain that passes a record twice loops: its lines repeat, and
  // releasing it would make the free chain loop.
  void CheckNoRecordTwice() {
    std::vector<std::int32_t>& records = chain_.records;
    // Sorting reorders the records list for good: afterwards it holds the chain's records by
    // number, not in walk order.
    std::sort(records.begin(), records.end());
    const auto twice = std::adjacent_find(records.begin(), records.end());
    if (twice != records.end())
      Break("its chain runs through record " + std::to_string(*twice) + " twice");
  }

 private:
  // The record `link` reaches when it lies inside the file and holds a
  // record of `kind`; nullopt (the chain broken) otherwise.
  std::optional<std::string_view> Follow(std::int32_t link, char kind) {
    const std::string part = PartName(kind);
    // 0 and 1 count as outside too, so an ingredient or quantity pass that reaches a link of 0 too
    // soon breaks.
    if (link < 2 || link > file_.count()) {
      Break("its " + part + " records link to record " + std::to_string(link) +
            ", outside the file");
      return std::nullopt;
    }
    const std::string_view record = file_.Record(link);
    if (KindOf(record) != kind) {
      Break("record " + std::to_string(link) + ", linked as one of its " + part +
            " records, holds something else");
      return std::nullopt;
    }
    chain_.records.push_back(link);
    return record;
  }

  // Passes one record of `kind` per ingredient line from `link`, handing
  // each to `fill` with its line; gives the link the last one holds.
  template <typename Fill>
  std::optional<std::int32_t> Pass(std::int32_t link, char kind, Fill fill) {
    for (int i = 0; i < ingredientCount_; ++i) {
      const auto record = Follow(link, kind);
      if (!record) return std::nullopt;
      if (recipe_ != nullptr) fill(recipe_->ingredients[static_cast<std::size_t>(i)], *record);
      link = LinkOf(*record);
    }
    return link;
  }

  // Callers stop the walk after a Break, but the duplicate check can still replace an early or
  // late end with kBroken.
  void Break(std::string problem) {
    chain_.fault = RecipeChain::Fault::kBroken;
    chain_.problem = std::move(problem);
  }

  const RecordView& file_;
  RecipeChain& chain_;
  Recipe* recipe_;
  DirectionLines* lines_;
  int ingredientCount_ = 0;
};

}  // namespace

RecordView::RecordView(std::string_view bytes)
    : bytes_(bytes), count_(static_cast<std::int64_t>(bytes.size() / kRecordLength)) {}

std::string_view RecordView::Record(std::int64_t n) const {
  return bytes_.substr(static_cast<std::size_t>(n - 1) * kRecordLength, kRecordLength);
}

NutritionLink NutritionLinkOf(const QuantityRecord& r) {
  NutritionLink link;
  if (!r.databaseLetter.empty()) link.database = r.databaseLetter;
  link.food = std::atoi(r.foodNumber.c_str());
  if (!r.measureCode.empty()) link.measure = r.measureCode;
  return link;
}

RecipeChain WalkRecipeChain(const RecordView& file, std::int32_t head, Recipe* recipe,
                            DirectionLines* lines) {
  RecipeChain chain;
  chain.entry.head = head;
  Walk walk(file, chain, recipe, lines);
  if (!walk.Head(head)) return chain;
  const std::optional<std::int32_t> directions = walk.InfoAndIngredients();
  if (!directions) return chain;
  walk.Directions(*directions);
  // A broken walk skips the duplicate check; early and late ends still get it.
  if (chain.fault != RecipeChain::Fault::kBroken) walk.CheckNoRecordTwice();
  return chain;
}

bool EntryMatchesChain(const RecipeIndexEntry& entry, const RecipeChain& chain) {
  const RecipeIndexEntry& c = chain.entry;
  // A chain with no ingredient lines has ingredients 0, and then the entry's two ingredient links
  // are not compared.
  const bool hasLines = c.ingredients != 0;
  return entry.head == c.head && entry.info == c.info && entry.directions == c.directions &&
         entry.L == c.L &&
         (!hasLines || (entry.ingredients == c.ingredients && entry.quantities == c.quantities));
}

RecordOwners::RecordOwners(std::int64_t recordCount)
    : owners_(static_cast<std::size_t>(std::max<std::int64_t>(recordCount, 0)) + 1, -1) {}

int RecordOwners::Claim(const RecipeChain& chain, int owner) {
  int earlier = -1;
  for (const std::int32_t record : chain.records) {
    int& o = owners_[static_cast<std::size_t>(record)];
    // Only the first conflicting owner is reported, yet every record still passes to the new
    // owner; records the same owner claimed before are no conflict.
    if (o >= 0 && o != owner && earlier < 0) earlier = o;
    o = owner;
  }
  return earlier;
}

}  // namespace mj
