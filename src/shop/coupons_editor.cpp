/*
 * Keeps the coupon editor's rows in memory with a change flag: each mutator sets the flag, and a
 * successful Save clears it. Open loads through LoadCoupons, puts discounts and expirations in
 * their stored forms and sorts by CouponOrderLess. Add runs its checks in a fixed order and
 * inserts at SortedPlace instead of sorting again. Save checks every expiration first, writes the
 * stored forms and then adopts them as the rows. MayDiscard is the gate before closing: it asks
 * only when something changed.
 */
#include "shop/coupons_editor.h"

#include <algorithm>

#include "base/file_error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/ui.h"

namespace mj {
namespace {

const std::string kParagraph(kBreak);

bool HasQuote(const std::string& text) {
  return Contains(text, "\"");
}

// The stop message of an entry without item, brand or unit; "" when all are there.
std::string MissingField(const Coupon& coupon) {
  if (coupon.item.empty()) return "No item entered.";
  if (coupon.brand.empty()) return "No brand entered.";
  if (coupon.unit.empty()) return "No unit entered. Use '*' for any size.";
  return "";
}

// Asks "Add anyway?" once for every row of the same item and brand; false
// at the first No.
bool MayAddBeside(const std::vector<Coupon>& rows, const Coupon& coupon, Ui& ui) {
  // The entry's fields are already trimmed, while the rows are trimmed here; the question is asked
  // once per matching row, so two such rows mean two questions.
  for (const Coupon& row : rows)
    if (Trim(row.item) == coupon.item && Trim(row.brand) == coupon.brand &&
        ui.AskYesNo("Item exists in list." + kParagraph + "Add anyway?") != Answer::kYes)
      return false;
  return true;
}

}  // namespace

std::vector<std::string> DiscountChoices() {
  return {"0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40", "0.45", "0.50",
          "0.75", "1.00", "1.25", "1.50", "1.75", "2.00", "2.50", "3.00", "5.00", "10.00"};
}

std::string CouponEditor::CountText() const {
  return std::to_string(rows_.size()) + " item(s):";
}

bool CouponEditor::Open(Ui& ui) {
  // Cleared before the read so that a failed read leaves the rows empty.
  rows_.clear();
  changed_ = false;
  std::optional<std::vector<Coupon>> coupons = LoadCoupons(path_, ui);
  if (!coupons) return false;
  for (Coupon& coupon : *coupons) {
    // "1.5" becomes "1.50"; a value that is no number stays as it is, so Save can later name it.
    coupon.discount = DiscountText(coupon.discount);
    coupon.expiration = StoredExpiration(coupon.expiration);
    rows_.push_back(std::move(coupon));
  }
  std::stable_sort(rows_.begin(), rows_.end(), CouponOrderLess);
  return true;
}

CouponAddOutcome CouponEditor::Add(const CouponEntry& entry, Ui& ui) {
  // Discount and expiration stay empty until their own checks pass.
  Coupon coupon{Trim(entry.item), Trim(entry.brand), Trim(entry.unit), "", ""};
  if (HasQuote(coupon.item) || HasQuote(coupon.brand) || HasQuote(coupon.unit)) {
    ui.Message("Quotes not allowed in item, brand, or units.");
    // An empty outcome: no row, and no focus on the amount box.
    return {};
  }
  const std::optional<double> amount = ReadNumber(entry.discount);
  if (!amount) {
    ui.Message("Amount must be numeric.  Please re-enter.");
    // focusDiscount tells the window to send the user back to the amount box.
    return {std::nullopt, true};
  }
  // ReadNumber succeeded above, so this gives the "0.00" form.
  coupon.discount = DiscountText(entry.discount);
  const std::optional<CalendarDate> expires = ParseDate(entry.expires);
  if (!expires) {
    ui.Message(entry.expires + " is an illegal date.");
    return {};
  }
  // Stored as "yyyy-mm-dd" whatever form the user typed.
  coupon.expiration = StoredCouponDate(*expires);
  if (!MayAddBeside(rows_, coupon, ui)) return {};
  // This runs after the duplicate question, so an entry missing its unit can still be asked "Add
  // anyway?" first.
  if (const std::string missing = MissingField(coupon); !missing.empty()) {
    ui.Message(missing);
    return {};
  }
  // The returned index is where the row went, for the window to select.
  const std::size_t place = SortedPlace(rows_, coupon);
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(place), std::move(coupon));
  changed_ = true;
  return {place, false};
}

void CouponEditor::DeleteRow(std::size_t row) {
  if (row >= rows_.size()) return;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
  changed_ = true;
}

bool CouponEditor::SetCell(std::size_t row, CouponColumn column, const std::string& text, Ui& ui) {
  if (row >= rows_.size()) return false;
  if (HasQuote(text)) {
    ui.Message("Quotes not allowed in item, brand, or units.");
    return false;
  }
  Coupon& c = rows_[row];
  // The array follows the order of CouponColumn, so the enum's value picks the field; reordering
  // either one breaks the mapping. The text is written as typed, without reformatting or
  // re-sorting.
  std::string* cells[] = {&c.item, &c.brand, &c.unit, &c.discount, &c.expiration};
  *cells[static_cast<int>(column)] = text;
  changed_ = true;
  return true;
}

bool CouponEditor::Sort(CouponOrder order, Ui& ui) {
  // SortCoupons leaves the rows untouched on failure, so the flag is set only on success.
  if (!SortCoupons(rows_, order, ui)) return false;
  changed_ = true;
  return true;
}

std::optional<std::size_t> CouponEditor::DeleteExpired(const CalendarDate& today, Ui& ui) {
  const std::optional<std::size_t> removed = DeleteExpiredCoupons(rows_, today, ui);
  // A successful run marks the rows changed even when it removed nothing, since a placeholder row
  // may have replaced an empty list.
  if (removed) changed_ = true;
  return removed;
}

bool CouponEditor::Save(Ui& ui) {
  // With nothing changed nothing is written, even when the file does not exist.
  if (!changed_) return true;
  // A date the reader could not sort by would make the file unusable for
  // every later sort and Delete Expired.
  if (!ExpirationDates(rows_, ui)) return false;
  // Works on a copy so that a failed write leaves rows_ as the user edited them.
  std::vector<Coupon> stored = rows_;
  for (Coupon& coupon : stored) coupon.expiration = StoredExpiration(coupon.expiration);
  try {
    WriteCouponFile(path_, stored);
  } catch (const FileError& e) {
    ui.Message("Error " + std::to_string(e.number()) + " saving coupon.lst." + kParagraph + path_);
    return false;
  }
  rows_ = std::move(stored);
  changed_ = false;
  return true;
}

bool CouponEditor::MayDiscard(Ui& ui) {
  if (!changed_) return true;
  // Yes reports whether the save succeeded; No lets the changes go.
  switch (ui.AskYesNoCancel("Save changes?")) {
    case Answer::kYes:
      return Save(ui);
    case Answer::kNo:
      return true;
    case Answer::kCancel:
      break;
  }
  return false;
}

bool AcceptExpiration(const CalendarDate& chosen, const CalendarDate& today, Ui& ui) {
  // A date after today needs no question; today itself counts as expired, the same rule
  // DeleteExpiredCoupons uses.
  return chosen > today ||
         ui.AskYesNo("Coupon is already expired." + kParagraph + "Continue?") == Answer::kYes;
}

}  // namespace mj
