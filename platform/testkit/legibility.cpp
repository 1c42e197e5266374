#include "platform/testkit/legibility.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/store/assets.h"
#include "platform/ui/camera.h"
#include "platform/ui/events.h"
#include "platform/ui/looks.h"
#include "platform/ui/ui.h"

namespace plat::testkit {

namespace {

float channel(float v) {
  v = clamp01(v);
  return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

Color over(Color under, Color c, float alpha) {
  alpha = clamp01(alpha);
  return {under.r + (c.r - under.r) * alpha, under.g + (c.g - under.g) * alpha, under.b + (c.b - under.b) * alpha, 1};
}

// Inside every mask above `o` (a mask that hides its own graphic hides `o` when it is on `o`).
bool insideMasks(const GameObject& o, Vec2 p) {
  if (auto* m = o.get<Mask>(); m && m->enabled() && !m->showMaskGraphic) return false;
  for (const GameObject* q = o.parent(); q; q = q->parent()) {
    auto* m = q->get<Mask>();
    auto* m2 = q->get<RectMask2D>();
    if (((m && m->enabled()) || (m2 && m2->enabled())) && !q->worldRect().contains(p)) return false;
  }
  return true;
}

// What graphic `g` lays at `p`: its colour and how much of it (0 where it draws nothing).
struct Layer {
  Color colour;
  float alpha = 0;
};
Layer layerOf(const Graphic& g, Vec2 p) {
  Layer none;
  // Asked for every graphic under every point read: the engine's kept casts, not dynamic_cast.
  Component* asComponent = const_cast<Graphic*>(&g);
  const auto* img = detail::castTo<Image>(asComponent);
  const auto* raw = img ? nullptr : detail::castTo<RawImage>(asComponent);
  if (!img && !raw) return none;  // letters and lines cover too little to be a background
  Rect r = g.go().worldRect();
  if (!r.contains(p)) return none;  // first: most graphics of a screen lie elsewhere
  float alpha = g.visibleAlpha();
  if (alpha <= 0) return none;
  if (img && img->preserveAspect) {
    if (auto size = assets().pictureSize(img->sprite); size && size->first > 0 && size->second > 0) {
      float aspect = static_cast<float>(size->first) / static_cast<float>(size->second);
      if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        r.x += (r.w - w) / 2, r.w = w;
      } else {
        float h = r.w / aspect;
        r.y += (r.h - h) / 2, r.h = h;
      }
    }
  }
  if (r.w <= 0 || r.h <= 0 || !r.contains(p) || !insideMasks(g.go(), p)) return none;
  Vec2 uv{(p.x - r.x) / r.w, (p.y - r.y) / r.h};
  if (img && img->type == Image::Type::Filled) {
    float f = clamp01(img->fillAmount);
    if (img->fillMethod == Image::FillMethod::Horizontal) {
      if ((img->fillOrigin == 1 ? 1 - uv.x : uv.x) > f) return none;
    } else if (img->fillMethod == Image::FillMethod::Vertical) {
      if ((img->fillOrigin == 1 ? 1 - uv.y : uv.y) > f) return none;
    } else {
      alpha *= f;  // a dial: its share of the rect
    }
  }
  if (img && img->type == Image::Type::Sliced && !img->fillCenter)
    if (const Picture* pic = assets().picture(img->sprite)) {
      float k = 1 / std::max(img->pixelsPerUnitMultiplier, 0.01f);
      const auto& b = pic->border;
      if (p.x > r.x + b[0] * k && p.x < r.x + r.w - b[2] * k && p.y > r.y + b[1] * k && p.y < r.y + r.h - b[3] * k)
        return none;
    }
  Color c = g.color;
  if (raw) uv = {raw->uvRect.x + uv.x * raw->uvRect.w, raw->uvRect.y + uv.y * raw->uvRect.h};
  if (auto seen = pictureColour(g.mainTexture(), uv)) {
    c = {c.r * seen->r, c.g * seen->g, c.b * seen->b, 1};
    alpha *= seen->a;
  }
  return {c, alpha};
}

// The metrics in use, each answer asked once: a frame's texts measure the same words again and
// again (at every size best fit tries).
class KeptMetrics : public TextMetrics {
 public:
  explicit KeptMetrics(const TextMetrics& base) : base_(base) {}
  float width(std::string_view s, int px, bool bold, bool italic) const override {
    auto [it, fresh] = widths_.try_emplace(key(s, px, bold, italic), 0.0f);
    if (fresh) it->second = base_.width(s, px, bold, italic);
    return it->second;
  }
  float lineHeight(int px, bool bold) const override {
    auto [it, fresh] = heights_.try_emplace(key({}, px, bold, false), 0.0f);
    if (fresh) it->second = base_.lineHeight(px, bold);
    return it->second;
  }
  Ink ink(std::string_view s, int px, bool bold) const override {
    auto [it, fresh] = inks_.try_emplace(key(s, px, bold, false), Ink{});
    if (fresh) it->second = base_.ink(s, px, bold);
    return it->second;
  }

