#pragma once
// The layout check: reads the loaded scenes as a person would and lists what cannot be read or
// reached, by the offending object's path.
//
//   const auto problems = plat::testkit::LayoutCheck{}.run();
//   EXPECT_TRUE(problems.empty()) << plat::testkit::report(problems);
//
// What it asks of the visible UI (graphics with some alpha, on screen, not clipped away by a mask):
//  - every text fits its rectangle (wrapped between words, at its best-fit size), and its lines lie
//    inside its parent's rectangle (when the parent draws a graphic) and on the screen;
//  - no two texts overlap, unless something drawn between them (an image, a panel, a card) covers
//    where they meet: then the upper one is put over the other on purpose;
//  - every interactable control (button, toggle, field, dropdown) takes a tap at its centre and
//    nothing drawn after it (at least half opaque, or taking the tap) lies over that centre, unless
//    it is covered on purpose: by a layer over the whole screen drawn after it (a blocker, a
//    dialog's dimmer, a start panel, a later screen), or by a blocking sheet laid over the whole of
//    it (takes taps, see-through, or a picture of unknown colour);
//  - every text stands out from what is drawn behind it by the contrast figure (4.5:1), the alphas
//    of the text, of what is behind and of overlays drawn over it counted; an outline counts as
//    behind. A text behind a layer over the whole screen (at least half opaque) is out of these
//    checks: it is meant behind. Pictures count by their average colour when `pictureColor` knows
//    it, one the asset manifest does not list as the plain rectangle a renderer draws instead;
//    where a picture of unknown colour shows through, contrast is not judged;
//  - every character of a text is one the typeface draws (the shipped one, assets/fonts, in the
//    text's weight): one it lacks shows as an empty box;
//  - an image that names a picture shows that picture: one whose picture the asset manifest does
//    not list (a name mistyped, a drawing never made, a file name where a picture's name belongs) is
//    drawn as a flat fill of its colour, and fails. An image that names no picture is a plain panel
//    on purpose (a dimmer, a card, a bar) and is not asked to show one. Images under a layer over
//    the whole screen, hidden under something opaque, or clipped out of their view are not seen.
//  - with `followsMotion`, a text that moves on its own (a row of trucks driving across) may come
//    in and go out over the screen's edge: the check remembers where each text lay at its last run,
//    and one that has moved since is not asked to lie on the screen; one lying still is.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace plat {
class Text;
}

namespace plat::testkit {

struct LayoutProblem {
  std::string path;  // the offending object
  std::string what;  // "overflows its box", "overlaps PATH", "covered by PATH", "faint: 2.1:1 ..."
  std::string line() const { return path + ": " + what; }
};

class LayoutCheck {
 public:
  // A picture's average colour (alpha: how much of its rectangle it covers); empty: unknown.
  std::function<std::optional<Color>(const std::string& picture)> pictureColor;
  // Least alpha for something drawn to count as covering or as a layer.
  float opaqueEnough = 0.5f;
  // The characters of a text its typeface does not draw (UTF-32); empty: the shipped typeface's.
  std::function<std::u32string(const Text&)> lacksGlyphs;

  // Remember where the texts lay at each run, and let the ones that moved since the last cross the
  // screen's edge (the step check's, which runs after every step).
  bool followsMotion = false;

  std::vector<LayoutProblem> run() const;
  // Forgets where the texts lay (a new app, a new test).
  void forgetMotion() const { places_.clear(); }

  struct Place {
    Obj object;  // the text's object, to tell it from a new one at the same address
    Rect rect;
  };
  using Places = std::unordered_map<const GameObject*, Place>;

 private:
  mutable Places places_;
};

// A picture's average colour as the front end shows it, from the looks it gave
// (plat::setPictureColours, set by plat::front::useDrawnLooks()): empty when it gave none.
std::optional<Color> drawnPictureColor(const std::string& picture);

// One line per problem; "" when there is none.
std::string report(const std::vector<LayoutProblem>& problems);

}  // namespace plat::testkit
