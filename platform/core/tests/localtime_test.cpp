/*
 * Checks date formatting, parsing, arithmetic and comparison against tables of known dates, then
 * the clock behind now(). The date functions are tested through their arguments and results alone.
 * The clock is shared state: once a test fixes it, later calls of now() return that time until it
 * is advanced or released. The fixture therefore resets the statics after each test.
 */
#include "platform/core/localtime.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/core/statics.h"

namespace {

using plat::DateTime;

class LocalTime : public ::testing::Test {
 protected:
  void TearDown() override { plat::Statics::resetAll(); }
};

TEST_F(LocalTime, FormatTokens) {
  const DateTime t{2024, 3, 5, 7, 8, 9};
  const DateTime late{1999, 12, 31, 23, 59, 58};
  struct Case {
    DateTime at;
    const char* pattern;
    const char* out;
  } cases[] = {
      {t, "dd/MM/yyyy", "05/03/2024"},
      {t, "d/M/yy", "5/3/24"},
      {t, "HH:mm:ss", "07:08:09"},
      {t, "H:m:s", "7:8:9"},
      {late, "dd/MM/yyyy HH:mm:ss", "31/12/1999 23:59:58"},
      {late, "yyyyMMdd", "19991231"},
      {DateTime{2005, 1, 1}, "yy", "05"},
      {DateTime{987, 1, 1}, "yyyy", "0987"},
      {t, "Dia dd-MM, às HH", "Dia 05-03, à9 07"},  // token letters count anywhere; others pass through
      {t, "'Dia' dd, 'às' H'h'", "Dia 05, às 7h"},      // quoted text is copied as it is
      {t, "HH'h", "07h"},                               // an unclosed quote runs to the end
      {t, "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::format(c.at, c.pattern), c.out) << c.pattern;
}

TEST_F(LocalTime, CalendarArithmetic) {
  struct Case {
    DateTime from;
    int months;
    DateTime to;
  } months[] = {
      {{2024, 1, 31}, 1, {2024, 2, 29}},  // leap year
      {{2023, 1, 31}, 1, {2023, 2, 28}},
      {{1900, 1, 31}, 1, {1900, 2, 28}},  // century, not leap
      {{2000, 1, 31}, 1, {2000, 2, 29}},
      {{2024, 3, 31}, -1, {2024, 2, 29}},
      {{2024, 5, 31}, 1, {2024, 6, 30}},
      {{2024, 12, 15, 10, 20, 30}, 1, {2025, 1, 15, 10, 20, 30}},
      {{2024, 1, 10}, -1, {2023, 12, 10}},
      {{2024, 1, 10}, -13, {2022, 12, 10}},
      {{2024, 2, 29}, 12, {2025, 2, 28}},
      {{2024, 8, 31}, 0, {2024, 8, 31}},
  };
  // The day is kept where the target month has it and cut to that month's last day where not: 31
  // January plus 1 gives 29 February in 2024 and 28 in 2023. The time of day stays, and -13 from
  // January 2024 goes back past two year ends to December 2022.
  for (const auto& c : months) EXPECT_EQ(plat::addMonths(c.from, c.months), c.to) << plat::format(c.from, "dd/MM/yyyy") << " + " << c.months;

  EXPECT_EQ(plat::addDays({2024, 2, 28, 12}, 1), (DateTime{2024, 2, 29, 12}));
  EXPECT_EQ(plat::addDays({2023, 12, 31}, 1), (DateTime{2024, 1, 1}));
  EXPECT_EQ(plat::addDays({2024, 3, 1}, -1), (DateTime{2024, 2, 29}));
  EXPECT_EQ(plat::addDays({2024, 1, 1}, 366), (DateTime{2025, 1, 1}));
  EXPECT_EQ(plat::addSeconds({2023, 12, 31, 23, 59, 59}, 1), (DateTime{2024, 1, 1, 0, 0, 0}));
  EXPECT_EQ(plat::addSeconds({2024, 3, 1, 0, 0, 0}, -1), (DateTime{2024, 2, 29, 23, 59, 59}));
  // Two days, one minute and one second: 1 March 10:00:00 becomes 3 March 10:01:01.
  EXPECT_EQ(plat::addSeconds({2024, 3, 1, 10, 0, 0}, 86400 * 2 + 61), (DateTime{2024, 3, 3, 10, 1, 1}));

  // 2100 divides by 100 but not by 400, so its February has 28 days, while 2000 has 29. Months
  // outside 1 to 12 give 0.
  for (auto [y, m, n] : {std::tuple{2024, 2, 29}, {2023, 2, 28}, {2100, 2, 28}, {2000, 2, 29}, {2024, 4, 30},
                         {2024, 12, 31}, {2024, 0, 0}, {2024, 13, 0}})
    EXPECT_EQ(plat::daysInMonth(y, m), n) << y << "-" << m;
}

TEST_F(LocalTime, DayOfWeekOfKnownDates) {
  struct Case {
    DateTime at;
    // Counted from Sunday as 0 to Saturday as 6.
    int weekday;
  } cases[] = {
      {{1970, 1, 1}, 4},  {{2000, 1, 1}, 6}, {{2000, 2, 29}, 2}, {{2024, 3, 3}, 0},
      {{2024, 12, 25}, 3}, {{1900, 1, 1}, 1}, {{2023, 10, 13}, 5},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::dayOfWeek(c.at), c.weekday) << plat::format(c.at, "dd/MM/yyyy");
}

TEST_F(LocalTime, ParseDate) {
  EXPECT_EQ(plat::parseDate("05/03/2024"), (DateTime{2024, 3, 5}));
  EXPECT_EQ(plat::parseDate("5/3/2024"), (DateTime{2024, 3, 5}));
  EXPECT_EQ(plat::parseDate("29/02/2024"), (DateTime{2024, 2, 29}));
  // Rejected are days and months that do not exist, years without exactly four digits, days with
  // three, other separators, and any sign, letter or space around the numbers.
  for (const char* bad : {"", "29/02/2023", "31/04/2024", "00/01/2024", "01/13/2024", "01/00/2024", "1/1/24",
                          "01/01/20245", "01-01-2024", "01/01/2024 ", "-1/01/2024", "a1/01/2024", "01/01/", "011/01/2024"})
    EXPECT_FALSE(plat::parseDate(bad).has_value()) << bad;
  auto round = plat::parseDate(plat::format({2031, 11, 9}, "dd/MM/yyyy"));
  EXPECT_EQ(round, (DateTime{2031, 11, 9}));
}

TEST_F(LocalTime, ComparesChronologically) {
  // The earlier date has the larger day, hour, minute and second, so a comparison that does not
  // start with year and month gets it wrong.
  const DateTime a{2024, 1, 31, 23, 59, 59}, b{2024, 2, 1, 0, 0, 0};
  EXPECT_LT(a, b);
  EXPECT_GT(b, a);
  EXPECT_LE(a, a);
  EXPECT_EQ(a, (DateTime{2024, 1, 31, 23, 59, 59}));
  EXPECT_NE(a, b);
  EXPECT_LT((DateTime{2023, 12, 31}), (DateTime{2024, 1, 1}));
}

TEST_F(LocalTime, FixedClockAndResetToWallClock) {
  plat::setFixedNow({2024, 2, 28, 23, 59, 30});
  EXPECT_TRUE(plat::isFixedNow());
  EXPECT_EQ(plat::now(), (DateTime{2024, 2, 28, 23, 59, 30}));
  // 30 seconds reach midnight and 15 remain, which gives 00:00:15 on the 29th, as 2024 is a leap
  // year.
  plat::advanceFixed(45);
  EXPECT_EQ(plat::now(), (DateTime{2024, 2, 29, 0, 0, 15}));
  plat::advanceFixed(-15);
  EXPECT_EQ(plat::now(), (DateTime{2024, 2, 29, 0, 0, 0}));

  plat::Statics::resetAll();
  EXPECT_FALSE(plat::isFixedNow());
  std::time_t raw = std::time(nullptr);
  std::tm tm{};
  localtime_r(&raw, &tm);
  DateTime wall = plat::now();
  EXPECT_EQ(wall.year, tm.tm_year + 1900);  // checked loosely: a date change may fall between the two reads
  EXPECT_GE(wall.month, 1);
  // The limit comes from the date just read, so it holds on whatever day the test runs.
  EXPECT_LE(wall.day, plat::daysInMonth(wall.year, wall.month));

  plat::advanceFixed(0);  // fixes the clock where the wall clock stands
  EXPECT_TRUE(plat::isFixedNow());
  // Two separate reads are sure to agree because the clock is now fixed.
  EXPECT_EQ(plat::now(), plat::now());
  plat::useWallClock();
  EXPECT_FALSE(plat::isFixedNow());
}

}  // namespace
