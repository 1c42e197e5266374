#include "platform/testkit/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/store/assets.h"
#include "platform/testkit/layout_fit.h"
#include "platform/testkit/legibility.h"
#include "platform/testkit/rect_index.h"
#include "platform/testkit/typeface.h"
#include "platform/ui/animation.h"
#include "platform/ui/looks.h"
#include "platform/ui/camera.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace plat::testkit {

namespace lg = plat::legibility;

namespace {

// The nearest enabled mask on the object or above: what clips it.
const GameObject* maskOf(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if ((p->get<Mask>() && p->get<Mask>()->enabled()) || (p->get<RectMask2D>() && p->get<RectMask2D>()->enabled()))
      return p;
  return nullptr;
}

bool related(const GameObject* a, const GameObject* b) { return a == b || a->isChildOf(b) || b->isChildOf(a); }

bool meet(const Rect& a, const Rect& b, Rect& out) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 - x0 <= lg::kSlack || y1 - y0 <= lg::kSlack) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

std::string ratio(double r) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f:1", r);
  return buf;
}

// A caption: a label laid just under or over its parent's picture, as a picture button's name is.
// Its lines stand across the parent's middle, outside the parent but for less than half their
// height, and no farther off than their height.
bool caption(const Rect& ink, const Rect& parent) {
  const float middle = ink.x + ink.w / 2;
  if (middle < parent.x || middle > parent.x + parent.w) return false;
  const float gap = std::max(ink.y - (parent.y + parent.h), parent.y - (ink.y + ink.h));
  return gap > -ink.h / 2 && gap <= ink.h;
}

bool blank(const std::string& s) { return s.find_first_not_of(" \t\n") == std::string::npos; }

// How far the rectangles the checks find by place are grown: more than the slack of `inside`.
constexpr float kNear = 2 * lg::kSlack;

// One frame's graphics in draw order, with what the checks ask of each again and again.
struct Drawn {
  Graphic* g;
  Rect rect;
  float alpha;  // as seen: colour, render and canvas-group alphas
};

