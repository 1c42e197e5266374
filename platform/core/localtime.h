#pragma once
// Calendar dates and clock times, and the process-wide local time: the wall clock by default, or a
// fixed moment that tests set and move forward.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  auto operator<=>(const DateTime&) const = default;  // chronological order for valid values
};

DateTime now();
void setFixedNow(DateTime t);
// Moves the fixed time on (a negative count moves it back); when the wall clock is in use, the time
// is first fixed at the wall clock's current value.
void advanceFixed(long long seconds);
void useWallClock();
bool isFixedNow();

// Tokens: yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s (two-letter forms are zero-padded); every other
// character is copied as it is, and so is text between single quotes. Example: format(t, "dd/MM/yyyy HH:mm:ss").
std::string format(const DateTime& t, std::string_view pattern);

int daysInMonth(int year, int month);  // 0 for a month outside 1..12
// Adds calendar months and keeps the day, clamped to the length of the month reached (31 Jan + 1 → 28/29 Feb).
DateTime addMonths(DateTime t, int months);
DateTime addDays(DateTime t, int days);
DateTime addSeconds(DateTime t, long long seconds);
int dayOfWeek(const DateTime& t);  // 0 Sunday … 6 Saturday
// "dd/MM/yyyy" (one-digit day and month accepted) to midnight of that date; nullopt for anything else
// or a date that does not exist.
std::optional<DateTime> parseDate(std::string_view text);

}  // namespace plat
