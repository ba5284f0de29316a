#pragma once
// Calendar days: reading the date texts users type and files store, day and
// month arithmetic, and the six-week grid of a month view.
#include <compare>
#include <optional>
#include <string_view>

#include "base/date_format.h"

namespace mj {

struct CalendarDate {
  int year = 2000, month = 1, day = 1;

  auto operator<=>(const CalendarDate&) const = default;
};

// The date a text names: "yyyy-mm-dd" (or with "/"), "d-mmm-yyyy" (month
// name or its first three letters, "-", "/" or blanks between), "mmmm d,
// yyyy", or the month first "m/d/yyyy" / "m-d-yyyy". Two-digit years are
// 1930 to 2029. nullopt for anything else, an impossible day included
// ("2001-02-29").
std::optional<CalendarDate> ParseDate(std::string_view text);

// The day of a moment.
CalendarDate DateOf(const DateTime& when);
// The day at midnight, with its weekday, for formatting.
DateTime AtStartOf(const CalendarDate& date);

CalendarDate AddDays(const CalendarDate& date, int days);
// The same day number `months` months on; a day beyond the new month's end
// rolls over into the month after (31 January + 1 month is 3 March in a
// year that is not a leap year).
CalendarDate AddMonths(const CalendarDate& date, int months);
int DaysInMonth(int year, int month);
// 0 Sunday .. 6 Saturday.
int Weekday(const CalendarDate& date);

// A month view shows six weeks starting on the Sunday on or before the
// first of the date's month.
inline constexpr int kMonthGridDays = 42;
CalendarDate MonthGridStart(const CalendarDate& date);

}  // namespace mj
