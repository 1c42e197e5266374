#pragma once
// Where a text's lines go in its rectangle: the one layout the front end draws and the checks read.
//
// Lines break between words (at spaces and at the text's own line breaks). A word wider than the
// rectangle is never cut: the text is set smaller until its longest word fits. Best fit takes the
// largest size from the maximum down to the minimum at which the whole text fits. What still does not
// fit follows the text's settings: with Truncate the lines below the rectangle are left out (the
// first line always shows, cut to the rectangle); with the overflow modes it goes past the edges.
//
//   plat::TextLayout l = plat::layoutText(*titulo, titulo->plainText(), 1);
//   if (l.overflows) ...  // a person would see it cut or spilling
//
// Widths come from the metrics in use: estimates in a program without the front end (half the
// size per character, lines 1.15 sizes apart), the typeface's own once the front end put them in
// place (plat::front::useFontMetrics()).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace plat {

class Text;

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The advance of `s` (one line) set at `px` pixels.
  virtual float width(std::string_view s, int px, bool bold, bool italic) const;
  // The distance from one line's baseline to the next at `px` pixels (line spacing 1).
  virtual float lineHeight(int px, bool bold) const;
  // How far the letters of `s` reach above and below the baseline: a line fits where its letters
  // do (a typeface keeps room above its letters for marks stacked on capitals, which few texts use).
  struct Ink {
    float up = 0, down = 0;
  };
  virtual Ink ink(std::string_view s, int px, bool bold) const;
};

const TextMetrics& textMetrics();
// Null puts the estimates back.
void setTextMetrics(std::shared_ptr<const TextMetrics> m);

struct TextLayout {
  int px = 0;                       // the size set, in output pixels
  std::vector<std::string> lines;   // the lines drawn
  std::vector<float> widths;        // their widths
  float lineStep = 0;               // from one line's baseline to the next's
  float lineHeight = 0;             // the typeface's line height at px
  float firstBaseline = 0;          // from the top of the lines' letters to the first baseline
  float width = 0, height = 0;      // the letters of the lines drawn, together
  bool shrunkForWord = false;       // a word wider than the rectangle made the text smaller
  bool linesLeftOut = false;        // Truncate dropped lines (or cut the only one)
  bool overflows = false;           // does not fit its rectangle: lines left out, or past an edge
  // The rectangle of the lines' letters placed by the alignment, in the box's own pixels (x right,
  // y down, from the box's upper-left corner); it may reach past the box.
  float x = 0, y = 0;
};

// Lays out `shown` (the text as displayed: rich-text tags taken out, a password's dots) with t's
// settings in a box of boxW × boxH output pixels, where one of the text's pixels is `scale` output
// pixels.
TextLayout layoutText(const Text& t, const std::string& shown, float boxW, float boxH, float scale,
                      const TextMetrics& m = textMetrics());
// The same, in the text's own rectangle on the model's screen (scale 1).
TextLayout layoutText(const Text& t, const TextMetrics& m = textMetrics());

}  // namespace plat
