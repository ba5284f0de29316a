#pragma once
// What the coupon editor ("Edit Coupons") does with its rows and the coupon
// file; the window holds the controls only. The console's coupon verbs use
// the same rules.
#include <optional>
#include <string>
#include <vector>

#include "base/calendar_date.h"
#include "shop/coupons.h"
#include "shop/coupons_order.h"

namespace mj {

class Ui;

// The texts of the "New Coupon" entry boxes.
struct CouponEntry {
  std::string discount;
  std::string item;
  std::string brand;
  std::string unit;
  std::string expires;
};

struct CouponAddOutcome {
  std::optional<std::size_t> row;  // the new row; nullopt when the add stopped
  bool focusDiscount = false;      // the amount was no number
};

// The twenty discount amounts the amount box offers, "0.00" form.
std::vector<std::string> DiscountChoices();

// The columns of the editor's table after its " #" column.
enum class CouponColumn { kItem, kBrand, kUnit, kDiscount, kExpires };

class CouponEditor {
 public:
  explicit CouponEditor(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  const std::vector<Coupon>& rows() const { return rows_; }
  bool changed() const { return changed_; }
  // N + " item(s):".
  std::string CountText() const;

  // Reads the coupon file, the discounts as "0.00" and the expirations as
  // "yyyy-mm-dd", sorted in the rows' own order. False after "Error N
  // reading or using coupon.lst." when it cannot be read; the rows are then
  // empty.
  bool Open(Ui& ui);

  // The add rules in their order; the new row, or nullopt after the message.
  CouponAddOutcome Add(const CouponEntry& entry, Ui& ui);
  void DeleteRow(std::size_t row);
  // An edit in place; a double quote in the text is refused with the
  // message, as the entry boxes refuse it (the file could not hold it).
  bool SetCell(std::size_t row, CouponColumn column, const std::string& text, Ui& ui);
  bool Sort(CouponOrder order, Ui& ui);
  // The number of coupons removed; nullopt after the message.
  std::optional<std::size_t> DeleteExpired(const CalendarDate& today, Ui& ui);
  // Writes the rows when changed; false after the message when they could
  // not be written or an expiration is no date.
  bool Save(Ui& ui);
  // "Save changes?" when changed: false when the user cancelled or the save
  // failed.
  bool MayDiscard(Ui& ui);

 private:
  std::string path_;
  std::vector<Coupon> rows_;
  bool changed_ = false;
};

// The question the calendar asks before it puts an expired date in the
// entry box: true when the date may go there.
bool AcceptExpiration(const CalendarDate& chosen, const CalendarDate& today, Ui& ui);

}  // namespace mj