class Reading {
 public:
  // `places`: where the texts lay at the last run, and where they lie now once this one is done
  // (null: every text is taken as lying still).
  Reading(const LayoutCheck& check, LayoutCheck::Places* places) : check_(check), places_(places) {
    screen_ = {0, 0, static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
    for (Graphic* g : frame_.order()) {
      if (!g->isActiveAndEnabled()) continue;
      const Rect r = g->go().worldRect();
      if (r.w <= 0 || r.h <= 0) continue;
      if (const GameObject* m = maskOf(g->go()); m && m != g->gameObject()) {
        Rect seen;
        if (!meet(r, m->worldRect(), seen)) continue;  // scrolled out of its view
      }
      drawn_.push_back({g, r, g->visibleAlpha()});
    }
    std::vector<Rect> rects;
    for (size_t i = 0; i < drawn_.size(); ++i) {
      const Drawn& d = drawn_[i];
      rects.push_back(d.rect);
      if (coversScreen(i)) {
        wholeScreen_.push_back(i);
        if (d.alpha >= check_.opaqueEnough && !dynamic_cast<Text*>(d.g)) lastLayer_ = i;
      }
      byObject_[d.g->gameObject()].push_back(i);
    }
    near_ = RectIndex(rects, kNear);
  }

  std::vector<LayoutProblem> run() {
    std::vector<size_t> texts;
    std::vector<Rect> ink(drawn_.size());
    for (size_t i = 0; i < drawn_.size(); ++i) {
      auto* t = dynamic_cast<Text*>(drawn_[i].g);
      if (!t || drawn_[i].alpha <= 0 || blank(t->plainText()) || behindLayer(i)) continue;
      const lg::TextFit f = lg::fit(*t, drawn_[i].rect);
      if (hidden(i, f.ink)) continue;
      texts.push_back(i);
      ink[i] = f.ink;
      fits(i, f);
      glyphs(*t);
    }
    pictures();
    // Texts whose lines meet, found by where the lines lie.
    std::vector<Rect> lines;
    for (size_t i : texts) lines.push_back(ink[i]);
    const RectIndex nearLines(lines);
    for (size_t a = 0; a < texts.size(); ++a)
      for (size_t b : nearLines.meeting(lines[a]))
        if (b > a) overlap(texts[a], texts[b], ink[texts[a]], ink[texts[b]]);
    for (size_t i : texts) legible(i, ink[i]);
    controls();
    if (places_) places_->swap(now_);
    return std::move(out_);
  }

 private:
  void add(const GameObject& o, std::string what) { out_.push_back({o.path(), std::move(what)}); }

  // Every character of the text is one its typeface draws.
  void glyphs(const Text& t) {
    const std::u32string lacking =
        check_.lacksGlyphs ? check_.lacksGlyphs(t) : shippedTypeface(t.fontStyle == FontStyle::Bold || t.fontStyle == FontStyle::BoldAndItalic).lacks(t.plainText());
    if (lacking.empty()) return;
    std::string which;
    for (char32_t c : lacking) which += (which.empty() ? "" : ", ") + describeChar(c);
    add(t.go(), "has a character the typeface does not draw (" + which + "): it shows as an empty box");
  }

  // Every seen image that names a picture has that picture to show.
  void pictures() {
    for (size_t i = 0; i < drawn_.size(); ++i) {
      const Graphic* g = drawn_[i].g;
      if ((!dynamic_cast<const Image*>(g) && !dynamic_cast<const RawImage*>(g)) || drawn_[i].alpha <= 0) continue;
      const std::string picture = g->mainTexture();
      Rect seen;
      if (picture.empty() || assets().hasPicture(picture) || !meet(drawn_[i].rect, screen_, seen)) continue;
      if (behindLayer(i) || hidden(i, seen)) continue;
      add(g->go(), "names the picture \"" + picture + "\", which the asset manifest lacks: it shows as a flat fill");
    }
  }

  bool coversScreen(size_t i) const { return lg::inside(screen_, drawn_[i].rect); }

  // Something drawn after `i`, at least half opaque, over the whole screen.
  bool behindLayer(size_t i) const { return lastLayer_ && *lastLayer_ > i; }

  // The graphics that may lie at `p`, in draw order.
  std::vector<size_t> at(Vec2 p) const { return near_.at(p); }
  // The graphics that may lie over the whole of `area`, in draw order: those at its corner.
  std::vector<size_t> over(const Rect& area) const {
    if (area.w >= 0 && area.h >= 0) return near_.at({area.x, area.y});
    return near_.meeting(area);
  }

  // Something opaque drawn after `i` lies over the whole of `ink`.
  bool hidden(size_t i, const Rect& ink) const {
    for (size_t j : over(ink))
      if (j > i && drawn_[j].alpha >= 0.99f && backdrop(j) && !drawn_[j].g->gameObject()->isChildOf(drawn_[i].g->gameObject()) &&
          lg::inside(ink, drawn_[j].rect))
        return true;
    return false;
  }

  // The text's lines in its box, its parent's and the screen.
  void fits(size_t i, const lg::TextFit& f) {
    const auto& t = static_cast<const Text&>(*drawn_[i].g);
    const GameObject& o = t.go();
    if (f.overflows) {
      add(o, "overflows its box (\"" + t.plainText() + "\" needs " + std::to_string(std::lround(f.block.width)) + "x" +
                 std::to_string(std::lround(f.block.height)) + " at size " + std::to_string(f.fontSize) + ", has " +
                 std::to_string(std::lround(drawn_[i].rect.w)) + "x" + std::to_string(std::lround(drawn_[i].rect.h)) + ")");
    }
    const GameObject* p = o.parent();
    bool parentDraws = false;
    if (p)
      for (const Graphic* g : p->getAll<Graphic>()) parentDraws = parentDraws || g->isActiveAndEnabled();
    if (parentDraws && !lg::inside(f.ink, p->worldRect()) && !caption(f.ink, p->worldRect())) add(o, "leaves its parent " + p->path());
    const bool movedSince = moved(o, drawn_[i].rect);
    if (!lg::inside(f.ink, screen_) && !movedSince) add(o, "leaves the screen");
  }

  // Whether the text lay elsewhere at the last run (it moves on its own, or was moved); remembers
  // where it lies now.
  bool moved(const GameObject& o, const Rect& r) {
    if (!places_) return false;
    auto* g = const_cast<GameObject*>(&o);
    now_[&o] = {g->handle(), r};
    auto at = places_->find(&o);
    if (at == places_->end() || at->second.object.get() != &o) return false;
    const Rect& b = at->second.rect;
    return std::abs(b.x - r.x) > lg::kSlack || std::abs(b.y - r.y) > lg::kSlack;
  }

  void overlap(size_t lower, size_t upper, const Rect& a, const Rect& b) {
    const GameObject* lo = drawn_[lower].g->gameObject();
    const GameObject* up = drawn_[upper].g->gameObject();
    Rect both;
    if (related(lo, up) || !meet(a, b, both)) return;
    for (size_t j : over(both))
      if (j > lower && j < upper && drawn_[j].alpha >= check_.opaqueEnough && !dynamic_cast<Text*>(drawn_[j].g) &&
          !dynamic_cast<LineGraphic*>(drawn_[j].g) && lg::inside(both, drawn_[j].rect))
        return;  // the upper one lies on something put over the lower one
    add(*up, "overlaps " + lo->path());
  }

  // What graphic `j` adds where it lies: its colour over what is there. False when that is not
  // known (a picture of unknown colour).
  bool paint(size_t j, Color& c, float& alpha) const {
    const Graphic& g = *drawn_[j].g;
    c = {g.color.r * g.tint.r, g.color.g * g.tint.g, g.color.b * g.tint.b, g.color.a};
    alpha = drawn_[j].alpha;
    const std::string picture = g.mainTexture();
    if (picture.empty()) return true;
    std::optional<Color> mean;
    if (check_.pictureColor) mean = check_.pictureColor(picture);
    if (!mean && !assets().hasPicture(picture)) return true;  // nothing to show: drawn as a plain rectangle
    if (!mean) return false;
    c = {c.r * mean->r, c.g * mean->g, c.b * mean->b, 1};
    alpha *= mean->a;
    return true;
  }

  // Thin or partial graphics that do not make a background.
  bool backdrop(size_t j) const {
    const Graphic* g = drawn_[j].g;
    if (dynamic_cast<const Text*>(g) || dynamic_cast<const LineGraphic*>(g)) return false;
    if (auto* img = dynamic_cast<const Image*>(g); img && img->type == Image::Type::Filled && img->fillAmount < 1)
      return false;
    return drawn_[j].alpha > 0;
  }

  void legible(size_t i, const Rect& ink) {
    const auto& t = static_cast<const Text&>(*drawn_[i].g);
    // The label of a control that is switched off is drawn dimmed on purpose, as it cannot be
    // pressed; it is out of the contrast rule, as a person reads it as switched off.
    for (const GameObject* o = t.gameObject(); o; o = o->parent())
      if (const auto* s = o->get<Selectable>(); s && s->isActiveAndEnabled() && !s->isInteractable()) return;
    Rect seen;
    if (!meet(ink, drawn_[i].rect, seen)) seen = drawn_[i].rect;
    const Vec2 at = seen.center();
    Color bg = Color::black();
    if (Camera* cam = Camera::main()) bg = cam->backgroundColor;
    bool known = true;
    const Graphic* under = nullptr;
    const std::vector<size_t> here = this->at(at);
    const auto above = std::upper_bound(here.begin(), here.end(), i);
    for (auto k = here.begin(); k != above; ++k) {
      const size_t j = *k;
      if (j == i || !backdrop(j) || !drawn_[j].rect.contains(at)) continue;
      Color c;
      float a = 0;
      if (paint(j, c, a)) {
        bg = lg::over(bg, c, a);
        if (a >= 0.99f) known = true;
      } else {
        known = false;
      }
      under = drawn_[j].g;
    }
    Color ink_ = lg::over(bg, t.color, drawn_[i].alpha);
    std::optional<Color> rim;
    for (const Outline* o : t.go().getAll<Outline>())
      if (o->isActiveAndEnabled() && o->effectColor.a >= check_.opaqueEnough)
        rim = lg::over(bg, o->effectColor, o->effectColor.a * (o->useGraphicAlpha ? drawn_[i].alpha : 1));
    const Graphic* veil = nullptr;
    for (auto k = above; k != here.end(); ++k) {
      const size_t j = *k;
      if (!backdrop(j) || !drawn_[j].rect.contains(at) || drawn_[j].g->gameObject()->isChildOf(t.gameObject())) continue;
      Color c;
      float a = 0;
      if (!paint(j, c, a)) return;  // a picture of unknown colour over it
      if (a >= check_.opaqueEnough) veil = drawn_[j].g;
      bg = lg::over(bg, c, a);
      ink_ = lg::over(ink_, c, a);
      if (rim) rim = lg::over(*rim, c, a);
    }
    if (!known) return;
    double r = lg::contrast(ink_, bg);
    if (rim) r = std::max(r, lg::contrast(ink_, *rim));
    if (r >= lg::kMinContrast) return;
    if (veil)
      add(t.go(), "faint: " + ratio(r) + " under " + veil->go().path());
    else
      add(t.go(), "faint: " + ratio(r) + " against " + (under ? under->go().path() : std::string("the background")));
  }

  // A layer over the whole screen drawn after control `i` (and not part of it): a blocker that
  // takes the taps, or something at least half opaque. Whatever lies over the control is then
  // there on purpose: the screen is showing something else.
  bool underLayer(size_t i) const {
    const GameObject* o = drawn_[i].g->gameObject();
    for (size_t j : wholeScreen_) {
      const Drawn& d = drawn_[j];
      if (j <= i || related(d.g->gameObject(), o)) continue;
      if (d.g->raycastTarget || d.alpha >= check_.opaqueEnough) return true;
    }
    return false;
  }

  // A sheet laid over the whole control to keep taps off it for a while: it takes taps and lets the
  // control show through (a see-through colour, or a veil picture that is; one of unknown colour is
  // given the benefit of the doubt, as contrast is not judged over it).
  bool blocker(const GameObject* cover, const Rect& control) const {
    auto mine = byObject_.find(cover);
    if (mine == byObject_.end()) return false;
    for (size_t j : mine->second) {
      const Drawn& d = drawn_[j];
      Color c;
      float a = 0;
      if (!d.g->raycastTarget || !lg::inside(control, d.rect)) continue;
      // A picture of unknown colour: whether it lets the control show through is not judged.
      if (!paint(j, c, a) || a < 0.99f) return true;
    }
    return false;
  }

  // A piece that takes no taps and moves on its own (an animator plays it) across the controls: it
  // passes over one on purpose (a moving target's box), and a tap there reaches the control.
  static bool passesOver(const Graphic& g) {
    if (g.raycastTarget) return false;
    const auto* a = g.gameObject()->get<Animator>();
    return a && a->isActiveAndEnabled() && a->speed != 0;
  }

  void controls() {
    std::unordered_set<const GameObject*> seen;
    for (size_t i = 0; i < drawn_.size(); ++i) {
      GameObject* o = drawn_[i].g->gameObject();
      const Selectable* s = o->get<Selectable>();
      if (!s || !s->isActiveAndEnabled() || !s->isInteractable()) continue;
      if (!seen.insert(o).second) continue;
      // A see-through sheet over the whole screen that takes the taps beside what lies on it (an
      // open list's blocker): what covers it is meant to.
      if (drawn_[i].alpha < 0.01f && coversScreen(i)) continue;
      const Vec2 at = drawn_[i].rect.center();
      if (!screen_.contains(at)) continue;
      if (const GameObject* m = maskOf(*o); m && !m->worldRect().contains(at)) continue;
      const GameObject* cover = nullptr;
      GameObject* top = frame_.topmostAt(at);
      if (!top) {
        add(*o, "takes no tap at its centre");
        continue;
      }
      if (!related(top, o)) cover = top;
      const std::vector<size_t> here = this->at(at);
      for (auto k = std::upper_bound(here.begin(), here.end(), i); k != here.end() && !cover; ++k) {
        const size_t j = *k;
        const GameObject* g = drawn_[j].g->gameObject();
        if (related(g, o) || dynamic_cast<Text*>(drawn_[j].g) || drawn_[j].alpha < check_.opaqueEnough) continue;
        if (passesOver(*drawn_[j].g)) continue;
        if (drawn_[j].rect.contains(at)) cover = g;
      }
      if (cover && !blocker(cover, drawn_[i].rect) && !underLayer(i)) add(*o, "covered by " + cover->path());
    }
  }

  const LayoutCheck& check_;
  LayoutCheck::Places* places_;
  LayoutCheck::Places now_;
  const Frame frame_;  // the whole draw order, for what a tap reaches
  Rect screen_;
  std::vector<Drawn> drawn_;
  RectIndex near_;                      // the drawn graphics by where they lie
  std::vector<size_t> wholeScreen_;     // the drawn graphics that cover the whole screen
  std::optional<size_t> lastLayer_;     // the last of them at least half opaque (not a text)
  std::unordered_map<const GameObject*, std::vector<size_t>> byObject_;
  std::vector<LayoutProblem> out_;
};

}  // namespace

