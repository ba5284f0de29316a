/*
 * Holds the price list's binary format and the helpers around it. EncodePriceList and
 * DecodePriceList turn a PriceList into tagged bytes and back. ListReader checks each count
 * against the bytes left and throws FileError on input that is short or malformed. ReadPriceList
 * and WritePriceList add the file access and keep the list in KeyLess order. Prices are whole
 * numbers in ten-thousandths, which PriceText and ParsePrice convert to and from text.
 */
#include "shop/price_list.h"

#include <algorithm>
#include <cmath>

#include "base/file_error.h"
#include "base/numbers.h"
#include "base/tagged_value.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {
namespace {

// The largest amount the file's currency can hold, in whole units.
constexpr double kMaxAmount = 922337203685477.0;

// Bytes an item takes at least: two empty texts, S prices and S empty aisles.
std::size_t MinItemBytes(std::size_t stores) {
  // Each empty text takes 2 bytes and each untagged price 8. An item at 3 stores therefore needs
  // at least 4 + 3 * 10 = 34 bytes.
  return 2 * 2 + stores * (8 + 2);
}

// A 16-bit count is narrowed by a cast, so kInt16 is right only for counts up to 32767.
void PutCount(std::string& out, int count, CountType type) {
  if (type == CountType::kInt16)
    PutInt16Tagged(out, static_cast<std::int16_t>(count));
  else
    PutInt32Tagged(out, count);
}

class ListReader {
 public:
  // The reader keeps a reference to the path for its errors, so the path must outlive the reader.
  ListReader(std::string_view bytes, const std::string& path) : reader_(bytes), path_(path) {}

  // A count: any numeric type, a whole number from 0 to `most`.
  int Count(double most) {
    const TaggedValue value = Next();
    // Fractional, negative and too-large values are refused as an invalid format, which keeps the
    // cast below within int.
    if (!value.IsNumber() || value.number < 0 || value.number > most ||
        value.number != std::floor(value.number))
      throw FileError(kErrInvalidFileFormat, path_);
    return static_cast<int>(value.number);
  }
  std::string Text() { return Next().AsText(); }
  std::int64_t Price() {
    const auto price = reader_.Int64();
    if (!price) throw FileError(kErrInputPastEnd, path_);
    return *price;
  }
  // Refuses a count whose records could not fit in the bytes left.
  void CheckRoom(std::size_t count, std::size_t eachAtLeast) const {
    // Dividing the bytes left, rather than multiplying the count, cannot overflow. For example,
    // 1000 items of 34 bytes with 100 bytes left fail, since 100 / 34 = 2.
    if (eachAtLeast > 0 && count > reader_.remaining() / eachAtLeast)
      throw FileError(kErrInputPastEnd, path_);
  }

 private:
  TaggedValue Next() {
    auto value = reader_.Value();
    if (!value) throw FileError(kErrInputPastEnd, path_);
    return *value;
  }
  TaggedReader reader_;
  const std::string& path_;
};

StoreNames ReadHeader(ListReader& in) {
  StoreNames header;
  header.itemCount = in.Count(2147483647.0);
  const int stores = in.Count(kMaxStores);
  in.CheckRoom(stores, 2);
  for (int k = 0; k < stores; ++k) header.stores.push_back(in.Text());
  return header;
}

}  // namespace

PriceItem PriceList::NewItem(std::string name, std::string unit, const std::string& aisle) const {
  return {std::move(name), std::move(unit), std::vector<std::int64_t>(stores.size(), 0),
          std::vector<std::string>(stores.size(), aisle)};
}

std::string SortKey(const PriceItem& item) {
  std::string key = item.name + "\t" + item.unit;
  for (const std::int64_t price : item.prices) key += "\t" + PriceText(price);
  for (const std::string& aisle : item.aisles) key += "\t" + aisle;
  return key;
}

// Most pairs are ordered by their names and units alone: only when one's
// "name, tab, unit" begins the other's do the prices and aisles decide, and
// only then are the whole keys made.
bool KeyLess(const PriceItem& a, const PriceItem& b) {
  const std::string headA = a.name + "\t" + a.unit;
  const std::string headB = b.name + "\t" + b.unit;
  // When neither head begins the other, the full keys first differ inside the heads, so comparing
  // the heads gives the same order. "Egg\tdoz" against "Egg\tdozen" falls through to the full
  // keys.
  if (!headA.starts_with(headB) && !headB.starts_with(headA)) return headA < headB;
  return SortKey(a) < SortKey(b);
}

