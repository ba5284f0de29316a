/*
 * Expands a date pattern by runs of one letter, case ignored: d, m, y, h, n and s runs take the
 * matching field of a DateTime, while every other run is copied as it is.
 */
#include "base/date_format.h"

#include <cctype>
#include <cstdio>

namespace mj {
namespace {

constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

std::string TwoDigits(int value) {
  char buf[8];
  // Keeps the last two digits, zero-padded: 5 gives 05 and year 2024 gives 24.
  std::snprintf(buf, sizeof buf, "%02d", value % 100);
  return buf;
}

}  // namespace

std::string FormatDate(const DateTime& when, std::string_view pattern) {
  std::string out;
  bool afterHour = false;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
    std::size_t run = 1;
    while (i + run < pattern.size() &&
           std::tolower(static_cast<unsigned char>(pattern[i + run])) == c)
      ++run;
    // Month 1 picks January; weekday 0 picks Sunday.
    const std::string month = kMonths[(when.month + 11) % 12];
    const std::string day = kDays[when.weekday % 7];
    switch (c) {
      case 'd':
        // Runs of four or more give the full weekday name.
        out += run == 1   ? std::to_string(when.day)
               : run == 2 ? TwoDigits(when.day)
               : run == 3 ? day.substr(0, 3)
                          : day;
        break;
      case 'm':
        // An m run of one or two after an h run, with only non-letters between, is minutes, so
        // "hh:mm" shows the time.
        if (afterHour && run <= 2) {
          out += run == 1 ? std::to_string(when.minute) : TwoDigits(when.minute);
        } else {
          out += run == 1   ? std::to_string(when.month)
                 : run == 2 ? TwoDigits(when.month)
                 : run == 3 ? month.substr(0, 3)
                            : month;
        }
        break;
      case 'y':
        out += run <= 2 ? TwoDigits(when.year) : std::to_string(when.year);
        break;
      case 'h':
        out += run == 1 ? std::to_string(when.hour) : TwoDigits(when.hour);
        break;
      case 'n':
        out += run == 1 ? std::to_string(when.minute) : TwoDigits(when.minute);
        break;
      case 's':
        out += run == 1 ? std::to_string(when.second) : TwoDigits(when.second);
        break;
      default:
        out.append(pattern.substr(i, run));
        break;
    }
    // Any letter other than h ends the minutes reading.
    if (c == 'h')
      afterHour = true;
    else if (std::isalpha(static_cast<unsigned char>(c)))
      afterHour = false;
    i += run;
  }
  return out;
}

std::string StatusBarDate(const DateTime& when) {
  // With weekday 4, day 5, month 3 and year 2020 this gives "Thu   5-Mar-2020".
  return FormatDate(when, "ddd   d-mmm-yyyy");
}

}  // namespace mj
