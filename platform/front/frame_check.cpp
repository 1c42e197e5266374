/*
 * Draws the current frame off screen and answers questions about rectangles of it by counting
 * pixels. draw() keeps the pixels together with the view that maps screen points to them; box()
 * uses that view to turn a screen rectangle into a clipped pixel range, which the measures then
 * walk. colours() and contrast() group pixels by coarse colour first, while changedShare()
 * compares two frames channel by channel.
 */
#include "platform/front/frame_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/ui/input.h"

namespace plat::testkit {
namespace {

// The output pixels of the screen rectangle r, clipped to the frame: [x0, x1) × [y0, y1).
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Widened to long before multiplying; an inverted or empty box counts as 0.
  long area() const { return x1 > x0 && y1 > y0 ? long(x1 - x0) * (y1 - y0) : 0; }
};

// Screen y points up, so the top left corner is at r.y + r.h. Edges round outwards, so partly
// covered pixels count: 10.2 to 12.5 becomes 10 to 13. A rectangle wholly off the frame clamps to
// an empty box.
Box box(const Drawn& f, Rect r) {
  const Vec2 a = f.view.toOutput({r.x, r.y + r.h});
  const Vec2 b = f.view.toOutput({r.x + r.w, r.y});
  Box o;
  o.x0 = std::clamp(static_cast<int>(std::floor(std::min(a.x, b.x))), 0, f.pixels.w);
  o.x1 = std::clamp(static_cast<int>(std::ceil(std::max(a.x, b.x))), 0, f.pixels.w);
  o.y0 = std::clamp(static_cast<int>(std::floor(std::min(a.y, b.y))), 0, f.pixels.h);
  o.y1 = std::clamp(static_cast<int>(std::ceil(std::max(a.y, b.y))), 0, f.pixels.h);
  return o;
}

// Channel 0 is red, 1 green, 2 blue and 3 alpha, from the top byte down.
int channel(uint32_t p, int i) { return static_cast<int>((p >> (24 - 8 * i)) & 255); }

// Relative luminance as WCAG defines it, from 0 for black to 1 for white.
double luminance(uint32_t p) {
  double l[3];
  for (int i = 0; i < 3; ++i) {
    const double c = channel(p, i) / 255.0;
    l[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  }
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

// Drops alpha and the low four bits of each colour: 0x12345678 becomes 0x10305000.
uint32_t quantised(uint32_t p) { return p & 0xF0F0F000u; }

}  // namespace

uint32_t Drawn::at(Vec2 p) const {
  const Vec2 o = view.toOutput(p);
  return pixels.at(static_cast<int>(o.x), static_cast<int>(o.y));
}

Drawn draw(int w, int h) {
  // The final 0 leaves a driver already set in the environment alone.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Drawn d;
  d.pixels = front::renderFrame(w, h);
  // The same fit Renderer::draw makes, so rectangles land where things were drawn.
  d.view = front::View::fit(w, h, Input::screenWidth(), Input::screenHeight());
  return d;
}

double changedShare(const Drawn& a, const Drawn& b, Rect r, int tolerance) {
  // Frames that failed to draw or differ in size count as unchanged, not as an error.
  if (!a.ok() || !b.ok() || a.pixels.w != b.pixels.w || a.pixels.h != b.pixels.h) return 0;
  const Box o = box(a, r);
  if (o.area() == 0) return 0;
  long n = 0;
  for (int y = o.y0; y < o.y1; ++y)
    for (int x = o.x0; x < o.x1; ++x) {
      const uint32_t p = a.pixels.at(x, y), q = b.pixels.at(x, y);
      // A pixel counts once, however many channels differ, and only above the tolerance: at 24, a
      // difference of 25 counts.
      for (int i = 0; i < 3; ++i)
        if (std::abs(channel(p, i) - channel(q, i)) > tolerance) {
          ++n;
          break;
        }
    }
  return static_cast<double>(n) / o.area();
}

bool changed(const Drawn& a, const Drawn& b, Rect r, double least) { return changedShare(a, b, r) >= least; }

int colours(const Drawn& f, Rect r) {
  const Box o = box(f, r);
  std::map<uint32_t, int> seen;
  for (int y = o.y0; y < o.y1; ++y)
    for (int x = o.x0; x < o.x1; ++x) ++seen[quantised(f.pixels.at(x, y))];
  // Colours of a handful of pixels are the blend at an edge, not the picture's own.
  const long few = std::max<long>(2, o.area() / 400);
  // In a box of 4000 pixels a colour needs 10 to count; below 1200 pixels the floor of 2 applies.
  int n = 0;
  for (const auto& [c, count] : seen) n += count >= few;
  return n;
}

bool showsPicture(const Drawn& f, Rect r, int least) { return colours(f, r) >= least; }

double contrast(const Drawn& f, Rect r) {
  const Box o = box(f, r);
  std::map<uint32_t, long> seen;
  for (int y = o.y0; y < o.y1; ++y)
    for (int x = o.x0; x < o.x1; ++x) ++seen[quantised(f.pixels.at(x, y))];
  if (seen.empty()) return 1;
  uint32_t back = 0;
  // Only a larger count replaces the background, so on a tie the lower colour value wins.
  long most = -1;
  for (const auto& [c, n] : seen)
    if (n > most) most = n, back = c;
  // Luminance is taken from the coarse colours: white becomes 0xF0 per channel, so white on black
  // gives about 18.
  const double lb = luminance(back);
  double best = 1;
  for (const auto& [c, n] : seen) {
    if (n * 50 < o.area()) continue;
    const double l = luminance(c);
    best = std::max(best, (std::max(l, lb) + 0.05) / (std::min(l, lb) + 0.05));
  }
  return best;
}

std::string describe(const Drawn& a, const Drawn& b, Rect r) {
  const Box o = box(a, r);
  char line[200];
  // The output rectangle is printed as position and size, not as two corners.
  std::snprintf(line, sizeof line,
                "screen rectangle [%.0f %.0f %.0f %.0f] is output [%d %d %d %d]: %.1f %% of it changed, "
                "%d colours before, %d after",
                r.x, r.y, r.w, r.h, o.x0, o.y0, o.x1 - o.x0, o.y1 - o.y0, 100 * changedShare(a, b, r),
                colours(a, r), colours(b, r));
  return line;
}

}  // namespace plat::testkit