bool IsSorted(const PriceList& list) {
  return std::is_sorted(list.items.begin(), list.items.end(), KeyLess);
}

void SortPriceList(PriceList& list) {
  // The stable sort keeps items with equal keys in the order they came in.
  std::stable_sort(list.items.begin(), list.items.end(), KeyLess);
}

// Whole-number arithmetic: a list of thousands of prices is shown at once,
// and an exact half cent goes away from zero as the number formats do.
std::string PriceText(std::int64_t price) {
  const std::uint64_t magnitude =
      price < 0 ? 0 - static_cast<std::uint64_t>(price) : static_cast<std::uint64_t>(price);
  // Adding 50 and dividing by 100 turns ten-thousandths into cents, with halves rounded away from
  // zero. So 12350 gives "1.24" and -50 gives "-0.01", while -49 gives 0 and no minus sign.
  const std::uint64_t cents = (magnitude + 50) / 100;
  std::string text = (price < 0 && cents > 0 ? "-" : "") + std::to_string(cents / 100) + ".";
  text += static_cast<char>('0' + cents % 100 / 10);
  text += static_cast<char>('0' + cents % 10);
  return text;
}

std::optional<std::int64_t> ParsePrice(std::string_view text) {
  // Blank text counts as 0. Any other text must read as a number whose size is below kMaxAmount,
  // and is scaled to ten-thousandths with halves to even, so "1.5" gives 15000.
  if (Trim(text).empty()) return 0;
  const std::optional<double> value = ReadNumber(text);
  if (!value || !(std::fabs(*value) < kMaxAmount)) return std::nullopt;
  return static_cast<std::int64_t>(RoundHalfEven(*value * 10000.0));
}

std::string EncodePriceList(const PriceList& list, CountTypes types) {
  std::string out;
  PutCount(out, static_cast<int>(list.items.size()), types.items);
  PutCount(out, list.StoreCount(), types.stores);
  for (const std::string& store : list.stores) PutTextTagged(out, store);
  for (const PriceItem& item : list.items) {
    PutTextTagged(out, item.name);
    PutTextTagged(out, item.unit);
    // Short price or aisle vectors are padded with 0 and empty text, so every item writes exactly
    // one value per store.
    for (std::size_t k = 0; k < list.stores.size(); ++k)
      PutInt64(out, k < item.prices.size() ? item.prices[k] : 0);
    for (std::size_t k = 0; k < list.stores.size(); ++k)
      PutTextTagged(out, k < item.aisles.size() ? item.aisles[k] : std::string());
  }
  return out;
}

PriceList DecodePriceList(std::string_view bytes, const std::string& path) {
  ListReader in(bytes, path);
  StoreNames header = ReadHeader(in);
  PriceList list;
  list.stores = std::move(header.stores);
  const std::size_t stores = list.stores.size();
  // The item count is checked against the bytes left before reserving, so a corrupt count cannot
  // force a huge allocation.
  in.CheckRoom(header.itemCount, MinItemBytes(stores));
  list.items.reserve(header.itemCount);
  for (int i = 0; i < header.itemCount; ++i) {
    PriceItem item;
    item.name = in.Text();
    item.unit = in.Text();
    item.prices.reserve(stores);
    item.aisles.reserve(stores);
    for (std::size_t k = 0; k < stores; ++k) item.prices.push_back(in.Price());
    for (std::size_t k = 0; k < stores; ++k) item.aisles.push_back(in.Text());
    list.items.push_back(std::move(item));
  }
  return list;
}

PriceList ReadPriceList(const std::string& path) {
  PriceList list = DecodePriceList(ReadWholeFile(path), path);
  // A file already in order skips the sort.
  if (!IsSorted(list)) SortPriceList(list);
  return list;
}

void WritePriceList(const std::string& path, const PriceList& list, CountTypes types) {
  WriteFileAtomic(path, EncodePriceList(list, types));
}

std::optional<StoreNames> GetStores(const std::string& path, Ui& ui) {
  try {
    // Reads the whole file but decodes only N and the store names. Any FileError becomes the
    // message and nullopt.
    const std::string bytes = ReadWholeFile(path);
    ListReader in(bytes, path);
    return ReadHeader(in);
  } catch (const FileError& e) {
    ui.Message("GetStores: " + std::to_string(e.number()) + " reading price list." +
               std::string(kBreak) +
               "Check to make sure the file exists and is not corrupt. If it is corrupt, a "
               "fairly recent version should be in price.old in your \\user subdirectory.");
    return std::nullopt;
  }
}

}  // namespace mj
