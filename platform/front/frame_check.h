#pragma once
// Frame assertions: what a person sees, read from the frame drawn off screen, for tests.
//
//   plat::testkit::Drawn before = plat::testkit::draw();
//   driver.tap("R1"); app.runFrames(10);
//   plat::testkit::Drawn after = plat::testkit::draw();
//   EXPECT_TRUE(plat::testkit::changed(before, after, mark->worldRect()))
//       << plat::testkit::describe(before, after, mark->worldRect());
//   EXPECT_TRUE(plat::testkit::showsPicture(after, card->worldRect()));
//
// Rectangles are the model's screen rectangles (`GameObject::worldRect()`, y up), mapped onto the
// drawn frame as the window maps them. Each draw makes a renderer of its own, so it decodes the
// pictures it shows again: fine for tests, too slow for a loop over many frames.
#include <string>

#include "platform/core/math.h"
#include "platform/front/front.h"
#include "platform/front/shot.h"

namespace plat::testkit {

struct Drawn {
  front::Frame pixels;
  front::View view;
  bool ok() const { return pixels.w > 0; }
  // The pixel (0xRRGGBBAA) under the model's screen point p.
  uint32_t at(Vec2 p) const;
};

// The current frame of the loaded scenes, drawn off screen at w × h (SDL's off-screen video driver
// is chosen when no other is set). Not ok() when SDL cannot draw.
Drawn draw(int w = 960, int h = 540);

// Share (0..1) of the pixels inside `r` that differ between `a` and `b` by more than `tolerance` in
// a colour channel.
double changedShare(const Drawn& a, const Drawn& b, Rect r, int tolerance = 24);
// Something appeared, went or changed colour inside `r`: at least `least` of its pixels differ.
bool changed(const Drawn& a, const Drawn& b, Rect r, double least = 0.02);

// Distinct colours inside `r`, each channel taken to 4 bits (a flat fill has one, an outlined
// box two or three, a picture many).
int colours(const Drawn& f, Rect r);
// `r` shows a picture, not a flat fill or a bare outlined box.
bool showsPicture(const Drawn& f, Rect r, int least = 8);

// The contrast ratio (1 to 21) between the two main colours inside `r` (a text's box: its ink and
// what lies behind it): the background is the most frequent colour, the ink the one most different
// from it among those covering at least 2 % of the box.
double contrast(const Drawn& f, Rect r);

// A line for a failure message: where `r` lies in the frame and what changed there.
std::string describe(const Drawn& a, const Drawn& b, Rect r);

}  // namespace plat::testkit
