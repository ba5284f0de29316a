#pragma once
// A recipe's record chain walked with every check that copying the recipe
// relies on: each link inside the file, each record of the kind its place in
// the chain calls for, no record visited twice, and exactly as many records
// as the head record counts. Rebuilding the index, defragging and salvaging
// stand on it: a chain that passes reads whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/recipe.h"
#include "store/recipe_index.h"
#include "store/record_layout.h"

namespace mj {

// The whole records of a record file; a part record at the end is none.
class RecordView {
 public:
  explicit RecordView(std::string_view bytes);
  std::int64_t count() const { return count_; }
  // Record n, 1 <= n <= count().
  std::string_view Record(std::int64_t n) const;

 private:
  std::string_view bytes_;
  std::int64_t count_;
};

struct RecipeChain {
  enum class Fault {
    kNone,
    kEarlyEnd,  // the directions end (a link of 0) before the lines the head counts
    kLateEnd,   // the last line the head counts links on to another record
    kBroken,    // a count no recipe has, a link outside the file, to a record of
                // another kind or back into the chain
  };
  Fault fault = Fault::kNone;
  // The index entry the records give, as far as the walk got; the name is
  // the head record's title. After an early end, L is the line that ended.
  RecipeIndexEntry entry;
  int directionsRead = 0;
  int directionCount = 0;  // RND of the head record
  // Why the recipe cannot be read whole, in a few words; empty when it can.
  std::string problem;
  // Every record the walk passed, the head included.
  std::vector<std::int32_t> records;

  bool whole() const { return fault == Fault::kNone; }
};

// Walks the chain of the recipe whose head record is `head`. Given `recipe`
// and `lines`, fills them with what the records hold as they are passed
// (the whole recipe only when the chain is whole).
RecipeChain WalkRecipeChain(const RecordView& file, std::int32_t head, Recipe* recipe = nullptr,
                            DirectionLines* lines = nullptr);

// The nutrition link a quantity record holds.
NutritionLink NutritionLinkOf(const QuantityRecord& record);

// Whether an index entry points at exactly the records of the chain. The
// first ingredient and quantity links count only for a recipe that has
// ingredient lines; the name is not a link and does not count.
bool EntryMatchesChain(const RecipeIndexEntry& entry, const RecipeChain& chain);

// Which recipe each record of a file belongs to. Two chains that pass the
// same record cannot both be right: one of them holds the other's lines.
class RecordOwners {
 public:
  explicit RecordOwners(std::int64_t recordCount);
  // Claims the chain's records for `owner` (0 or more); gives the owner that
  // claimed one of them before, or -1.
  int Claim(const RecipeChain& chain, int owner);

 private:
  std::vector<int> owners_;
};

}  // namespace mj
