/*
 * Handles UTF-8 text by character, on top of ICU. Most functions that count, cut or classify step
 * through the bytes with `at`, which gives one character and its length, so they agree on where
 * characters begin and how ill-formed bytes count. Splitting, joining and searching work on plain
 * bytes. Number formatting reads a decimal separator kept in a file-level variable, which the
 * setter changes for all later calls.
 */
#include "platform/text/text.h"

#include <cstdio>

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>

namespace plat::text {
namespace {

// `len` is at least 1, so a loop that adds it moves forward even over bad bytes.
struct Ch {
  size_t len;
  UChar32 cp;  // negative for an ill-formed byte
};

// The character that starts at byte `i` (i < s.size()).
Ch at(std::string_view s, size_t i) {
  const char* p = s.data() + i;
  // No UTF-8 character is longer than 4 bytes, and the cap keeps the length within int32_t for
  // long texts.
  int32_t n = static_cast<int32_t>(std::min<size_t>(s.size() - i, 4)), j = 0;
  UChar32 c;
  U8_NEXT(p, j, n, c);
  // ICU may step over several bytes of a broken sequence. Taking one at a time makes the cut-off
  // "\xe2\x82" count as two.
  if (c < 0) return {1, -1};
  return {static_cast<size_t>(j), c};
}

// Byte offset of character `n` of `s` (s.size() when it has fewer).
size_t offsetOf(std::string_view s, size_t n) {
  size_t i = 0;
  for (; n > 0 && i < s.size(); --n) i += at(s, i).len;
  return i;
}

// The empty locale is ICU's root locale, so the result does not depend on the system's language.
// The output may differ in length from the input: "ß" becomes "SS". If ICU reports an error, the
// text comes back unchanged.
std::string mapCase(std::string_view s, bool up) {
  std::string out;
  icu::StringByteSink<std::string> sink(&out);
  UErrorCode err = U_ZERO_ERROR;
  icu::StringPiece src(s.data(), static_cast<int32_t>(s.size()));
  if (up)
    icu::CaseMap::utf8ToUpper("", 0, src, sink, nullptr, err);
  else
    icu::CaseMap::utf8ToLower("", 0, src, sink, nullptr, err);
  return U_FAILURE(err) ? std::string(s) : out;
}

}  // namespace

size_t length(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i += at(s, i).len) ++n;
  return n;
}

std::string upper(std::string_view s) { return mapCase(s, true); }
std::string lower(std::string_view s) { return mapCase(s, false); }

std::string substr(std::string_view s, size_t start, size_t count) {
  size_t b = offsetOf(s, start);
  std::string_view rest = s.substr(b);
  // For "ação", 1, 2 the rest is "ção", whose first two characters take 4 bytes, giving "çã". With
  // npos the second walk is left out.
  return std::string(count == npos ? rest : rest.substr(0, offsetOf(rest, count)));
}

// Walks from the start on each call; to visit every character, chars needs a single pass.
std::string charAt(std::string_view s, size_t i) { return substr(s, i, 1); }
std::string left(std::string_view s, size_t n) { return substr(s, 0, n); }

std::vector<std::string> chars(std::string_view s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = at(s, i).len;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// The range check comes before the cast, because UChar32 is signed and a large value could turn
// negative.
bool isLetter(char32_t c) { return c <= 0x10FFFF && u_isalpha(static_cast<UChar32>(c)); }

bool isLetter(std::string_view s) {
  if (s.empty()) return false;
  for (size_t i = 0; i < s.size();) {
    Ch c = at(s, i);
    if (c.cp < 0 || !u_isalpha(c.cp)) return false;
    i += c.len;
  }
  return true;
}

std::u32string toU32(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    Ch c = at(s, i);
    out.push_back(c.cp < 0 ? U'\uFFFD' : static_cast<char32_t>(c.cp));
    i += c.len;
  }
  return out;
}

std::string fromU32(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) {
    // The append macro below does no checking of its own, so surrogates and values out of range
    // have to be replaced first.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    char buf[4];
    int32_t n = 0;
    U8_APPEND_UNSAFE(buf, n, static_cast<UChar32>(c));
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

// A one-byte ASCII separator cannot fall inside a multi-byte character, as all bytes of those are
// 0x80 or above.
std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  for (size_t b = 0;;) {
    size_t e = s.find(sep, b);
    out.emplace_back(s.substr(b, e == std::string_view::npos ? std::string_view::npos : e - b));
    if (e == std::string_view::npos) return out;
    b = e + 1;
  }
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

std::string trim(std::string_view s) {
  // `b` ends up at the first character that is not blank and `e` just behind the last. These start
  // values leave b >= e when there is none, which gives "". In "  ação " they become 2 and 8.
  size_t b = s.size(), e = 0;
  for (size_t i = 0; i < s.size();) {
    Ch c = at(s, i);
    if (c.cp < 0 || !u_isUWhiteSpace(c.cp)) {
      b = std::min(b, i);
      e = i + c.len;
    }
    i += c.len;
  }
  return b < e ? std::string(s.substr(b, e - b)) : std::string();
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
  // An empty `from` would be found at the same place again and again, and the loop would never
  // end.
  if (from.empty()) return std::string(s);
  std::string out;
  size_t b = 0;
  // The search goes on behind the match in `s`, never in the output, so "a" to "aa" ends.
  for (size_t e; (e = s.find(from, b)) != std::string_view::npos; b = e + from.size()) {
    out.append(s.substr(b, e - b));
    out.append(to);
  }
  out.append(s.substr(b));
  return out;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
bool endsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }
bool contains(std::string_view s, std::string_view needle) { return s.find(needle) != std::string_view::npos; }

std::optional<int> parseInt(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  if (s.starts_with('+')) {
    s.remove_prefix(1);
    // from_chars takes a minus but no plus. Once the plus is removed, "+-3" would otherwise be
    // read as -3.
    if (s.starts_with('-')) return std::nullopt;
  }
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Refuses an empty text, a value outside int, and anything left behind the digits, as in
  // "12abc".
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

int toInt(std::string_view s, int def) { return parseInt(s).value_or(def); }

namespace {
char g_separadorDecimal = '.';
}

void setDecimalSeparator(char c) { g_separadorDecimal = c; }

std::string formatDecimal(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals, v);
  // Zeros are removed only when there is a point, so 100 with no decimals keeps both of its own.
  std::string s = buf;
  if (size_t p = s.find('.'); p != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    // "3.00" shrinks to "3." and then "3"; "2.50" becomes "2.5". The separator goes in last,
    // because the trimming looks for '.'.
    if (s.back() == '.') s.pop_back();
    else s[p] = g_separadorDecimal;
  }
  // -0.001 with two decimals prints "-0.00", which the trimming cuts to "-0".
  if (s == "-0") s.erase(0, 1);  // no negative zero
  return s;
}

}  // namespace plat::text
