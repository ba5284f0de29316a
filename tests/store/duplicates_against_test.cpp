// Finding a cookbook's recipes that another cookbook holds, by walking both
// name-sorted lists in step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/duplicates.h"

namespace mj {
namespace {

struct AgainstCase {
  const char* name;
  std::vector<DupeKey> keys;   // in name order, as SortedDupeKeys gives them
  std::vector<DupeKey> other;  // in name order, as a comparison file holds them
  DupeCheck check;
  std::vector<int> marked;
};

class DuplicatesAgainstTable : public ::testing::TestWithParam<AgainstCase> {};

TEST_P(DuplicatesAgainstTable, MarksWhatTheOtherHolds) {
  const AgainstCase& c = GetParam();
  EXPECT_EQ(DuplicatesAgainst(c.keys, c.other, c.check), c.marked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicatesAgainstTable,
    ::testing::Values(
        AgainstCase{"NamesOnBothSidesOfEachOther",
                    {{"Apple", 2, 0, 4}, {"Bean", 2, 0, 1}, {"Bean", 5, 0, 3}, {"Fig", 1, 0, 2}},
                    {{"Aioli", 0, 0, 0}, {"Bean", 0, 0, 0}, {"Cake", 0, 0, 0}, {"Fig", 0, 0, 0}},
                    DupeCheck::kNameOnly,
                    {1, 2, 3}},
        AgainstCase{"CountsMustMatchAmongEqualNames",
                    {{"Pie", 2, 0, 1}, {"Pie", 3, 0, 2}, {"Pie", 4, 0, 3}, {"Tart", 1, 0, 4}},
                    {{"Pie", 4, 1, 0}, {"Pie", 2, 7, 0}, {"Tart", 2, 0, 0}},
                    DupeCheck::kMoreThanName,
                    {1, 3}},
        AgainstCase{"UnreadableRecipeIsNeverADuplicate",
                    {{"Pie", -1, 0, 1}, {"Stew", 3, 0, 2}},
                    {{"Pie", -1, 0, 0}, {"Stew", -1, 0, 0}},
                    DupeCheck::kMoreThanName,
                    {}},
        // Bytes above 127 sort after the letters, as the sorted lists have them.
        AgainstCase{"AccentedNamesSortLast",
                    {{"Zuppa", 2, 0, 2},
                     {"\xC9"
                      "clair",
                      2, 0, 1}},
                    {{"Zuppa", 0, 0, 0},
                     {"\xC9"
                      "clair",
                      0, 0, 0}},
                    DupeCheck::kNameOnly,
                    {1, 2}},
        AgainstCase{"NothingToCompareWith", {{"Soup", 2, 0, 1}}, {}, DupeCheck::kNameOnly, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