 private:
  // The text, then its size and style in a tail of fixed length.
  static std::string key(std::string_view s, int px, bool bold, bool italic) {
    std::string k(s);
    char tail[sizeof px + 2];
    std::memcpy(tail, &px, sizeof px);
    tail[sizeof px] = bold ? 1 : 0;
    tail[sizeof px + 1] = italic ? 1 : 0;
    k.append(tail, sizeof tail);
    return k;
  }
  const TextMetrics& base_;
  mutable std::unordered_map<std::string, float> widths_, heights_;
  mutable std::unordered_map<std::string, Ink> inks_;
};

std::vector<Rect> rectsOf(const std::vector<Graphic*>& order) {
  std::vector<Rect> rects;
  rects.reserve(order.size());
  for (const Graphic* g : order) rects.push_back(g->go().worldRect());
  return rects;
}

Color background() {
  Color bg = Color::black();
  if (Camera* cam = Camera::main()) bg = cam->backgroundColor;
  bg.a = 1;
  return bg;
}

}  // namespace

float relativeLuminance(Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); }

float contrastRatio(Color a, Color b) {
  float la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Frame::Frame() : Frame(eventSystem().drawOrder()) {}

Frame::Frame(std::vector<Graphic*> order)
    : order_(std::move(order)), near_(rectsOf(order_)), metrics_(std::make_unique<KeptMetrics>(textMetrics())) {
  places_.reserve(order_.size());
  for (size_t i = 0; i < order_.size(); ++i) places_.try_emplace(order_[i], i);
}

Frame::~Frame() = default;

size_t Frame::indexOf(const Graphic* g) const {
  auto it = places_.find(g);
  return it == places_.end() ? order_.size() : it->second;
}

GameObject* Frame::topmostAt(Vec2 p) const {
  // Only a graphic whose rectangle holds the point can take it: the others are left out.
  std::vector<Graphic*> here;
  for (size_t i : near_.at(p)) here.push_back(order_[i]);
  return eventSystem().topmostAt(here, p, false);
}

TextReading readText(const Text& t) { return readText(t, Frame()); }

TextReading readText(const Text& t, const std::vector<Graphic*>& order) { return readText(t, Frame(order)); }

TextReading readText(const Text& t, const Frame& frame) {
  TextReading out;
  out.layout = layoutText(t, frame.metrics());
  out.overflows = out.layout.overflows;
  const TextLayout& l = out.layout;
  const float alpha = t.visibleAlpha();
  if (alpha <= 0) return out;
  const std::vector<Graphic*>& order = frame.order();
  const size_t self = frame.indexOf(&t);
  if (self == order.size()) return out;
  const Outline* outline = nullptr;
  for (const Outline* o : t.go().getAll<Outline>())
    if (o->enabled() && !outline) outline = o;
  const Rect box = t.go().worldRect();
  const float ax = anchorFraction(t.alignment).x;
  for (size_t i = 0; i < l.lines.size(); ++i) {
    if (l.widths[i] <= 0) continue;
    float x0 = box.x + l.x + (l.width - l.widths[i]) * ax;
    // Through the middle of the small letters.
    float y = box.y + box.h - (l.y + l.firstBaseline + static_cast<float>(i) * l.lineStep - 0.3f * static_cast<float>(l.px));
    // The letters and what is behind them, each averaged over points along the line.
    Color fg{0, 0, 0, 1}, bg{0, 0, 0, 1}, ring{0, 0, 0, 1};
    const float along[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    int hidden = 0;  // points where something opaque drawn over the text hides it whole
    for (float f : along) {
      Vec2 p{x0 + l.widths[i] * f, y};
      // What lies at the point, below the text and above it.
      const std::vector<size_t> here = frame.at(p);
      const auto above = std::lower_bound(here.begin(), here.end(), self);
      Color under = background();
      for (auto it = here.begin(); it != above; ++it)
        if (Layer g = layerOf(*order[*it], p); g.alpha > 0) under = over(under, g.colour, g.alpha);
      Color letters = over(under, t.color, alpha);
      Color around = outline ? over(under, outline->effectColor,
                                    outline->effectColor.a * (outline->useGraphicAlpha ? alpha : alpha / std::max(t.color.a, 1e-6f)))
                             : under;
      bool covered = false;
      for (auto it = above; it != here.end(); ++it)
        if (Layer g = *it == self ? Layer{} : layerOf(*order[*it], p); g.alpha > 0) {
          covered = covered || g.alpha >= 0.99f;
          letters = over(letters, g.colour, g.alpha);
          under = over(under, g.colour, g.alpha);
          around = over(around, g.colour, g.alpha);
        }
      hidden += covered;
      for (auto [sum, c] : {std::pair<Color*, Color>{&fg, letters}, {&bg, under}, {&ring, around}}) {
        sum->r += c.r / 5, sum->g += c.g / 5, sum->b += c.b / 5;
      }
    }
    // A line hidden whole under an opaque picture is not seen at all: not faint, not read.
    if (hidden == 5) continue;
    float ratio = std::max(contrastRatio(fg, bg), contrastRatio(fg, ring));
    out.contrast = std::min(out.contrast, ratio);
  }
  return out;
}

}  // namespace plat::testkit