std::optional<Color> drawnPictureColor(const std::string& picture) {
  static std::map<std::string, std::optional<Color>> known;
  if (auto it = known.find(picture); it != known.end()) return it->second;
  // The mean of a grid of points over the picture, weighted by their alpha.
  constexpr int kSide = 6;
  double r = 0, g = 0, b = 0, a = 0;
  int seen = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const std::optional<Color> c = pictureColour(picture, {(x + 0.5f) / kSide, (y + 0.5f) / kSide});
      if (!c) continue;
      ++seen;
      r += c->r * c->a, g += c->g * c->a, b += c->b * c->a, a += c->a;
    }
  std::optional<Color> mean;
  if (seen == kSide * kSide)
    mean = a > 0 ? Color{static_cast<float>(r / a), static_cast<float>(g / a), static_cast<float>(b / a), static_cast<float>(a / seen)}
                 : Color{1, 1, 1, 0};
  if (seen > 0 || mean) known[picture] = mean;
  return mean;
}

std::vector<LayoutProblem> LayoutCheck::run() const { return Reading(*this, followsMotion ? &places_ : nullptr).run(); }

std::string report(const std::vector<LayoutProblem>& problems) {
  std::string s;
  for (const LayoutProblem& p : problems) s += p.line() + "\n";
  return s;
}

}  // namespace plat::testkit
