#pragma once
// One entry of a shopping list: what to buy, how many and in what unit.
#include <string>

namespace mj {

struct ShoppingItem {
  std::string item;
  std::string unit;
  std::string quantity;
  // The quantity is written bare (not in quotes) in the list file: the
  // price and coupon editors append the number 1 this way.
  bool bareQuantity = false;

  bool operator==(const ShoppingItem&) const = default;
};

}  // namespace mj
