/*
 * Tells the current time and does calendar arithmetic on plain date and time fields. now() reads
 * either the system clock or one stored moment, and a flag in the shared state picks which. Day
 * and second arithmetic goes through a count of days, so std::chrono handles month lengths and
 * leap years, while format and parseDate turn values into text and back.
 */
#include "platform/core/localtime.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "platform/core/statics.h"

namespace plat {
namespace {
namespace ch = std::chrono;

struct Clock {
  bool fixed = false;
  DateTime at;
};
Clock& state() {
  static Clock c;
  return c;
}
// Registered while the program loads, so a reset of the statics also ends a fixed time.
const bool registered = Statics::add([] { useWallClock(); });

DateTime wallNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Out-of-range days and months are carried into the neighbouring months.
ch::sys_days toDays(const DateTime& t) {
  ch::year_month ym = ch::year{t.year} / ch::January + ch::months{t.month - 1};
  // Day 0 of March 2024 gives 29 February, and month 14 of 2023 gives February 2024.
  return ch::sys_days{ym / 1} + ch::days{t.day - 1};
}

DateTime withDate(DateTime t, ch::sys_days d) {
  ch::year_month_day ymd{d};
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  return t;
}

// The sign comes before the zeros and does not count towards width: -5 at width 2 gives -05.
void pad(std::string& out, int v, int width) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  if (v < 0) out += '-';
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
  out += digits;
}

}  // namespace

DateTime now() { return state().fixed ? state().at : wallNow(); }
void setFixedNow(DateTime t) { state() = {true, t}; }
void advanceFixed(long long seconds) { setFixedNow(addSeconds(now(), seconds)); }
void useWallClock() { state().fixed = false; }
bool isFixedNow() { return state().fixed; }

std::string format(const DateTime& t, std::string_view pattern) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    if (c == '\'') {  // quoted literal text
      size_t close = pattern.find('\'', i + 1);
      // A quote that is never closed takes the rest of the pattern as literal text.
      out += pattern.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1);
      i = close == std::string_view::npos ? pattern.size() : close + 1;
      continue;
    }
    int value = 0;
    switch (c) {
      case 'y': value = t.year; break;
      case 'M': value = t.month; break;
      case 'd': value = t.day; break;
      case 'H': value = t.hour; break;
      case 'm': value = t.minute; break;
      case 's': value = t.second; break;
      default: out += c; ++i; continue;
    }
    if (c == 'y') {
      if (run >= 4) {
        pad(out, t.year, 4), i += 4;
      } else if (run >= 2) {
        // The second remainder keeps years below zero within 0..99: -1 gives 99.
        pad(out, ((t.year % 100) + 100) % 100, 2), i += 2;
      } else {
        out += c, i += 1;  // a lone y is plain text
      }
    } else {
      // At most two letters are used per round, so a longer run is split: ddd on day 5 gives 055.
      size_t used = run >= 2 ? 2 : 1;
      pad(out, value, static_cast<int>(used)), i += used;
    }
  }
  return out;
}

int daysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  auto last = ch::year_month_day_last{ch::year{year}, ch::month_day_last{ch::month{static_cast<unsigned>(month)}}};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

DateTime addMonths(DateTime t, int months) {
  long long total = static_cast<long long>(t.year) * 12 + (t.month - 1) + months;
  // Rounds down rather than towards zero, so a total of -1 lands in month 12 of year -1.
  long long y = total >= 0 ? total / 12 : (total - 11) / 12;
  t.year = static_cast<int>(y);
  t.month = static_cast<int>(total - y * 12) + 1;
  int last = daysInMonth(t.year, t.month);
  if (t.day > last) t.day = last;
  return t;
}

DateTime addDays(DateTime t, int days) { return withDate(t, toDays(t) + ch::days{days}); }

DateTime addSeconds(DateTime t, long long seconds) {
  long long total = ((static_cast<long long>(t.hour) * 60 + t.minute) * 60 + t.second) + seconds;
  // Rounds down too: 00:00:00 minus one second has total -1, which becomes day -1 and leaves
  // 86399, or 23:59:59.
  long long days = total >= 0 ? total / 86400 : (total - 86399) / 86400;
  total -= days * 86400;
  t.hour = static_cast<int>(total / 3600);
  t.minute = static_cast<int>(total / 60 % 60);
  t.second = static_cast<int>(total % 60);
  return withDate(t, toDays(t) + ch::days{days});
}

int dayOfWeek(const DateTime& t) { return static_cast<int>(ch::weekday{toDays(t)}.c_encoding()); }

std::optional<DateTime> parseDate(std::string_view text) {
  int part[3];
  const char* p = text.data();
  const char* end = p + text.size();
  for (int k = 0; k < 3; ++k) {
    auto r = std::from_chars(p, end, part[k]);
    // from_chars accepts a minus sign, so it is refused here. *p is read only after a successful
    // parse, when at least one character is there.
    if (r.ec != std::errc() || *p == '-' || r.ptr - p > (k == 2 ? 4 : 2) || (k == 2 && r.ptr - p != 4))
      return std::nullopt;
    p = r.ptr;
    if (k < 2) {
      if (p == end || *p != '/') return std::nullopt;
      ++p;
    }
  }
  // Trailing text is refused, and so is 29/02/2023, because that February has 28 days.
  if (p != end || part[1] < 1 || part[1] > 12 || part[0] < 1 || part[0] > daysInMonth(part[2], part[1]))
    return std::nullopt;
  return DateTime{part[2], part[1], part[0], 0, 0, 0};
}

}  // namespace plat
