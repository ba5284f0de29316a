#pragma once
// The coupon list "coupon.lst" in the user folder: a count line, then one
// line per coupon with item, brand, unit, discount and expiration, each in
// double quotes. Lists that mark entries with a coupon read it once per
// report through CouponMarks.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

struct Folders;
class Ui;

inline constexpr std::string_view kCouponFileName = "coupon.lst";
inline constexpr std::string_view kOldCouponLayout =
    "It appears you are using an old coupon.lst format (pre-v3.07).  Try adding the coupon count "
    "as a top line in coupon.lst (edit with any text editor -- save a copy first!)";

// "coupon.lst" in the user folder.
std::string CouponFilePath(const Folders& folders);

struct Coupon {
  std::string item;
  std::string brand;
  std::string unit;        // "*" means any size
  std::string discount;    // "0.00" form
  std::string expiration;  // "yyyy-mm-dd" as stored

  bool operator==(const Coupon&) const = default;
};

// The coupons in file order. An absent or empty file holds none (a new
// user's state). Throws FileError: kErrTypeMismatch for a first line that is
// no count (the earlier layout), kErrInputPastEnd for fewer coupon lines than
// the count, and the file's own error when it cannot be read.
std::vector<Coupon> ReadCouponFile(const std::string& path);
// The coupons in file order; nullopt after "Error N reading or using
// coupon.lst." when the file cannot be read as a coupon list.
std::optional<std::vector<Coupon>> LoadCoupons(const std::string& path, Ui& ui);
// The file line of one coupon, without its line end.
std::string CouponLine(const Coupon& coupon);
// Replaces the file whole: the count, then one line per coupon in the given
// order. Throws FileError; the old file is then unchanged.
void WriteCouponFile(const std::string& path, const std::vector<Coupon>& coupons);

// The trimmed items of the coupon file, read once for the length of one
// report, giving each printed entry its coupon mark.
class CouponMarks {
 public:
  // No coupons: every mark is blank.
  CouponMarks() = default;
  explicit CouponMarks(const std::vector<Coupon>& coupons);

  // `HasCoupon`: "C" when a coupon's trimmed item equals the trimmed item,
  // else a single blank.
  std::string HasCoupon(std::string_view item) const;

 private:
  std::set<std::string, std::less<>> items_;
};

// Reads the coupon file at `couponPath` for a report. False after the
// message when it cannot be read as a coupon list; `report` names the report
// in that message.
bool LoadCouponMarks(const std::string& couponPath, const std::string& report, CouponMarks& marks,
                     Ui& ui);

}  // namespace mj
