/*
 * Converts text to and from percent and HTML escapes, one byte at a time and without failing:
 * input that forms no valid escape passes through. Both percent encoders share one loop and differ
 * only in a 256-entry table of the bytes to keep, built at compile time. The HTML decoder tries a
 * short list of names first, then numeric references, whose code points it writes as UTF-8.
 */
#include "platform/text/encoding.h"

#include <array>
#include <cstdint>

namespace plat {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

constexpr std::array<bool, 256> makeKeep() {
  std::array<bool, 256> keep{};
  for (int c = 'A'; c <= 'Z'; ++c) keep[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) keep[c] = true;
  for (int c = '0'; c <= '9'; ++c) keep[c] = true;
  for (unsigned char c : std::string_view("-._~:,/@*|")) keep[c] = true;
  return keep;
}
constexpr std::array<bool, 256> kKeep = makeKeep();

// Starts from the wider table and takes the six extra characters away, so a character added to the
// letters, digits or "-._~" reaches both encoders.
constexpr std::array<bool, 256> makeUnreserved() {
  std::array<bool, 256> keep = makeKeep();
  for (unsigned char c : std::string_view(":,/@*|")) keep[c] = false;
  return keep;
}
constexpr std::array<bool, 256> kUnreserved = makeUnreserved();

// Each byte outside `keep` becomes three characters, which is why three times the input is
// reserved. Byte 0xC3 has the halves 12 and 3 and gives "%C3".
std::string encodeKeeping(std::string_view value, const std::array<bool, 256>& keep) {
  std::string out;
  out.reserve(value.size() * 3);
  for (char ch : value) {
    // A plain char may be signed, and a byte such as 0xC3 would then be a negative index.
    auto c = static_cast<unsigned char>(ch);
    if (keep[c]) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Expects a code point up to 0x10FFFF that is no surrogate; numericReference lets no other
// through. 0xE7 takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x27 give C3 A7.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reads a numeric character reference body ("#65" or "#x41", without '&' and ';'). Returns false
// when it is malformed or names no valid character.
bool numericReference(std::string_view ref, uint32_t& cp) {
  if (ref.size() < 2 || ref[0] != '#') return false;
  int base = 10;
  size_t i = 1;
  if (ref[1] == 'x' || ref[1] == 'X') {
    base = 16;
    i = 2;
  }
  if (i >= ref.size()) return false;
  uint32_t v = 0;
  for (; i < ref.size(); ++i) {
    int d = base == 16 ? hexValue(ref[i]) : (ref[i] >= '0' && ref[i] <= '9' ? ref[i] - '0' : -1);
    if (d < 0) return false;
    v = v * base + d;
    // Checking after each digit also keeps the arithmetic in range: 0x10FFFF * 16 + 15 still fits
    // 32 bits.
    if (v > 0x10FFFF) return false;
  }
  if (v == 0 || (v >= 0xD800 && v <= 0xDFFF)) return false;
  cp = v;
  return true;
}

}  // namespace

std::string percentEncode(std::string_view value) { return encodeKeeping(value, kKeep); }

std::string percentEncodeData(std::string_view value) { return encodeKeeping(value, kUnreserved); }

std::string percentDecode(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    // Both digits must lie inside the text, so "%4" at the end is copied as it is.
    if (value[i] == '%' && i + 2 < value.size()) {
      int hi = hexValue(value[i + 1]), lo = hexValue(value[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        // The loop's own step passes the third character. Output is not read again: "%252" gives
        // "%2".
        i += 2;
        continue;
      }
    }
    out += value[i];
  }
  return out;
}

std::string htmlEncode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string htmlDecode(std::string_view text) {
  struct Named {
    std::string_view name;
    char c;
  };
  static constexpr Named kNamed[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '&') {
      // References are short; a ';' farther away than this belongs to something else.
      size_t semi = text.find(';', i + 1);
      if (semi != std::string_view::npos && semi - i <= 12) {
        // Up to 11 characters fit between '&' and ';'; "#x10FFFF" needs 8.
        std::string_view ref = text.substr(i + 1, semi - i - 1);
        bool decoded = false;
        for (const auto& n : kNamed) {
          if (ref == n.name) {
            out += n.c;
            decoded = true;
            break;
          }
        }
        uint32_t cp = 0;
        if (!decoded && numericReference(ref, cp)) {
          appendUtf8(out, cp);
          decoded = true;
        }
        if (decoded) {
          i = semi + 1;
          continue;
        }
      }
    }
    // Only the '&' is copied after a failed reference, so the scan resumes right behind it and
    // "&&lt;" still gives "&<".
    out += text[i++];
  }
  return out;
}

}  // namespace plat
