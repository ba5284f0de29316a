// The order categories are shown in, whatever order the files keep them in.
#include "find/category_order.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

// Each case gives category names in the files' order, then the order they are shown in as 1-based
// positions into that list, so {"soups", "breads", "cakes"} shows breads (2), cakes (3), then
// soups (1).
struct OrderCase {
  const char* what;
  std::vector<std::string> names;
  std::vector<int> shown;
};

class CategoryOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CategoryOrder, ShowsNumbersByNameWithoutRegardToCase) {
  EXPECT_EQ(CategoryDisplayOrder(GetParam().names), GetParam().shown);
}

// In the third case, "pies" and "Pies" tie, so Cakes (3) comes first, then pies (1) and Pies (2)
// in the files' order.
INSTANTIATE_TEST_SUITE_P(
    Lists, CategoryOrder,
    ::testing::Values(
        OrderCase{"file order is not name order", {"soups", "breads", "cakes"}, {2, 3, 1}},
        OrderCase{
            "capitals sort with their small letters", {"Soups", "appetizers", "Breads"}, {2, 3, 1}},
        OrderCase{
            "names alike but for case keep the files' order", {"pies", "Pies", "Cakes"}, {3, 1, 2}},
        OrderCase{"no categories", {}, {}}),
    [](const auto& info) {
      // Test names in gtest may hold only letters, digits and underscores, so each other character
      // of the description becomes an underscore.
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(CategoryOrder, NamesComeInTheOrderShown) {
  EXPECT_EQ(CategoryNamesInDisplayOrder({"soups", "Breads", "cakes"}),
            (std::vector<std::string>{"Breads", "cakes", "soups"}));
}

}  // namespace
}  // namespace mj
