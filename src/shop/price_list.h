#pragma once
// The price list: store names and, per item, its unit and each store's price
// and aisle. The binary file is a run of tagged values: N, S, the S store
// names, then per item its name, unit, S untagged 64-bit prices (amount times
// 10,000) and S aisles.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class Ui;

inline constexpr int kMaxStores = 20;

struct PriceItem {
  std::string name;
  std::string unit;
  std::vector<std::int64_t> prices;  // per store, the amount times 10,000
  std::vector<std::string> aisles;   // per store; empty or " " for none

  bool operator==(const PriceItem&) const = default;
};

struct PriceList {
  std::vector<std::string> stores;
  std::vector<PriceItem> items;

  int StoreCount() const { return static_cast<int>(stores.size()); }
  // A new item with zero prices and the given aisle at every store.
  PriceItem NewItem(std::string name, std::string unit, const std::string& aisle = "") const;
  bool operator==(const PriceList&) const = default;
};

// How the counts N and S are written: the editors write 32-bit counts, the
// store-names save a 16-bit store count.
enum class CountType { kInt16, kInt32 };
struct CountTypes {
  CountType items = CountType::kInt32;
  CountType stores = CountType::kInt32;
};

// The key the list is kept in order by: name, tab, unit, tab, the store
// values; compared by character code.
std::string SortKey(const PriceItem& item);
// Whether `a` sorts before `b` by their keys.
bool KeyLess(const PriceItem& a, const PriceItem& b);
bool IsSorted(const PriceList& list);
void SortPriceList(PriceList& list);

// A price amount shown with two decimals ("0.00").
std::string PriceText(std::int64_t price);
// The amount a typed price stands for: "" is 0, a number is rounded to four
// decimals; nullopt for anything else (letters, or beyond the amount's range).
std::optional<std::int64_t> ParsePrice(std::string_view text);

// The file's bytes.
std::string EncodePriceList(const PriceList& list, CountTypes types = {});
// The list the bytes hold; every count is checked against the bytes left
// before anything is allocated. Throws FileError (62 for a file cut short,
// 321 for counts no price list can have).
PriceList DecodePriceList(std::string_view bytes, const std::string& path);

// Reads a price list file and sorts it when it is not in order. Throws FileError.
PriceList ReadPriceList(const std::string& path);
// Replaces the file whole through a temporary beside it. Throws FileError.
void WritePriceList(const std::string& path, const PriceList& list, CountTypes types = {});

struct StoreNames {
  int itemCount = 0;
  std::vector<std::string> stores;
};
// `GetStores`: N and the store names of the price list; nullopt after the
// message when it cannot be read.
std::optional<StoreNames> GetStores(const std::string& path, Ui& ui);

}  // namespace mj
