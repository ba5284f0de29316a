#pragma once
// The calendar window: a month of six weeks to pick a day from, shared by
// the coupon editor (the expiration) and the menu plans (start, end, day).
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "base/calendar_date.h"

class QLabel;
class QPushButton;

namespace mj {

enum class CalendarPurpose { kMenuStart, kMenuEnd, kMenuDay, kCoupon };

class frmCalendar : public QWidget {
  Q_OBJECT

 public:
  // A picked day goes to `pick`; when it gives true the window closes.
  // `period`, when given, is marked on the days it covers.
  struct Period {
    CalendarDate start;
    CalendarDate end;
  };
  frmCalendar(CalendarPurpose purpose, const CalendarDate& shown, const CalendarDate& today,
              std::optional<Period> period, std::function<bool(const CalendarDate&)> pick,
              QWidget* parent = nullptr);

  const CalendarDate& shown() const { return shown_; }

 private:
  QLayout* buildMoves();
  QLayout* buildDays();
  void showMonthOf(const CalendarDate& date);
  void pickCell(int cell);

  CalendarDate shown_;
  CalendarDate today_;
  std::optional<Period> period_;
  std::function<bool(const CalendarDate&)> pick_;
  QLabel* lblMonth_;
  std::array<QPushButton*, kMonthGridDays> cells_{};
};

}  // namespace mj
