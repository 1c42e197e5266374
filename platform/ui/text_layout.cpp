/*
 * Turns a text's settings, its shown string and a box into lines with a pixel size, widths and an
 * offset. The string is split at line breaks and then into words. Best fit picks a size first, the
 * longest word may lower it, and only then are the final lines broken, cut to the height, measured
 * and aligned. Measurements go through the TextMetrics passed in, so the default argument ties the
 * result to whatever metrics are installed at the call.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace plat {

namespace {

constexpr float kSlack = 1;  // pixels a line may pass the edge by (rounding of the typeface's advances)

// Counts UTF-8 code points by skipping continuation bytes (binary 10xxxxxx), so a two-byte é
// counts once.
size_t characters(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::shared_ptr<const TextMetrics>& installed() {
  static std::shared_ptr<const TextMetrics> m;
  return m;
}

// An empty string gives one empty paragraph, and a trailing line break gives an empty last one, so
// blank lines keep their place.
std::vector<std::string> paragraphs(const std::string& s) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    size_t nl = s.find('\n', from);
    out.push_back(s.substr(from, nl == std::string::npos ? std::string::npos : nl - from));
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
  for (std::string& p : out)
    if (!p.empty() && p.back() == '\r') p.pop_back();
  return out;
}

// Only the space character separates words. Runs of spaces vanish here, so wrapped lines come out
// with single spaces between words.
std::vector<std::string> words(const std::string& p) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < p.size()) {
    while (i < p.size() && p[i] == ' ') ++i;
    size_t j = p.find(' ', i);
    if (j == std::string::npos) j = p.size();
    if (j > i) out.push_back(p.substr(i, j - i));
    i = j;
  }
  return out;
}

struct Style {
  bool bold = false, italic = false;
};

// Lines of `paras` at `px`, broken between words to stay within `maxW` (no breaking when maxW <= 0).
std::vector<std::string> breakLines(const std::vector<std::string>& paras, int px, float maxW, Style st,
                                    const TextMetrics& m) {
  std::vector<std::string> lines;
  for (const std::string& p : paras) {
    if (maxW <= 0) {
      lines.push_back(p);
      continue;
    }
    std::string line;
    for (const std::string& w : words(p)) {
      std::string longer = line.empty() ? w : line + " " + w;
      // The first word of a line is taken without measuring it, so a word that is too wide gets a
      // line of its own; layoutText shrinks the size for that case.
      if (line.empty() || m.width(longer, px, st.bold, st.italic) <= maxW + kSlack) {
        line = std::move(longer);
      } else {
        lines.push_back(std::move(line));
        line = w;
      }
    }
    // Also runs for a paragraph without words, which yields an empty line.
    lines.push_back(std::move(line));
  }
  return lines;
}

float widest(const std::vector<std::string>& ss, int px, Style st, const TextMetrics& m) {
  float w = 0;
  for (const std::string& s : ss) w = std::max(w, m.width(s, px, st.bold, st.italic));
  return w;
}

}  // namespace

float TextMetrics::width(std::string_view s, int px, bool, bool) const {
  return static_cast<float>(characters(s)) * static_cast<float>(px) * 0.5f;
}

float TextMetrics::lineHeight(int px, bool) const { return static_cast<float>(px) * 1.15f; }

TextMetrics::Ink TextMetrics::ink(std::string_view s, int px, bool) const {
  // Blank lines have no ink, so a blank first or last line adds nothing above or below its
  // baseline.
  if (s.find_first_not_of(' ') == std::string_view::npos) return {};
  return {static_cast<float>(px) * 0.9f, static_cast<float>(px) * 0.25f};
}

const TextMetrics& textMetrics() {
  static const TextMetrics estimates;
  const auto& m = installed();
  return m ? *m : estimates;
}

void setTextMetrics(std::shared_ptr<const TextMetrics> m) { installed() = std::move(m); }

TextLayout layoutText(const Text& t, const std::string& shown, float boxW, float boxH, float scale,
                      const TextMetrics& m) {
  const Style st{t.fontStyle == FontStyle::Bold || t.fontStyle == FontStyle::BoldAndItalic,
                 t.fontStyle == FontStyle::Italic || t.fontStyle == FontStyle::BoldAndItalic};
  const bool wrap = t.horizontalOverflow == HorizontalWrapMode::Wrap;
  // Kept at 1 or more because breakLines reads 0 as no wrapping.
  const float maxW = wrap ? std::max(boxW, 1.0f) : 0;
  const std::vector<std::string> paras = paragraphs(shown);
  std::vector<std::string> allWords;
  for (const std::string& p : paras)
    for (std::string& w : words(p)) allWords.push_back(std::move(w));
  const float spacing = t.lineSpacing > 0 ? t.lineSpacing : 1;
  auto pxOf = [&](int size) { return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * scale)), 0, 512); };
  // From the top of the first line's letters to the bottom of the n-th line's.
  auto heightOf = [&](const std::vector<std::string>& ls, size_t n, int px) {
    if (n == 0) return 0.0f;
    // Three lines at 20 px with the estimates and spacing 1 take 2 * 23 + 18 + 5 = 69 pixels.
    return static_cast<float>(n - 1) * m.lineHeight(px, st.bold) * spacing + m.ink(ls[0], px, st.bold).up +
           m.ink(ls[n - 1], px, st.bold).down;
  };

  int size = t.fontSize;
  if (t.resizeTextForBestFit) {
    // The largest size that fits, between the minimum and the maximum.
    auto fits = [&](int s) {
      int px = pxOf(s);
      std::vector<std::string> ls = breakLines(paras, px, maxW, st, m);
      return widest(ls, px, st, m) <= boxW + kSlack && heightOf(ls, ls.size(), px) <= boxH + kSlack;
    };
    int lo = std::min(t.resizeTextMinSize, t.resizeTextMaxSize), hi = std::max(t.resizeTextMinSize, t.resizeTextMaxSize);
    size = lo;
    // Binary search, which relies on smaller sizes fitting whenever a larger one does. If none
    // fits, size stays at the minimum.
    while (lo <= hi) {
      int mid = lo + (hi - lo) / 2;
      if (fits(mid)) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  TextLayout l;
  l.px = pxOf(size);
  if (wrap && l.px > 0) {
    // A word wider than the box: smaller, until it fits (never cut in two).
    float w = widest(allWords, l.px, st, m);
    while (w > maxW + kSlack && l.px > 1) {
      // Scales by the overshoot but drops at least one pixel, so the loop ends: 40 px with a 300
      // wide word in a 200 wide box gives 26.
      l.px = std::max(1, std::min(l.px - 1, static_cast<int>(std::floor(static_cast<float>(l.px) * maxW / w))));
      w = widest(allWords, l.px, st, m);
      l.shrunkForWord = true;
    }
  }
  l.lines = breakLines(paras, l.px, maxW, st, m);
  l.lineHeight = m.lineHeight(l.px, st.bold);
  l.lineStep = l.lineHeight * spacing;
  float needed = heightOf(l.lines, l.lines.size(), l.px);
  if (t.verticalOverflow == VerticalWrapMode::Truncate && needed > boxH + kSlack) {
    // Counts the leading lines that fit: with 23 pixels per line and a box 50 high, two lines (46)
    // stay and a third (69) goes.
    size_t keep = 0;
    while (keep < l.lines.size() && heightOf(l.lines, keep + 1, l.px) <= boxH + kSlack) ++keep;
    l.linesLeftOut = true;
    l.lines.resize(std::max<size_t>(keep, 1));
  }
  for (const std::string& s : l.lines) l.widths.push_back(m.width(s, l.px, st.bold, st.italic));
  l.width = l.widths.empty() ? 0 : *std::max_element(l.widths.begin(), l.widths.end());
  l.height = heightOf(l.lines, l.lines.size(), l.px);
  l.firstBaseline = l.lines.empty() ? 0 : m.ink(l.lines[0], l.px, st.bold).up;
  l.overflows = l.linesLeftOut || l.width > boxW + kSlack || l.height > boxH + kSlack;
  Vec2 af = anchorFraction(t.alignment);
  // The free space is shared out by the fraction, so at 0.5 a 140 wide block in a 100 wide box
  // starts at -20.
  l.x = (boxW - l.width) * af.x;
  l.y = (boxH - l.height) * af.y;
  return l;
}

TextLayout layoutText(const Text& t, const TextMetrics& m) {
  const Rect r = t.go().worldRect();
  // The absolute value keeps a mirrored object's negative scale from clamping the size to 0.
  return layoutText(t, t.plainText(), r.w, r.h, std::fabs(t.go().lossyScale().y), m);
}

}  // namespace plat
