#pragma once
// Whether a person can read a text on screen: does it fit its rectangle, and does it stand out from
// what is drawn behind it. The runner's `screen` marks ([overflows], [faint]) and the layout check
// both read these, so they agree with each other and with what the front end draws (its layout of
// lines, plat::layoutText, is the same).
//
//   plat::testkit::TextReading r = plat::testkit::readText(*titulo);
//   if (r.overflows || r.faint()) ...
//
// Contrast is WCAG's: (L1 + 0.05) / (L2 + 0.05) of the relative luminances, from 1 to 21. What is
// behind a text is worked out from the colours of the model: the camera's background, then every
// picture and panel drawn before the text that covers the point (inside its masks, its fill, with
// its alpha, canvas groups and fades), tinted pictures by their colours where the front end has
// said them (plat::front::useDrawnLooks(); else a picture counts as white); whatever is drawn over
// the text (an overlay) is laid over both the letters and their background. An outline around the
// letters counts as their background when it stands out more.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/testkit/rect_index.h"
#include "platform/ui/text_layout.h"

namespace plat {
class GameObject;
class Graphic;
class Text;
}  // namespace plat

namespace plat::testkit {

inline constexpr float kLeastContrast = 4.5f;  // WCAG's figure for normal text

float relativeLuminance(Color c);
// Of two opaque colours, 1 (the same) to 21 (black on white).
float contrastRatio(Color a, Color b);

// One frame's graphics in the event system's draw order, each with its rectangle on screen and
// found by where it lies, for a reader that asks about many texts and points of a frame that does
// not change meanwhile (the runner's `screen`, the layout check). Text widths measured while it
// lives are kept: a typeface measures the same word at the same size once.
class Frame {
 public:
  Frame();  // the draw order now
  explicit Frame(std::vector<Graphic*> order);
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  const std::vector<Graphic*>& order() const { return order_; }
  // The graphic's place in the draw order; order().size() when it is not drawn.
  size_t indexOf(const Graphic* g) const;
  // The places of the graphics whose rectangle may hold `p` (every one that does), bottom first.
  std::vector<size_t> at(Vec2 p) const { return near_.at(p); }
  // The topmost raycast target at `p`, as plat::EventSystem::topmostAt finds it without asking
  // the hit filters.
  GameObject* topmostAt(Vec2 p) const;
  // The text metrics in use, with the answers kept.
  const TextMetrics& metrics() const { return *metrics_; }

 private:
  std::vector<Graphic*> order_;
  std::unordered_map<const Graphic*, size_t> places_;
  RectIndex near_;
  std::unique_ptr<TextMetrics> metrics_;
};

struct TextReading {
  TextLayout layout;       // its lines in its rectangle, at scale 1
  bool overflows = false;  // it does not fit its rectangle (layout.overflows)
  float contrast = 21;     // the lowest of its lines' contrasts
  bool faint() const { return contrast < kLeastContrast; }
};
// A visible text as a person reads it; `order` is the event system's draw order when the caller
// has it at hand, `frame` when it reads many texts of one frame.
TextReading readText(const Text& t);
TextReading readText(const Text& t, const std::vector<Graphic*>& order);
TextReading readText(const Text& t, const Frame& frame);

}  // namespace plat::testkit
