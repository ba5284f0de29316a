/*
 * Parses typed date texts and does date arithmetic by turning a CalendarDate into a day count
 * since 1 January 1970 and back. AddDays, AddMonths, Weekday and MonthGridStart all go through
 * that count, so month lengths and leap years are handled in one place.
 */
#include "base/calendar_date.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "base/text.h"

namespace mj {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days since 1 January 1970 (proleptic Gregorian calendar).
long DaysFromCivil(const CalendarDate& d) {
  // Counts years from March so the leap day ends the year; January and February belong to the year
  // before. Tracing 1970-01-01: y 1969, era 4, yoe 369, mp 10, doy 306, doe 135080, result 0.
  const int y = d.year - (d.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int mp = (d.month + 9) % 12;
  const int doy = (153 * mp + 2) / 5 + d.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<long>(era) * 146097 + doe - 719468;
}

CalendarDate CivilFromDays(long days) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const int doe = static_cast<int>(days - era * 146097);
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  const int year = static_cast<int>(yoe + era * 400) + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

// The words of a date text: runs of digits and runs of letters.
std::vector<std::string> DateWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    const bool digit = std::isdigit(u) != 0, letter = std::isalpha(u) != 0;
    // A switch between digits and letters ends the word, so "5mar2021" gives 5, mar, 2021.
    if (!word.empty() && (digit != (std::isdigit(static_cast<unsigned char>(word[0])) != 0)))
      flush();
    // Letters are lower-cased for month matching; the separators - / blank , . end a word, and any
    // other character empties the result, which ParseDate rejects as not three words.
    if (digit || letter)
      word += static_cast<char>(std::tolower(u));
    else if (c == '-' || c == '/' || c == ' ' || c == ',' || c == '.')
      flush();
    else
      return {};
  }
  flush();
  return words;
}

std::optional<int> Number(const std::string& word, std::size_t maxDigits) {
  // Words are all digits or all letters, so the first character decides, and the digit limit keeps
  // stoi in range.
  if (word.empty() || word.size() > maxDigits || !std::isdigit(static_cast<unsigned char>(word[0])))
    return std::nullopt;
  return std::stoi(word);
}

std::optional<int> MonthNamed(const std::string& word) {
  if (word.size() < 3) return std::nullopt;
  for (std::size_t m = 0; m < kMonthNames.size(); ++m)
    if (word == kMonthNames[m] || word == kMonthNames[m].substr(0, 3)) return int(m) + 1;
  return std::nullopt;
}

std::optional<int> Year(const std::string& word) {
  const std::optional<int> year = Number(word, 4);
  if (!year || word.size() == 3) return std::nullopt;
  // Two digits pivot at 30: 29 is 2029, 30 is 1930; three-digit years are refused, and four digits
  // below 100 fail in Checked.
  if (word.size() <= 2) return *year < 30 ? 2000 + *year : 1900 + *year;
  return year;
}

std::optional<CalendarDate> Checked(std::optional<int> year, std::optional<int> month,
                                    std::optional<int> day) {
  if (!year || !month || !day || *year < 100 || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month))
    return std::nullopt;
  return CalendarDate{*year, *month, *day};
}

}  // namespace

std::optional<CalendarDate> ParseDate(std::string_view text) {
  const std::vector<std::string> w = DateWords(TrimView(text));
  if (w.size() != 3) return std::nullopt;
  if (w[0].size() == 4) return Checked(Year(w[0]), Number(w[1], 2), Number(w[2], 2));
  // A four-digit first word was year-month-day; next comes the day before a named month
  // ("5-Mar-2021"), then a named month first ("March 5, 2021"), else numeric month-day-year.
  if (const std::optional<int> month = MonthNamed(w[1]))
    return Checked(Year(w[2]), month, Number(w[0], 2));
  if (const std::optional<int> month = MonthNamed(w[0]))
    return Checked(Year(w[2]), month, Number(w[1], 2));
  return Checked(Year(w[2]), Number(w[0], 2), Number(w[1], 2));
}

CalendarDate DateOf(const DateTime& when) {
  return {when.year, when.month, when.day};
}

DateTime AtStartOf(const CalendarDate& date) {
  DateTime when;
  when.year = date.year;
  when.month = date.month;
  when.day = date.day;
  when.weekday = Weekday(date);
  return when;
}

CalendarDate AddDays(const CalendarDate& date, int days) {
  return CivilFromDays(DaysFromCivil(date) + days);
}

CalendarDate AddMonths(const CalendarDate& date, int months) {
  const int index = date.year * 12 + (date.month - 1) + months;
  // Works from a month count so the year carries: 31 January 2001 plus 1 month starts at 1
  // February 2001 and adds 30 days, reaching 3 March.
  const CalendarDate first{index / 12, index % 12 + 1, 1};
  return AddDays(first, date.day - 1);
}

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int Weekday(const CalendarDate& date) {
  const long days = DaysFromCivil(date);  // 1 January 1970 was a Thursday
  // Adding 7 keeps the negative remainder of % positive; day 0 gives 4, Thursday, and day -1 gives
  // 3.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

CalendarDate MonthGridStart(const CalendarDate& date) {
  const CalendarDate first{date.year, date.month, 1};
  // Steps back by the weekday of the first, so a month starting on Wednesday (3) begins its grid
  // three days earlier, on Sunday.
  return AddDays(first, -Weekday(first));
}

}  // namespace mj
