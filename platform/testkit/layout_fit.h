#pragma once
// Whether a text fits its box and stands out from what is drawn behind it, from the model alone (no
// pixels, no typeface): what the layout check reads. The contrast figures are the ones of
// platform/testkit/legibility.h, which the runner's `screen` reads.
//
//   const plat::legibility::TextFit f = plat::legibility::fit(*text);
//   if (f.overflows) ...                           // the text leaves its rectangle
//   double r = plat::legibility::contrast(ink, background);   // 1 .. 21
//   if (r < plat::legibility::kMinContrast) ...    // faint
//
// Sizes are the model's estimates: a character is half the font size wide, a line 1.15 × the font
// size × the line spacing high. Texts wrap between words (at spaces); a word wider than the box
// counts as not fitting (a renderer would have to shrink it).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/testkit/legibility.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"

namespace plat::legibility {

// The least contrast for normal text (WCAG 2).
constexpr double kMinContrast = testkit::kLeastContrast;
// How far, in pixels, a text may pass its box before it counts (rounding of the estimates).
constexpr float kSlack = 1.0f;

// Relative luminance of a colour's sRGB channels (its alpha left out), 0 black .. 1 white.
inline double luminance(Color c) { return testkit::relativeLuminance(c); }

// The contrast ratio of two opaque colours, 1 (the same) .. 21 (black on white).
inline double contrast(Color a, Color b) { return testkit::contrastRatio(a, b); }

// `top` drawn with `alpha` (0..1) over the opaque `under`: the opaque colour seen.
inline Color over(Color under, Color top, float alpha) {
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  return {under.r + (top.r - under.r) * a, under.g + (top.g - under.g) * a, under.b + (top.b - under.b) * a, 1};
}

// The block a text's lines take, in pixels.
struct Block {
  float width = 0, height = 0;
  int lines = 0;
  bool wordTooWide = false;  // a word alone is wider than the box it wraps in
};

// Lays `plain` out at `fontSize`: paragraphs at '\n', each wrapped between words at `wrapWidth`
// (0 or less: no wrapping).
inline Block measure(std::string_view plain, int fontSize, float lineSpacing, float wrapWidth) {
  const float charW = fontSize * 0.5f;
  Block b;
  for (const std::string& para : text::split(std::string(plain), '\n')) {
    float line = 0;  // width of the line being filled
    int linesHere = 1;
    for (const std::string& word : text::split(para, ' ')) {
      const float w = static_cast<float>(text::length(word)) * charW;
      if (wrapWidth > 0 && w > wrapWidth + kSlack) b.wordTooWide = true;
      const float joined = line > 0 ? line + charW + w : w;
      if (wrapWidth > 0 && line > 0 && joined > wrapWidth + kSlack) {
        b.width = std::max(b.width, line);
        ++linesHere;
        line = w;
      } else {
        line = joined;
      }
    }
    b.width = std::max(b.width, line);
    b.lines += linesHere;
  }
  if (b.lines == 0) b.lines = 1;
  b.height = static_cast<float>(b.lines) * fontSize * 1.15f * lineSpacing;
  return b;
}

struct TextFit {
  int fontSize = 0;  // the size drawn (best fit: the largest that fits, else the smallest allowed)
  Block block;
  Rect ink;          // where the lines lie on screen, placed in the box by the alignment
  bool overflows = false;  // the lines leave the box (or a word is wider than it)
};

// How the text's lines sit in `box` (the text's own rect on screen unless given). The font grows
// and shrinks with the object's scale, as it is drawn.
inline TextFit fit(const Text& t, Rect box) {
  const float scaled = std::fabs(t.go().lossyScale().y);
  const float k = scaled > 0 ? scaled : 1;
  const std::string plain = t.plainText();
  const bool wrap = t.horizontalOverflow == HorizontalWrapMode::Wrap;
  const int largest = t.resizeTextForBestFit ? std::max(t.resizeTextMaxSize, 1) : std::max(t.fontSize, 1);
  const int smallest = t.resizeTextForBestFit ? std::clamp(t.resizeTextMinSize, 1, largest) : largest;
  TextFit f;
  for (int size = largest; size >= smallest; --size) {
    f.fontSize = size;
    f.block = measure(plain, size, t.lineSpacing, wrap ? box.w / k : 0);
    f.block.width *= k;
    f.block.height *= k;
    f.overflows = f.block.wordTooWide || f.block.width > box.w + kSlack || f.block.height > box.h + kSlack;
    if (!f.overflows) break;
  }
  const Vec2 at = anchorFraction(t.alignment);  // y: 0 upper, 1 lower
  f.ink = {box.x + (box.w - f.block.width) * at.x, box.y + (box.h - f.block.height) * (1 - at.y), f.block.width,
           f.block.height};
  return f;
}
inline TextFit fit(const Text& t) { return fit(t, t.go().worldRect()); }

// Whether `inner` lies within `outer`, give or take the slack.
inline bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

}  // namespace plat::legibility
