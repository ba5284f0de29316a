#pragma once
// Dates and times in the formats the program shows and writes.
#include <string>
#include <string_view>

namespace mj {

struct DateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int weekday = 6;  // 0 Sunday .. 6 Saturday
};

// Formats with the tokens d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy, h, hh,
// n, nn, s, ss; "m"/"mm" right after an hour token mean minutes. Other
// characters are copied.
std::string FormatDate(const DateTime& when, std::string_view pattern);

// The status-bar date: "ddd   d-mmm-yyyy".
std::string StatusBarDate(const DateTime& when);

}  // namespace mj
