// Reading date texts and moving over the calendar.
#include <gtest/gtest.h>

#include "base/calendar_date.h"

namespace mj::test {
namespace {

// A two-digit year 00 reads as 2000, month names ignore case and blanks, slashes put the month
// first, and February 29 is taken only in a leap year: 2000, not 1900 or 2001.
TEST(CalendarDateTest, ReadsTheFormsUsersTypeAndFilesStore) {
  const struct {
    const char* text;
    std::optional<CalendarDate> date;
  } cases[] = {
      {"2000-03-10", CalendarDate{2000, 3, 10}},
      {"10-Mar-2000", CalendarDate{2000, 3, 10}},
      {" 9-mar-2000 ", CalendarDate{2000, 3, 9}},
      {"March 10, 2000", CalendarDate{2000, 3, 10}},
      {"3/10/2000", CalendarDate{2000, 3, 10}},
      {"10 March 00", CalendarDate{2000, 3, 10}},
      {"29-Feb-2000", CalendarDate{2000, 2, 29}},
      {"29-Feb-1900", std::nullopt},
      {"2001-02-29", std::nullopt},
      {"13/1/2000", std::nullopt},
      {"", std::nullopt},
      {"someday", std::nullopt},
      {"2000-03", std::nullopt},
      {"10-Mrz-2000", std::nullopt},
      {"2000-03-10 junk", std::nullopt},
      {"10;3;2000", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDate(c.text), c.date) << c.text;
}

TEST(CalendarDateTest, MovesByDaysAndMonths) {
  // The day number is kept and the excess spills over: January 31 plus a month is February 31,
  // which is March 3 in 2001 and March 2 in leap 2000.
  EXPECT_EQ(AddMonths({2001, 1, 31}, 1), (CalendarDate{2001, 3, 3}));
  EXPECT_EQ(AddMonths({2000, 1, 31}, 1), (CalendarDate{2000, 3, 2}));
  EXPECT_EQ(AddMonths({2000, 12, 15}, 1), (CalendarDate{2001, 1, 15}));
  EXPECT_EQ(AddMonths({2000, 1, 15}, -1), (CalendarDate{1999, 12, 15}));
  EXPECT_EQ(AddDays({2000, 2, 28}, 1), (CalendarDate{2000, 2, 29}));
  EXPECT_EQ(AddDays({2000, 3, 1}, -365), (CalendarDate{1999, 3, 2}));
  EXPECT_EQ(AddDays({1999, 12, 31}, 7), (CalendarDate{2000, 1, 7}));
}

TEST(CalendarDateTest, TheMonthGridStartsOnTheSundayOnOrBeforeTheFirst) {
  EXPECT_EQ(Weekday({2000, 3, 1}), 3);  // a Wednesday
  // March 1, 2000 is weekday 3 counting Sunday as 0, so the grid begins three days earlier, on
  // February 27.
  EXPECT_EQ(MonthGridStart({2000, 3, 17}), (CalendarDate{2000, 2, 27}));
  EXPECT_EQ(MonthGridStart({2026, 11, 30}), (CalendarDate{2026, 11, 1}));  // a Sunday
}

}  // namespace
}  // namespace mj::test
