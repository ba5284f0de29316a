/*
 * Reads and writes the coupon file and turns its read failures into messages. ReadCouponFile is
 * the one parser: LoadCoupons and LoadCouponMarks each wrap it, catch FileError and show their own
 * text. WriteCouponFile writes the same layout back through CouponLine, a count line first and
 * then one line per coupon. CouponMarks keeps the trimmed items in a set, so a report reads the
 * file once and then asks about each entry without reading it again.
 */
#include "shop/coupons.h"

#include <cmath>
#include <optional>

#include "app/folders.h"
#include "base/fields.h"
#include "base/file_error.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/ui.h"

namespace mj {
namespace {

// Item, brand, unit, discount and expiration; a line with fewer fields is reported as the file
// ending early.
constexpr std::size_t kCouponFields = 5;

// The count of the first line; nullopt when it holds anything but a whole
// number of coupons (a coupon line of the earlier layout).
std::optional<std::size_t> CouponCount(std::string_view line) {
  const std::optional<double> count = ReadNumber(line);
  // Rejects a missing number, a negative one and a fractional one: "3" gives 3, while "2.5" or a
  // first line that is already a coupon gives nullopt, which the caller reports as a type
  // mismatch.
  if (!count || *count < 0 || std::floor(*count) != *count) return std::nullopt;
  return static_cast<std::size_t>(*count);
}

Coupon ParseCouponLine(std::string_view line, const std::string& path) {
  const std::vector<std::string> fields = ParseFields(line);
  // Fields past the fifth are ignored.
  if (fields.size() < kCouponFields) throw FileError(kErrInputPastEnd, path);
  return {Trim(fields[0]), Trim(fields[1]), Trim(fields[2]), Trim(fields[3]), Trim(fields[4])};
}

}  // namespace

std::string CouponFilePath(const Folders& folders) {
  return folders.InUser(std::string(kCouponFileName));
}

std::vector<Coupon> ReadCouponFile(const std::string& path) {
  if (!FileExists(path)) return {};
  std::vector<std::string> lines = ReadTextLines(path);
  while (!lines.empty() && Trim(lines.back()).empty()) lines.pop_back();
  if (lines.empty()) return {};
  const std::optional<std::size_t> count = CouponCount(lines.front());
  if (!count) throw FileError(kErrTypeMismatch, path);
  // At least the count line is left here, so the subtraction cannot wrap; lines after the counted
  // ones are ignored, and a count of 3 with only 2 coupon lines throws.
  if (*count > lines.size() - 1) throw FileError(kErrInputPastEnd, path);
  std::vector<Coupon> coupons;
  coupons.reserve(*count);
  for (std::size_t i = 1; i <= *count; ++i) coupons.push_back(ParseCouponLine(lines[i], path));
  return coupons;
}

std::optional<std::vector<Coupon>> LoadCoupons(const std::string& path, Ui& ui) {
  try {
    return ReadCouponFile(path);
  } catch (const FileError& e) {
    std::string text = "Error " + std::to_string(e.number()) + " reading or using coupon.lst." +
                       std::string(kBreak);
    // Other error numbers get only the first line of the message.
    if (e.number() == kErrFileNotFound) text += "Coupon file (coupon.lst) is missing.";
    if (e.number() == kErrTypeMismatch) text += std::string(kOldCouponLayout);
    ui.Message(text, Icon::kCritical);
    return std::nullopt;
  }
}

std::string CouponLine(const Coupon& coupon) {
  return Quoted(coupon.item) + "," + Quoted(coupon.brand) + "," + Quoted(coupon.unit) + "," +
         Quoted(coupon.discount) + "," + Quoted(coupon.expiration);
}

void WriteCouponFile(const std::string& path, const std::vector<Coupon>& coupons) {
  // The count goes first so that ReadCouponFile reads back exactly these coupons.
  std::vector<std::string> lines{std::to_string(coupons.size())};
  for (const Coupon& coupon : coupons) lines.push_back(CouponLine(coupon));
  WriteTextLinesAtomic(path, lines);
}

CouponMarks::CouponMarks(const std::vector<Coupon>& coupons) {
  // Items are stored trimmed, and HasCoupon trims its argument, so both sides compare trimmed.
  for (const Coupon& coupon : coupons) items_.insert(Trim(coupon.item));
}

std::string CouponMarks::HasCoupon(std::string_view item) const {
  // The transparent comparator lets the string_view be looked up without building a string.
  return items_.count(TrimView(item)) > 0 ? "C" : " ";
}

bool LoadCouponMarks(const std::string& couponPath, const std::string& report, CouponMarks& marks,
                     Ui& ui) {
  try {
    // `marks` is replaced only after a successful read; on failure it keeps what it held.
    marks = CouponMarks(ReadCouponFile(couponPath));
    return true;
  } catch (const FileError& e) {
    std::string text = "Error " + std::to_string(e.number()) + " reading or using coupon.lst in " +
                       report + "." + std::string(kBreak) + couponPath;
    if (e.number() == kErrTypeMismatch) text += std::string(kBreak) + std::string(kOldCouponLayout);
    ui.Message(text);
    return false;
  }
}

}  // namespace mj
