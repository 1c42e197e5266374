/*
 * Parses a font file's cmap table into sorted ranges of characters that have a glyph, then answers
 * questions about text from those ranges alone. The constructor picks one Unicode subtable and has
 * it turned into ranges; draws() searches them, and lacks() decodes UTF-8 and asks draws() about
 * each character. When no ranges come out, the face counts as unread and draws() accepts
 * everything, so a missing font raises no complaints.
 */
#include "platform/testkit/typeface.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/store/fileio.h"

namespace plat::testkit {

namespace {

// Reads a big-endian number of up to four bytes: 01 02 gives 258. Bytes past the end of the file
// count as zero, so a truncated table yields zeros instead of reading outside the string.
uint32_t be(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | (at + i < b.size() ? static_cast<uint8_t>(b[at + i]) : 0);
  return v;
}

// The ranges of characters a cmap subtable at `at` maps to a glyph other than 0 (the empty box).
std::vector<std::pair<char32_t, char32_t>> subtable(const std::string& b, size_t at) {
  std::vector<std::pair<char32_t, char32_t>> out;
  const uint32_t format = be(b, at, 2);
  if (format == 12) {
    const uint32_t groups = be(b, at + 12, 4);
    // The group count comes from the file, so the loop also stops at the last group that fits
    // whole within it.
    for (uint32_t g = 0; g < groups && at + 16 + 12 * (g + 1) <= b.size(); ++g) {
      const size_t r = at + 16 + 12 * g;
      const uint32_t first = be(b, r, 4), last = be(b, r + 4, 4), glyph = be(b, r + 8, 4);
      // Glyph 0 is the face's empty box: a group starting there draws from its second character on.
      if (last >= first) out.push_back({glyph == 0 ? first + 1 : first, last});
    }
  } else if (format == 4) {
    const uint32_t segments = be(b, at + 6, 2) / 2;
    // Four parallel arrays of 16-bit values follow the header; the extra 2 skips the padding word
    // between the ends and the starts.
    const size_t ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                 offsets = deltas + 2 * segments;
    for (uint32_t s = 0; s < segments; ++s) {
      const uint32_t last = be(b, ends + 2 * s, 2), first = be(b, starts + 2 * s, 2);
      const uint32_t delta = be(b, deltas + 2 * s, 2), offset = be(b, offsets + 2 * s, 2);
      if (first > last || first == 0xFFFF) continue;
      for (uint32_t c = first; c <= last; ++c) {
        uint32_t glyph;
        if (offset == 0) {
          // The sum wraps at 16 bits, which lets a delta act as a negative number: character 0x41
          // with delta 0xFFE0 gives 0x10021, cut to glyph 0x21.
          glyph = (c + delta) & 0xFFFF;
        } else {
          // The offset is counted in bytes from its own slot in the offsets array, not from the
          // start of the table. A glyph of 0 found there means none, so the delta must not be
          // added to it.
          const size_t g = offsets + 2 * s + offset + 2 * (c - first);
          glyph = be(b, g, 2);
          if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
        }
        if (glyph == 0) continue;
        if (!out.empty() && out.back().second + 1 == c)
          out.back().second = c;
        else
          out.push_back({c, c});
      }
    }
  }
  return out;
}

// The code point at `i` (UTF-8), `i` moved past it; a byte that starts no well-formed sequence is
// one U+FFFD, as a renderer shows it.
char32_t next(std::string_view s, size_t& i) {
  const auto u = [&](size_t k) { return k < s.size() ? static_cast<uint8_t>(s[k]) : 0u; };
  const uint32_t c = u(i);
  const int extra = c < 0x80 ? 0 : c >= 0xC2 && c < 0xE0 ? 1 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xF0 && c < 0xF5 ? 3 : -1;
  if (extra < 0) {
    ++i;
    return 0xFFFD;
  }
  uint32_t v = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
  for (int k = 1; k <= extra; ++k) {
    // Only the first byte is given up, so the one that broke the sequence is read again: E2 41
    // gives U+FFFD and then A. The end of the string reads as 0 and lands here too.
    if ((u(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    v = (v << 6) | (u(i + k) & 0x3F);
  }
  i += 1 + extra;
  return v > 0x10FFFF ? 0xFFFD : v;
}

}  // namespace

Typeface::Typeface(const std::string& path) {
  const std::optional<std::string> read = fileio::readAll(path);
  if (!read || read->size() < 12) return;
  const std::string& b = *read;
  const uint32_t tables = be(b, 4, 2);
  for (uint32_t t = 0; t < tables; ++t) {
    const size_t rec = 12 + 16 * t;
    if (b.compare(rec, 4, "cmap") != 0) continue;
    const size_t cmap = be(b, rec + 8, 4);
    // The Unicode maps: full repertoire (format 12) first, else the basic plane's (format 4).
    size_t best = 0;
    uint32_t bestFormat = 0;
    for (uint32_t e = 0; e < be(b, cmap + 2, 2); ++e) {
      const size_t r = cmap + 4 + 8 * e;
      const uint32_t platform = be(b, r, 2), encoding = be(b, r + 2, 2);
      const size_t at = cmap + be(b, r + 4, 4);
      const uint32_t format = be(b, at, 2);
      const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
      // A format 12 map replaces whatever was chosen before, and a format 4 map met later cannot
      // displace it.
      if (unicode && (format == 12 || (format == 4 && bestFormat != 12))) best = at, bestFormat = format;
    }
    if (bestFormat) ranges_ = subtable(b, best);
  }
  std::sort(ranges_.begin(), ranges_.end());
}

bool Typeface::draws(char32_t c) const {
  if (c <= 0x20 || c == 0x7F || c == 0xA0 || (c >= 0x80 && c < 0xA0) || c == 0x200B || c == 0xFEFF) return true;
  if (!ok()) return true;
  // The largest possible second value puts the search past each range starting at c, so the one
  // before is the last that starts at or below c. With 41-5A and 61-7A, 5B finds 41-5A, which ends
  // too early: not drawn.
  auto it = std::upper_bound(ranges_.begin(), ranges_.end(), std::make_pair(c, static_cast<char32_t>(0xFFFFFFFF)));
  return it != ranges_.begin() && std::prev(it)->second >= c;
}

std::u32string Typeface::lacks(std::string_view s) const {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const char32_t c = next(s, i);
    if (!draws(c) && out.find(c) == std::u32string::npos) out += c;
  }
  return out;
}

const Typeface& shippedTypeface(bool bold) {
  static const Typeface regular(ZELTO_SOURCE_DIR "/assets/fonts/Andika-Regular.ttf");
  static const Typeface boldFace(ZELTO_SOURCE_DIR "/assets/fonts/Andika-Bold.ttf");
  // Both files are read on the first call, whichever face is asked for; an unreadable bold file
  // falls back to the regular face.
  return bold && boldFace.ok() ? boldFace : regular;
}

std::string describeChar(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  std::string utf8;
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 += static_cast<char>(0xC0 | (c >> 6)), utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    utf8 += static_cast<char>(0xE0 | (c >> 12)), utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    utf8 += static_cast<char>(0xF0 | (c >> 18)), utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  return std::string(code) + " " + utf8;
}

}  // namespace plat::testkit
