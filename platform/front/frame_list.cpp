// The frame as a list of items, compared with the last frame's to draw only what changed.
//
// An item (a sprite, a graphic, a video) is its draw commands, the clip of the masks above it and
// the output pixels it may touch. Two frames' lists are compared item by item, in order: where the
// i-th items differ, the pixels either of them touched are redrawn; every other pixel is covered by
// the same items, drawn the same way, in the same order, so it already holds what it would show.
// A redrawn rectangle is cleared to the background and drawn over by every item that touches it,
// clipped to it: SDL draws the pixels inside a clip as it draws them unclipped, scaled and turned
// pictures too (the front end's frame tests cut such pictures and compare).
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/front/blit.h"
#include "platform/front/renderer.h"
#include "platform/front/stretch.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace plat::front {

namespace {

constexpr size_t kMostAreas = 64;      // more changed rectangles than this: one around them all
constexpr double kWholeShare = 0.6;  // changed rectangles covering more of the output: draw it whole
constexpr int64_t kCoverLeast = 1024;  // an opaque picture smaller than this hides nothing worth cutting away
constexpr int kBandRows = 32;          // rows of a scaled copy drawn at a time (see copyInPart)

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
bool overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }
SDL_Rect meet(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
  return r;
}
SDL_Rect join(const SDL_Rect& a, const SDL_Rect& b) {
  if (empty(a)) return b;
  if (empty(b)) return a;
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}
// Whole pixels around a float rect, one more on each side for rounding and smoothing.
SDL_Rect around(float x0, float y0, float x1, float y1) {
  int a = static_cast<int>(std::floor(x0)) - 1, b = static_cast<int>(std::floor(y0)) - 1;
  return {a, b, static_cast<int>(std::ceil(x1)) + 1 - a, static_cast<int>(std::ceil(y1)) + 1 - b};
}
// The pixel (x, y) of 4-byte pixels whose rows are `pitch` bytes apart.
const uint8_t* pixelAt(const void* pixels, int pitch, int x, int y) {
  return static_cast<const uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch + 4 * static_cast<std::ptrdiff_t>(x);
}
bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && sameColor(a.color, b.color) &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// SDL's software blend of a colour over an opaque one, per channel: the pixel it leaves.
Uint8 mul(unsigned a, unsigned b) { return static_cast<Uint8>(a * b / 255); }
SDL_Color blendOver(SDL_Color top, SDL_Color under) {
  unsigned inva = 255u - top.a;
  return {static_cast<Uint8>(mul(inva, under.r) + mul(top.r, top.a)), static_cast<Uint8>(mul(inva, under.g) + mul(top.g, top.a)),
          static_cast<Uint8>(mul(inva, under.b) + mul(top.b, top.a)), 255};
}
bool inside(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}
// The whole pixels a fill surely covers (its edges are rounded either way).
SDL_Rect within(const SDL_FRect& d) {
  int x0 = static_cast<int>(std::ceil(d.x)) + 1, y0 = static_cast<int>(std::ceil(d.y)) + 1;
  int x1 = static_cast<int>(std::floor(d.x + d.w)) - 1, y1 = static_cast<int>(std::floor(d.y + d.h)) - 1;
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The whole pixels a copy to `d` surely covers: all of it where it lies on whole pixels, else those
// within() gives.
SDL_Rect surelyCopied(const SDL_FRect& d) {
  const bool whole = d.x == std::floor(d.x) && d.y == std::floor(d.y) && d.w == std::floor(d.w) && d.h == std::floor(d.h);
  return whole ? SDL_Rect{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w), static_cast<int>(d.h)} : within(d);
}

// Adds `r` to a set of rectangles that do not overlap: the parts of it that none of them holds yet,
// so that two pictures moving side by side or across each other repaint the pixels they cover,
// not the box around both.
// The rectangles of `parts` with what of them lies in `a` cut away: what of each lies above a,
// below it, and beside it on the rows they share.
void cutAway(std::vector<SDL_Rect>& parts, const SDL_Rect& a, std::vector<SDL_Rect>& next) {
  next.clear();
  for (const SDL_Rect& p : parts) {
    if (!overlap(p, a)) {
      next.push_back(p);
      continue;
    }
    const int px1 = p.x + p.w, py1 = p.y + p.h, ax1 = a.x + a.w, ay1 = a.y + a.h;
    if (a.y > p.y) next.push_back({p.x, p.y, p.w, a.y - p.y});
    if (ay1 < py1) next.push_back({p.x, ay1, p.w, py1 - ay1});
    const int y0 = std::max(p.y, a.y), y1 = std::min(py1, ay1);
    if (a.x > p.x) next.push_back({p.x, y0, a.x - p.x, y1 - y0});
    if (ax1 < px1) next.push_back({ax1, y0, px1 - ax1, y1 - y0});
  }
  parts.swap(next);
}

void addArea(std::vector<SDL_Rect>& areas, SDL_Rect r) {
  if (empty(r)) return;
  std::vector<SDL_Rect> parts{r}, next;
  for (const SDL_Rect& a : areas) {
    cutAway(parts, a, next);
    if (parts.empty()) return;
  }
  areas.insert(areas.end(), parts.begin(), parts.end());
  if (areas.size() > kMostAreas) {
    SDL_Rect all = areas.front();
    for (const SDL_Rect& a : areas) all = join(all, a);
    areas.assign(1, all);
  }
}

}  // namespace

struct Renderer::Cmd {
  enum class Kind : uint8_t { Fill, Copy, Geometry };
  Kind kind = Kind::Fill;
  SDL_Texture* tex = nullptr;
  SDL_Color col{0, 0, 0, 0};  // a fill's colour, a copy's colour and alpha mod
  SDL_Rect src{0, 0, 0, 0};
  SDL_FRect dst{0, 0, 0, 0};
  double angle = 0;
  int flip = 0;
  int v0 = 0, nv = 0, i0 = 0, ni = 0;  // a mesh's vertices and indices in its list
};

struct Renderer::Item {
  int c0 = 0, nc = 0;  // its commands in the list
  bool clipped = false;
  SDL_Rect clip{0, 0, 0, 0};
  SDL_Rect bounds{0, 0, 0, 0};  // the output pixels it may touch
};

struct Renderer::List {
  std::vector<Cmd> cmds;
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  std::vector<Item> items;
  int outW = 0, outH = 0;
  SDL_Color bg{0, 0, 0, 255};
  bool coveredByFirst = false;  // the first item hides the whole screen: only the bands beside it are cleared
  bool clipOn = false;          // the clip SDL has now
  SDL_Rect clipNow{0, 0, 0, 0};

  void clear() {
    cmds.clear();
    verts.clear();
    idx.clear();
    items.clear();
    coveredByFirst = false;
  }
  bool same(const Item& a, const List& o, const Item& b) const {
    if (a.nc != b.nc || a.clipped != b.clipped || (a.clipped && !sameRect(a.clip, b.clip))) return false;
    for (int k = 0; k < a.nc; ++k) {
      const Cmd& x = cmds[static_cast<size_t>(a.c0 + k)];
      const Cmd& y = o.cmds[static_cast<size_t>(b.c0 + k)];
      if (x.kind != y.kind || x.tex != y.tex || !sameColor(x.col, y.col) || !sameRect(x.src, y.src) ||
          x.dst.x != y.dst.x || x.dst.y != y.dst.y || x.dst.w != y.dst.w || x.dst.h != y.dst.h || x.angle != y.angle ||
          x.flip != y.flip || x.nv != y.nv || x.ni != y.ni)
        return false;
      for (int v = 0; v < x.nv; ++v)
        if (!sameVertex(verts[static_cast<size_t>(x.v0 + v)], o.verts[static_cast<size_t>(y.v0 + v)])) return false;
      if (!std::equal(idx.begin() + x.i0, idx.begin() + x.i0 + x.ni, o.idx.begin() + y.i0)) return false;
    }
    return true;
  }
};

namespace {
// Opaque pictures' textures copy with no blending (see Renderer::decode).
bool opaqueTexture(SDL_Texture* t) {
  SDL_BlendMode b = SDL_BLENDMODE_BLEND;
  return SDL_GetTextureBlendMode(t, &b) == 0 && b == SDL_BLENDMODE_NONE;
}

}  // namespace

void Renderer::ListGone::operator()(List* l) const { delete l; }

// A see-through fill that lies on one opaque colour (an opaque fill under the whole of it, or the
// cleared background, and nothing between) can be an opaque fill of the colour it leaves: the same
// pixels, copied instead of blended (several times faster in software). That colour, for item i.
std::optional<SDL_Color> Renderer::flatColor(const List& l, size_t i) const {
  const Item& it = l.items[i];
  const SDL_Rect& b = it.bounds;
  size_t k = i;
  // The last item before it that may touch its pixels.
  while (k > 0) {
    const SDL_Rect& o = l.items[k - 1].bounds;
    if (o.w > 0 && o.h > 0 && o.x < b.x + b.w && b.x < o.x + o.w && o.y < b.y + b.h && b.y < o.y + o.h) break;
    --k;
  }
  if (k == 0) return blendOver(l.cmds[static_cast<size_t>(it.c0)].col, l.bg);  // on the cleared background
  const Item& j = l.items[k - 1];
  if (j.nc != 1) return std::nullopt;
  const Cmd& g = l.cmds[static_cast<size_t>(j.c0)];
  if (g.kind != Cmd::Kind::Fill || g.col.a != 255) return std::nullopt;
  SDL_Rect sure = within(g.dst);
  if (j.clipped) sure = meet(sure, j.clip);
  if (!inside(b, sure)) return std::nullopt;
  return blendOver(l.cmds[static_cast<size_t>(it.c0)].col, g.col);
}

void Renderer::initLists() {
  list_.reset(new List);
  last_.reset(new List);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(r_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// While a frame is written down, a texture that goes (a picture dropped or swapped) may be named
// by this frame's list as well: the frame after it is drawn whole too.
void Renderer::invalidate() {
  lastValid_ = false;
  if (drawing_) goneInFrame_ = true;
}

// ------------------------------------------------------------------ writing the frame down

bool Renderer::beginItem(const GameObject* clipOwner) {
  Item it;
  it.c0 = static_cast<int>(list_->cmds.size());
  if (clipOwner) {
    PxRect clip{};
    bool hide = false;
    bool clipped = clipFor(*clipOwner, clip, hide);
    if (hide) return false;
    if (clipped) {
      if (clip.w <= 0 || clip.h <= 0) return false;
      it.clipped = true;
      it.clip = {static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                 static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
    }
  }
  list_->items.push_back(it);
  return true;
}

size_t Renderer::commandCount() const { return list_->cmds.size(); }

bool Renderer::namedInFrame(const SDL_Texture* t) const {
  return std::any_of(list_->cmds.begin(), list_->cmds.end(), [t](const Cmd& c) { return c.tex == t; });
}

void Renderer::endItem() {
  Item& it = list_->items.back();
  it.nc = static_cast<int>(list_->cmds.size()) - it.c0;
  SDL_Rect b{0, 0, 0, 0};
  for (int k = 0; k < it.nc; ++k) {
    const Cmd& c = list_->cmds[static_cast<size_t>(it.c0 + k)];
    switch (c.kind) {
      case Cmd::Kind::Fill:
        b = join(b, around(c.dst.x, c.dst.y, c.dst.x + c.dst.w, c.dst.y + c.dst.h));
        break;
      case Cmd::Kind::Copy:
        if (c.angle != 0) {
          float cx = c.dst.x + c.dst.w / 2, cy = c.dst.y + c.dst.h / 2, r = std::hypot(c.dst.w, c.dst.h) / 2;
          b = join(b, around(cx - r, cy - r, cx + r, cy + r));
        } else {
          b = join(b, around(c.dst.x, c.dst.y, c.dst.x + c.dst.w, c.dst.y + c.dst.h));
        }
        break;
      case Cmd::Kind::Geometry: {
        if (c.nv == 0) break;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int v = 0; v < c.nv; ++v) {
          const SDL_FPoint& p = list_->verts[static_cast<size_t>(c.v0 + v)].position;
          x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        b = join(b, around(x0, y0, x1, y1));
        break;
      }
    }
  }
  if (it.clipped) b = meet(b, it.clip);
  it.bounds = meet(b, {0, 0, list_->outW, list_->outH});
  ++drawn_;
}

// A rectangle on whole output pixels, its edges rounded (so that pieces laid edge to edge still
// meet): a thing that moves by a fraction of a pixel draws the same, and its frame is unchanged,
// until it has moved by a pixel.
SDL_FRect onPixels(float x, float y, float w, float h) {
  const float x0 = std::round(x), y0 = std::round(y), x1 = std::round(x + w), y1 = std::round(y + h);
  return {x0, y0, x1 - x0, y1 - y0};
}

void Renderer::emitFill(float x, float y, float w, float h, SDL_Color c) {
  if (c.a == 0 || w <= 0 || h <= 0) return;
  Cmd k;
  k.kind = Cmd::Kind::Fill;
  k.col = c;
  k.dst = onPixels(x, y, w, h);
  if (k.dst.w <= 0 || k.dst.h <= 0) return;
  list_->cmds.push_back(k);
}

void Renderer::emitCopy(SDL_Texture* tex, SDL_Color mod, const SDL_Rect& src, float x, float y, float w, float h, double angle,
                        int flip) {
  if (!tex || mod.a == 0 || w == 0 || h == 0) return;
  Cmd k;
  k.kind = Cmd::Kind::Copy;
  k.tex = tex;
  k.col = mod;
  k.src = src;
  // Turned copies keep their exact place (they turn about their centre); a mirrored one has a
  // negative size and is rounded all the same.
  k.dst = angle == 0 && w > 0 && h > 0 ? onPixels(x, y, w, h) : SDL_FRect{x, y, w, h};
  // A whole picture keeps its size in pixels while it moves (its edges rounded alike), so that a
  // move is the same pixels in another place (see movedAreas). Pieces of a picture (a sliced
  // frame's) keep rounded edges: they meet edge to edge.
  int texW = 0, texH = 0;
  if (angle == 0 && w > 0 && h > 0 && src.x == 0 && src.y == 0 && SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH) == 0 &&
      src.w == texW && src.h == texH) {
    k.dst.w = std::round(w);
    k.dst.h = std::round(h);
  }
  if (k.dst.w == 0 || k.dst.h == 0) return;
  k.angle = angle;
  k.flip = flip;
  list_->cmds.push_back(k);
}

void Renderer::emitGeometry(SDL_Texture* tex, const SDL_Vertex* vs, int nv, const int* idx, int ni) {
  if (nv <= 0 || ni <= 0) return;
  Cmd k;
  k.kind = Cmd::Kind::Geometry;
  k.tex = tex;
  k.v0 = static_cast<int>(list_->verts.size());
  k.nv = nv;
  k.i0 = static_cast<int>(list_->idx.size());
  k.ni = ni;
  list_->verts.insert(list_->verts.end(), vs, vs + nv);
  list_->idx.insert(list_->idx.end(), idx, idx + ni);
  list_->cmds.push_back(k);
}

// ------------------------------------------------------------------ effects

// A shadow is one copy of the graphic, moved by its distance, in its colour; an outline four, one
// to each corner. A picture's copies are of its silhouette, so they take the effect's colour whole. They go under the graphic, within the same item (its masks, its rectangle).
void Renderer::drawEffects(Graphic& g, size_t c0) {
  std::vector<Shadow*> effects;
  for (Shadow* e : g.go().getAll<Shadow>())
    if (e->enabled()) effects.push_back(e);
  std::vector<Cmd>& cmds = list_->cmds;
  if (effects.empty() || cmds.size() <= c0) return;
  const std::vector<Cmd> own(cmds.begin() + static_cast<std::ptrdiff_t>(c0), cmds.end());
  cmds.resize(c0);
  const float others = shownAlpha_ / std::max(g.color.a, 1e-6f);  // render alpha and groups
  for (Shadow* e : effects) {
    auto tint = [&](Uint8 alpha) {
      float a = e->useGraphicAlpha ? alpha / 255.0f : others;
      auto ch = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); };
      return SDL_Color{ch(e->effectColor.r), ch(e->effectColor.g), ch(e->effectColor.b), ch(e->effectColor.a * a)};
    };
    Vec2 d = e->effectDistance * view_.scale;
    std::vector<Vec2> offsets{{d.x, -d.y}};
    if (dynamic_cast<Outline*>(e)) offsets = {{d.x, -d.y}, {-d.x, -d.y}, {d.x, d.y}, {-d.x, d.y}};
    for (Vec2 off : offsets)
      for (Cmd c : own) {
        switch (c.kind) {
          case Cmd::Kind::Fill:
            c.dst.x += off.x, c.dst.y += off.y;
            c.col = tint(c.col.a);
            break;
          case Cmd::Kind::Copy:
            c.dst.x = std::round(c.dst.x + off.x), c.dst.y = std::round(c.dst.y + off.y);
            c.col = tint(c.col.a);
            if (SDL_Texture* sil = silhouette(c.tex)) c.tex = sil;
            break;
          case Cmd::Kind::Geometry: {
            int v0 = static_cast<int>(list_->verts.size());
            for (int v = 0; v < c.nv; ++v) {
              SDL_Vertex x = list_->verts[static_cast<size_t>(c.v0 + v)];
              x.position.x += off.x, x.position.y += off.y;
              x.color = tint(x.color.a);
              list_->verts.push_back(x);
            }
            c.v0 = v0;
            break;
          }
        }
        if (c.col.a > 0 || c.kind == Cmd::Kind::Geometry) cmds.push_back(c);
      }
  }
  cmds.insert(cmds.end(), own.begin(), own.end());
}

// ------------------------------------------------------------------ drawing it

namespace {

// The screen's rectangle in output pixels; the bands beside it (a window that is not of the
// screen's shape) show none of the scene: what lies past the screen's edges is cut there.
SDL_Rect stageOf(const View& v) {
  const int x0 = static_cast<int>(std::lround(v.offX)), y0 = static_cast<int>(std::lround(v.offY));
  const int x1 = static_cast<int>(std::lround(v.offX + v.screenW * v.scale));
  const int y1 = static_cast<int>(std::lround(v.offY + v.screenH * v.scale));
  return {std::max(0, x0), std::max(0, y0), std::min(v.outW, x1) - std::max(0, x0), std::min(v.outH, y1) - std::max(0, y0)};
}

bool banded(const View& v) {
  const SDL_Rect s = stageOf(v);
  return s.x > 0 || s.y > 0 || s.w < v.outW || s.h < v.outH;
}

// The bands beside the stage, filled evenly in one dark colour.
void fillBands(SDL_Renderer* r, const View& v, const SDL_Rect* within) {
  const SDL_Rect s = stageOf(v);
  const SDL_Rect bands[] = {{0, 0, v.outW, s.y},
                            {0, s.y + s.h, v.outW, v.outH - s.y - s.h},
                            {0, s.y, s.x, s.h},
                            {s.x + s.w, s.y, v.outW - s.x - s.w, s.h}};
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  for (const SDL_Rect& b : bands) {
    const SDL_Rect d = within ? meet(b, *within) : b;
    if (!empty(d)) SDL_RenderFillRect(r, &d);
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace

void Renderer::setClip(const SDL_Rect* c) {
  List& l = *list_;
  if (!c && !l.clipOn) return;
  if (c && l.clipOn && sameRect(*c, l.clipNow)) return;
  SDL_RenderSetClipRect(r_, c);
  l.clipOn = c != nullptr;
  if (c) l.clipNow = *c;
}

// Draws item `it` of `l`, within `area` when given.
void Renderer::run(const List& l, const Item& it, const SDL_Rect* area) {
  if (it.nc == 0) return;
  SDL_Rect c{0, 0, 0, 0};
  const SDL_Rect* clip = nullptr;
  if (area) {
    if (!overlap(it.bounds, *area)) return;
    c = it.clipped ? meet(it.clip, *area) : *area;
    clip = &c;
  } else if (it.clipped) {
    c = it.clip;
    clip = &c;
  }
  if (banded(view_)) {
    const SDL_Rect stage = stageOf(view_);
    c = clip ? meet(c, stage) : stage;
    clip = &c;
  }
  if (clip && empty(*clip)) return;
  setClip(clip);
  for (int k = 0; k < it.nc; ++k) {
    const Cmd& m = l.cmds[static_cast<size_t>(it.c0 + k)];
    ++work_.commands;
    switch (m.kind) {
      case Cmd::Kind::Fill: {
        SDL_Color c = m.col;
        if (c.a != 255 && software_ && it.nc == 1)
          if (std::optional<SDL_Color> flat = flatColor(l, static_cast<size_t>(&it - l.items.data()))) c = *flat;
        // An opaque fill is copied, not blended (much faster in software), and in software copied
        // from rows of its colour (SDL fills with stores that pass the cache: slow for small ones).
        if (c.a == 255 && software_ && fillByCopy(m.dst, c)) break;
        if (c.a == 255) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r_, &m.dst);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        break;
      }
      case Cmd::Kind::Copy: {
        // An opaque picture (blend mode none) drawn see-through or turned (its corners bare what
        // lies beside it) is blended all the same.
        const bool blend = (m.col.a != 255 || m.angle != 0) && opaqueTexture(m.tex);
        if (blend) SDL_SetTextureBlendMode(m.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(m.tex, m.col.r, m.col.g, m.col.b);
        SDL_SetTextureAlphaMod(m.tex, m.col.a);
        if (m.angle == 0 && software_ && copyInPart(m, clip, l.outW, l.outH)) {
          // drawn where it shows
        } else if (m.angle == 0 && m.flip == 0 && directUnscaled(m)) {
          // written straight into the output
        } else if (m.angle != 0 || m.flip != 0)
          SDL_RenderCopyExF(r_, m.tex, &m.src, &m.dst, m.angle, nullptr, static_cast<SDL_RendererFlip>(m.flip));
        else
          SDL_RenderCopyF(r_, m.tex, &m.src, &m.dst);
        if (blend) SDL_SetTextureBlendMode(m.tex, SDL_BLENDMODE_NONE);
        break;
      }
      case Cmd::Kind::Geometry: {
        // Meshes carry their own alpha in their vertices: always blended.
        const bool blend = m.tex && opaqueTexture(m.tex);
        if (m.tex) {
          if (blend) SDL_SetTextureBlendMode(m.tex, SDL_BLENDMODE_BLEND);
          SDL_SetTextureColorMod(m.tex, 255, 255, 255);
          SDL_SetTextureAlphaMod(m.tex, 255);
        }
        if (!(software_ && m.tex && bakedGeometry(l, m)))
          SDL_RenderGeometry(r_, m.tex, l.verts.data() + m.v0, m.nv, l.idx.data() + m.i0, m.ni);
        if (blend) SDL_SetTextureBlendMode(m.tex, SDL_BLENDMODE_NONE);
        break;
      }
    }
  }
}

// SDL's software renderer scales a copy that reaches past its output through a temporary picture
// the size of the whole rectangle it is scaled to (a background scaled up past the window: several
// megabytes, frame after frame), mirrors one through two such pictures, and scales one cut by a
// clip from a source part rounded to whole pixels (off by up to half a source pixel: a seam where
// a redrawn rectangle cuts a picture). Such a copy is worked out here only where it shows, inside
// the clip and the output, with the pixels the whole copy has there (plat::front::stretchPart),
// and handed to SDL a band of rows at a time, unscaled, with the copy's blending and colour.
// False when the copy is not one of these or its picture cannot be read: SDL draws it.
bool Renderer::copyInPart(const Cmd& m, const SDL_Rect* clip, int outW, int outH) {
  // The rectangle SDL draws to: its float one cut to whole pixels toward zero.
  const SDL_Rect dst{static_cast<int>(m.dst.x), static_cast<int>(m.dst.y), static_cast<int>(m.dst.w),
                     static_cast<int>(m.dst.h)};
  const bool flipX = (m.flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (m.flip & SDL_FLIP_VERTICAL) != 0;
  if (empty(dst) || (dst.w == m.src.w && dst.h == m.src.h && !flipX && !flipY)) return false;
  Uint32 format = 0;
  int access = 0, texW = 0, texH = 0;
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  if (SDL_QueryTexture(m.tex, &format, &access, &texW, &texH) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_INDEXED(format) || SDL_ISPIXELFORMAT_FOURCC(format) ||
      format == SDL_PIXELFORMAT_ARGB2101010 || SDL_GetTextureScaleMode(m.tex, &mode) != 0 ||
      (mode == SDL_ScaleModeNearest && (dst.w != m.src.w || dst.h != m.src.h)) || empty(m.src) || m.src.x < 0 ||
      m.src.y < 0 || m.src.x + m.src.w > texW || m.src.y + m.src.h > texH)
    return false;
  SDL_Rect area{0, 0, outW, outH};
  if (clip) area = meet(area, *clip);
  const SDL_Rect shown = meet(dst, area);
  if (empty(shown)) return true;  // none of it shows
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(m.tex, nullptr, &pixels, &pitch) != 0) return false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(m.tex, &blend);
  // A see-through picture drawn fainter: the band's pixels take on its alpha (a × alpha / 255, as
  // SDL works it in) and the band is drawn at full alpha, which SDL blends several times faster.
  int bits = 0;
  Uint32 rMask = 0, gMask = 0, bMask = 0, aMask = 0;
  const bool fainter = blend == SDL_BLENDMODE_BLEND && m.col.a != 255 &&
                       SDL_PixelFormatEnumToMasks(format, &bits, &rMask, &gMask, &bMask, &aMask) && aMask == 0xFF000000u;
  // Written straight into the output: a copy in the output's channel order, its colour unchanged,
  // copied or blended.
  const bool withAlpha = format == SDL_PIXELFORMAT_ARGB8888;
  const bool direct = direct_ && (withAlpha || format == SDL_PIXELFORMAT_RGB888) && m.col.r == 255 && m.col.g == 255 &&
                      m.col.b == 255 && (blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_NONE);
  const PixelsIn in{static_cast<const uint8_t*>(pixels), pitch, m.src.x, m.src.y, m.src.w, m.src.h};
  // A copy drawn at the same size in two frames is scaled once and kept: each frame after copies
  // its shown part unscaled (a moving picture keeps its size while it moves). Only the part that
  // lies on the output is kept (a background scaled past the window's edges), and a fainter
  // see-through one is kept with its alpha in its pixels.
  const SDL_Rect part = meet(dst, {0, 0, outW, outH});
  const int keptAlpha = fainter ? m.col.a : 255;
  SDL_Texture* kept = scaledCopy(m, format, in, dst, part, keptAlpha, static_cast<int64_t>(shown.w) * shown.h);
  if (kept) {
    SDL_UnlockTexture(m.tex);
    SDL_SetTextureBlendMode(kept, blend);
    SDL_SetTextureColorMod(kept, m.col.r, m.col.g, m.col.b);
    SDL_SetTextureAlphaMod(kept, fainter ? 255 : m.col.a);
    const SDL_Rect from{shown.x - part.x, shown.y - part.y, shown.w, shown.h};
    if (direct) {
      void* keptPixels = nullptr;
      int keptPitch = 0;
      if (SDL_LockTexture(kept, nullptr, &keptPixels, &keptPitch) == 0) {
        const bool done = directCopy(pixelAt(keptPixels, keptPitch, from.x, from.y), keptPitch, shown,
                                     blend == SDL_BLENDMODE_BLEND, fainter ? 255 : m.col.a, withAlpha);
        SDL_UnlockTexture(kept);
        if (done) return true;
      }
    }
    SDL_RenderCopy(r_, kept, &from, &shown);
    return true;
  }
  if (direct) {
    // Scaled a band of rows at a time into rows of our own, then written straight to the output.
    // A large picture redrawn in the same rows frame after frame (a background behind something
    // that bobs, the edge of a hill that does) keeps those rows scaled, kTileRows at a time.
    const bool tiled = static_cast<size_t>(part.w) * static_cast<size_t>(part.h) * 4 > kScaledLargeBytes;
    const size_t rowBytes = static_cast<size_t>(shown.w) * 4;
    if (scratch_.size() < rowBytes * kBandRows) scratch_.resize(rowBytes * kBandRows);
    for (int y = shown.y, rows = 0; y < shown.y + shown.h; y += rows) {
      rows = std::min(kBandRows, shown.y + shown.h - y);
      if (tiled) {
        const int t = (y - dst.y) / kTileRows, top = dst.y + t * kTileRows;  // y >= dst.y
        rows = std::min(top + kTileRows, shown.y + shown.h) - y;
        if (const uint8_t* px = tile(m, in, dst, part, t)) {
          const int tilePitch = part.w * 4;
          directCopy(pixelAt(px, tilePitch, shown.x - part.x, y - top), tilePitch, {shown.x, y, shown.w, rows},
                     blend == SDL_BLENDMODE_BLEND, m.col.a, withAlpha);
          continue;
        }
      }
      stretchPart(in, dst.w, dst.h, flipX, flipY, shown.x - dst.x, y - dst.y, shown.x - dst.x + shown.w, y - dst.y + rows,
                  scratch_.data(), static_cast<int>(rowBytes));
      directCopy(scratch_.data(), static_cast<int>(rowBytes), {shown.x, y, shown.w, rows}, blend == SDL_BLENDMODE_BLEND, m.col.a,
                 withAlpha);
    }
    SDL_UnlockTexture(m.tex);
    return true;
  }
  SDL_Texture* band = bandTexture(format, shown.w);
  if (!band) {
    SDL_UnlockTexture(m.tex);
    return false;
  }
  SDL_SetTextureBlendMode(band, blend);
  SDL_SetTextureColorMod(band, m.col.r, m.col.g, m.col.b);
  SDL_SetTextureAlphaMod(band, fainter ? 255 : m.col.a);
  for (int y = shown.y; y < shown.y + shown.h; y += kBandRows) {
    const int rows = std::min(kBandRows, shown.y + shown.h - y);
    void* out = nullptr;
    int outPitch = 0;
    // Locking the band first draws what is queued of the last one.
    if (SDL_LockTexture(band, nullptr, &out, &outPitch) != 0) break;
    stretchPart(in, dst.w, dst.h, flipX, flipY, shown.x - dst.x, y - dst.y, shown.x - dst.x + shown.w, y - dst.y + rows,
                static_cast<uint8_t*>(out), outPitch);
    if (fainter)
      for (int k = 0; k < rows; ++k) {
        auto* px = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(out) + static_cast<std::ptrdiff_t>(k) * outPitch);
        for (int i = 0; i < shown.w; ++i) px[i] = (px[i] & 0x00FFFFFFu) | (((px[i] >> 24) * m.col.a / 255) << 24);
      }
    SDL_UnlockTexture(band);
    const SDL_Rect from{0, 0, shown.w, rows}, to{shown.x, y, shown.w, rows};
    SDL_RenderCopy(r_, band, &from, &to);
  }
  SDL_UnlockTexture(m.tex);
  return true;
}

SDL_Texture* Renderer::scaledCopy(const Cmd& m, uint32_t format, const PixelsIn& in, const SDL_Rect& dst,
                                   const SDL_Rect& part, int alpha, int64_t shownPixels) {
  const size_t bytes = static_cast<size_t>(part.w) * static_cast<size_t>(part.h) * 4;
  if (empty(part) || bytes > kScaledOneBytes) return nullptr;
  const ScaledKey key{m.tex, m.src.x, m.src.y, m.src.w, m.src.h, dst.w, dst.h, m.flip, part.x - dst.x, part.y - dst.y,
                      part.w, part.h, alpha};
  auto [it, fresh] = scaled_.try_emplace(key);
  Scaled& k = it->second;
  const int64_t before = k.used;
  k.used = frame_;
  // The frames in a row in which much of it was drawn start again after one in which little was.
  if (fresh || before < frame_ - 1 || (before != frame_ && k.drawnShare < kScaledLargeShare)) k.busySince = frame_;
  // The share of the copy drawn in a frame, on average over the last few frames.
  if (before != frame_) k.drawnShare *= std::pow(kScaledShareKept, static_cast<double>(frame_ - before));
  k.drawnShare += (1 - kScaledShareKept) * static_cast<double>(shownPixels) / (static_cast<double>(part.w) * part.h);
  // A copy of which only small parts are drawn now goes (its megabytes are worth more than the
  // little scaling it saves); a large one as soon as less than it takes to be made is drawn.
  const bool large = bytes > kScaledLargeBytes;
  if (k.tex && k.drawnShare < (large ? kScaledMinShare : kScaledMinShare / 4)) releaseScaled(k);
  if (k.tex) return k.tex;
  // The first frame at this size only marks it: a copy that changes size every frame (a picture
  // that grows) is scaled where it shows, as before, and never kept. Nor is one of which only
  // small parts are drawn again (a background behind a moving cloud): scaling those parts costs
  // little, and a kept copy of a background is megabytes.
  if (fresh || before == frame_ || k.drawnShare < kScaledMinShare) return nullptr;
  // A large one (a background) is kept for a screen at rest behind things that move over much of
  // it: once more than kScaledLargeShare of it has been drawn in each frame for a while in the same
  // place. An opening's layers that slide and grow over the window for a second or two, and the
  // change from one panel to the next, are scaled where they show: their copies would be megabytes
  // made for a few frames. One such copy at a time: large ones together take no more than the
  // output's own pixels.
  if (large) {
    if (frame_ - k.busySince < kScaledBusyFrames || k.drawnShare < kScaledLargeShare) return nullptr;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r_, &outW, &outH);
    size_t kept = bytes;
    for (const auto& [ok, c] : scaled_)
      if (c.tex && c.bytes > kScaledLargeBytes) kept += c.bytes;
    if (kept > static_cast<size_t>(outW) * static_cast<size_t>(outH) * 4) return nullptr;
  }
  // A picture whose place has a fraction of a pixel shows one pixel wider or narrower as it moves:
  // it keeps the one copy it has, and is scaled where it shows at the other size.
  for (auto o = firstScaledOf(m.tex); o != scaled_.end() && std::get<0>(o->first) == m.tex; ++o)
    if (o->second.tex && o->second.used >= frame_ - 2 && o->first != key && nearSize(o->first, key)) return nullptr;
  // The same picture at the same size cut at another place by the output's edge (it moved across
  // it) is not kept beside this one: those not yet drawn in this frame go before this is made.
  dropMovedScaled(key);
  if (scaledBytes_ + bytes > kScaledBytes) dropOldScaled(bytes);
  // No room left by the copies the last frames drew: scaled where it shows. The kept copies stay
  // within their budget, and none is made only to go again in the next frame.
  if (scaledBytes_ + bytes > kScaledBytes) return nullptr;
  k.tex = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STREAMING, part.w, part.h);
  void* out = nullptr;
  int outPitch = 0;
  if (!k.tex || SDL_LockTexture(k.tex, nullptr, &out, &outPitch) != 0) {
    if (k.tex) SDL_DestroyTexture(k.tex);
    k.tex = nullptr;
    return nullptr;
  }
  const bool flipX = (m.flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (m.flip & SDL_FLIP_VERTICAL) != 0;
  const int x0 = part.x - dst.x, y0 = part.y - dst.y;
  stretchPart(in, dst.w, dst.h, flipX, flipY, x0, y0, x0 + part.w, y0 + part.h, static_cast<uint8_t*>(out), outPitch);
  if (alpha != 255)  // a × alpha / 255, as SDL works it in
    for (int y = 0; y < part.h; ++y) {
      auto* px = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(out) + static_cast<std::ptrdiff_t>(y) * outPitch);
      for (int x = 0; x < part.w; ++x)
        px[x] = (px[x] & 0x00FFFFFFu) | (((px[x] >> 24) * static_cast<Uint32>(alpha) / 255) << 24);
    }
  SDL_UnlockTexture(k.tex);
  k.bytes = bytes;
  scaledBytes_ += bytes;
  return k.tex;
}

std::map<Renderer::ScaledKey, Renderer::Scaled>::iterator Renderer::firstScaledOf(const SDL_Texture* tex) {
  return scaled_.lower_bound(
      ScaledKey{tex, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
}

// The same part of the same texture, mirrored and faded alike, at the same size or one pixel wider
// or narrower (a place with a fraction of a pixel); where on the output it is cut does not count.
bool Renderer::nearSize(const ScaledKey& a, const ScaledKey& b) {
  return std::get<0>(a) == std::get<0>(b) && std::get<1>(a) == std::get<1>(b) && std::get<2>(a) == std::get<2>(b) &&
         std::get<3>(a) == std::get<3>(b) && std::get<4>(a) == std::get<4>(b) && std::abs(std::get<5>(a) - std::get<5>(b)) <= 1 &&
         std::abs(std::get<6>(a) - std::get<6>(b)) <= 1 && std::get<7>(a) == std::get<7>(b) && std::get<12>(a) == std::get<12>(b);
}

void Renderer::dropMovedScaled(const ScaledKey& key) {
  for (auto it = firstScaledOf(std::get<0>(key));
       it != scaled_.end() && std::get<0>(it->first) == std::get<0>(key);)
    if (it->second.tex && it->second.used < frame_ && it->first != key && nearSize(it->first, key))
      eraseScaled(it++);
    else
      ++it;
}

const uint8_t* Renderer::tile(const Cmd& m, const PixelsIn& in, const SDL_Rect& dst, const SDL_Rect& part, int t) {
  const TileKey key{m.tex, m.src.x, m.src.y, m.src.w, m.src.h, dst.w, dst.h, m.flip, part.x - dst.x, part.w, t};
  Tile& k = tiles_[key];
  const int64_t before = k.used;
  k.used = frame_;
  if (!k.px.empty()) return k.px.data();
  // Kept once drawn in frames close together for a while (not an opening's layer sliding past),
  // within half the output's own bytes.
  if (before < frame_ - kTileGapFrames) k.since = frame_;
  if (frame_ - k.since < kTileBusyFrames) return nullptr;
  const size_t pitch = static_cast<size_t>(part.w) * 4, bytes = pitch * kTileRows;
  const size_t budget = direct_ ? static_cast<size_t>(direct_->w) * static_cast<size_t>(direct_->h) * 4 / 2 : 0;
  if (tileBytes_ + bytes > budget) return nullptr;
  const int top = t * kTileRows, y0 = std::max(top, part.y - dst.y), y1 = std::min(top + kTileRows, part.y + part.h - dst.y);
  if (y1 <= y0) return nullptr;
  k.px.resize(bytes);
  stretchPart(in, dst.w, dst.h, (m.flip & SDL_FLIP_HORIZONTAL) != 0, (m.flip & SDL_FLIP_VERTICAL) != 0, part.x - dst.x, y0,
              part.x - dst.x + part.w, y1, k.px.data() + static_cast<size_t>(y0 - top) * pitch, static_cast<int>(pitch));
  // Where its rows are opaque (what lies under them there is not drawn).
  k.opaqueIn.assign(static_cast<size_t>((part.w + kOpaqueChunk - 1) / kOpaqueChunk), 0);
  for (int y = y0; y < y1; ++y) {
    const uint8_t* row = k.px.data() + static_cast<size_t>(y - top) * pitch;
    for (size_t c = 0; c < k.opaqueIn.size(); ++c) {
      const int x0 = static_cast<int>(c) * kOpaqueChunk, x1 = std::min(part.w, x0 + kOpaqueChunk);
      bool opaque = true;
      for (int x = x0; x < x1 && opaque; ++x) opaque = row[4 * x + 3] == 255;
      if (opaque) k.opaqueIn[c] |= uint32_t{1} << (y - top);
    }
  }
  tileBytes_ += bytes;
  return k.px.data();
}

bool Renderer::opaqueRowsInTiles(const Cmd& m, const SDL_Rect& a, std::vector<uint8_t>& rows) const {
  const SDL_Rect dst{static_cast<int>(m.dst.x), static_cast<int>(m.dst.y), static_cast<int>(m.dst.w), static_cast<int>(m.dst.h)};
  const SDL_Rect part = meet(dst, {0, 0, direct_ ? direct_->w : 0, direct_ ? direct_->h : 0});
  if (empty(part) || empty(a) || a.x < part.x || a.x + a.w > part.x + part.w) return false;
  const size_t c0 = static_cast<size_t>((a.x - part.x) / kOpaqueChunk), c1 = static_cast<size_t>((a.x + a.w - 1 - part.x) / kOpaqueChunk);
  bool any = false;
  for (int y = std::max(a.y, part.y); y < std::min(a.y + a.h, part.y + part.h);) {
    const int t = (y - dst.y) / kTileRows, top = dst.y + t * kTileRows, end = std::min(top + kTileRows, a.y + a.h);
    auto it = tiles_.find(TileKey{m.tex, m.src.x, m.src.y, m.src.w, m.src.h, dst.w, dst.h, m.flip, part.x - dst.x, part.w, t});
    if (it == tiles_.end() || it->second.px.empty() || c1 >= it->second.opaqueIn.size()) {
      y = end;
      continue;
    }
    uint32_t bits = ~uint32_t{0};
    for (size_t c = c0; c <= c1; ++c) bits &= it->second.opaqueIn[c];
    for (; y < end; ++y)
      if (bits & (uint32_t{1} << (y - top))) rows[static_cast<size_t>(y - a.y)] = 1, any = true;
  }
  return any;
}

void Renderer::eraseTiles(const SDL_Texture* tex, bool unusedOnly) {
  auto it = tex ? tiles_.lower_bound(TileKey{tex, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                                             INT_MIN})
                : tiles_.begin();
  while (it != tiles_.end() && (!tex || std::get<0>(it->first) == tex)) {
    if (unusedOnly && frame_ - it->second.used <= kScaledKeepFrames) {
      ++it;
      continue;
    }
    tileBytes_ -= it->second.px.size();
    it = tiles_.erase(it);
  }
}

void Renderer::dropOldScaled(size_t room) {
  // Kept copies the last frame did not draw, the least recently drawn first (those it drew would
  // only be made again in the next frame).
  while (scaledBytes_ + room > kScaledBytes) {
    auto oldest = scaled_.end();
    for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
      if (it->second.tex && it->second.used < frame_ - 1 && (oldest == scaled_.end() || it->second.used < oldest->second.used))
        oldest = it;
    if (oldest == scaled_.end()) break;
    eraseScaled(oldest);
  }
}

void Renderer::releaseScaled(Scaled& c) {
  if (!c.tex) return;
  // This frame's list never names a kept copy (it names the picture's own texture).
  SDL_DestroyTexture(c.tex);
  scaledBytes_ -= c.bytes;
  c.tex = nullptr;
  c.bytes = 0;
}

void Renderer::eraseScaled(std::map<ScaledKey, Scaled>::iterator it) {
  releaseScaled(it->second);
  scaled_.erase(it);
}

void Renderer::dropScaled(const SDL_Texture* tex) {
  if (!baked_.empty()) dropBaked(tex, false);
  for (auto it = interiors_.lower_bound(InteriorKey{tex, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
       it != interiors_.end() && std::get<0>(it->first) == tex;)
    it = interiors_.erase(it);
  for (auto it = profiles_.lower_bound(ProfileKey{tex, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
       it != profiles_.end() && std::get<0>(it->first) == tex;)
    it = profiles_.erase(it);
  for (auto it = firstScaledOf(tex);
       it != scaled_.end() && std::get<0>(it->first) == tex;)
    eraseScaled(it++);
  if (!tiles_.empty()) eraseTiles(tex, false);
}

// Kept copies not drawn for a while go (their marks too).
void Renderer::dropUnusedScaled() {
  if (frame_ % kScaledKeepFrames != 0) return;
  dropBaked(nullptr, true);
  for (auto it = profiles_.begin(); it != profiles_.end();)
    it = frame_ - it->second.used > kProfileKeepFrames ? profiles_.erase(it) : std::next(it);
  for (auto it = scaled_.begin(); it != scaled_.end();)
    if (frame_ - it->second.used > kScaledKeepFrames)
      eraseScaled(it++);
    else
      ++it;
  eraseTiles(nullptr, true);
}

bool Renderer::directArea(SDL_Rect& r, uint8_t*& first) {
  if (!direct_) return false;
  const List& l = *list_;
  SDL_Rect within{0, 0, direct_->w, direct_->h};
  if (l.clipOn) within = meet(within, l.clipNow);
  r = meet(r, within);
  if (empty(r)) return false;
  // What SDL has queued lands first.
  SDL_RenderFlush(r_);
  first = static_cast<uint8_t*>(direct_->pixels) + static_cast<std::ptrdiff_t>(r.y) * direct_->pitch + 4 * static_cast<std::ptrdiff_t>(r.x);
  return true;
}

bool Renderer::directCopy(const uint8_t* src, int srcPitch, const SDL_Rect& to, bool blend, int alpha, bool srcAlpha,
                          const std::array<int, 2>* shows) {
  if (!direct_) return false;
  SDL_Rect r = to;
  uint8_t* out = nullptr;
  if (!directArea(r, out)) return true;  // none of it shows
  src = pixelAt(src, srcPitch, r.x - to.x, r.y - to.y);
  // An opaque copy into an output with no alpha of its own is copied as it is.
  const bool plain = !blend && (srcAlpha || direct_->format->format == SDL_PIXELFORMAT_RGB888);
  auto put = [&](const uint8_t* from, uint8_t* at, int w, int h) {
    if (plain)
      copyPixels(from, srcPitch, at, direct_->pitch, w, h);
    else
      blendPixels(from, srcPitch, at, direct_->pitch, w, h, blend ? alpha : 255, srcAlpha);
  };
  if (!shows) {
    put(src, out, r.w, r.h);
    return true;
  }
  // Row by row, only where the row is not clear.
  for (int y = 0; y < r.h; ++y) {
    const std::array<int, 2>& s = shows[r.y + y - to.y];
    const int x0 = std::max(r.x, to.x + s[0]), x1 = std::min(r.x + r.w, to.x + s[1]);
    if (x0 < x1)
      put(src + static_cast<std::ptrdiff_t>(y) * srcPitch + 4 * (x0 - r.x),
          out + static_cast<std::ptrdiff_t>(y) * direct_->pitch + 4 * (x0 - r.x), x1 - x0, 1);
  }
  return true;
}

bool Renderer::directUnscaled(const Cmd& m) {
  if (!direct_ || m.col.r != 255 || m.col.g != 255 || m.col.b != 255) return false;
  // The rectangle SDL draws to: its float one cut to whole pixels toward zero.
  const SDL_Rect to{static_cast<int>(m.dst.x), static_cast<int>(m.dst.y), static_cast<int>(m.dst.w), static_cast<int>(m.dst.h)};
  if (to.w != m.src.w || to.h != m.src.h || empty(to)) return false;
  Uint32 format = 0;
  int access = 0, texW = 0, texH = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  if (SDL_QueryTexture(m.tex, &format, &access, &texW, &texH) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) || SDL_GetTextureBlendMode(m.tex, &blend) != 0 ||
      (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE) || m.src.x < 0 || m.src.y < 0 ||
      m.src.x + m.src.w > texW || m.src.y + m.src.h > texH)
    return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(m.tex, nullptr, &pixels, &pitch) != 0) return false;
  const bool done = directCopy(pixelAt(pixels, pitch, m.src.x, m.src.y), pitch, to, blend == SDL_BLENDMODE_BLEND, m.col.a,
                               format == SDL_PIXELFORMAT_ARGB8888);
  SDL_UnlockTexture(m.tex);
  return done;
}

bool Renderer::directFill(const SDL_Rect& rect, SDL_Color c) {
  if (!direct_ || c.a != 255) return false;
  SDL_Rect r = rect;
  uint8_t* out = nullptr;
  if (directArea(r, out)) fillPixels(out, direct_->pitch, r.w, r.h, SDL_MapRGBA(direct_->format, c.r, c.g, c.b, 255));
  return true;
}

bool Renderer::fillByCopy(const SDL_FRect& d, SDL_Color c) {
  // Fills lie on whole output pixels (see onPixels).
  const SDL_Rect r{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w), static_cast<int>(d.h)};
  if (empty(r)) return true;
  if (directFill(r, c)) return true;
  FillRows& f = fillRows_;
  if (!f.tex || f.w < r.w) {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_Window* w = SDL_RenderGetWindow(r_)) {
      const Uint32 out = SDL_GetWindowPixelFormat(w);
      if (SDL_BYTESPERPIXEL(out) == 4 && !SDL_ISPIXELFORMAT_INDEXED(out)) format = out;
    }
    if (f.tex) SDL_DestroyTexture(f.tex);
    if (!f.format || f.format->format != format) {
      if (f.format) SDL_FreeFormat(f.format);
      f.format = SDL_AllocFormat(format);
    }
    f.w = std::max(r.w, view_.outW);
    f.tex = f.format ? SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STREAMING, f.w, kBandRows) : nullptr;
    f.filled = false;
    if (!f.tex) {
      f.w = 0;
      return false;
    }
    SDL_SetTextureBlendMode(f.tex, SDL_BLENDMODE_NONE);
  }
  const uint32_t packed = (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
  // Only as many of its rows and columns as the fill takes are of its colour.
  const int needW = r.w, needRows = std::min(kBandRows, r.h);
  if (!f.filled || f.color != packed || f.filledW < needW || f.filledRows < needRows) {
    const bool same = f.filled && f.color == packed;
    const int w = std::max(needW, same ? f.filledW : 0), rows = std::max(needRows, same ? f.filledRows : 0);
    void* px = nullptr;
    int pitch = 0;
    // Locking it first draws what is queued of the last colour.
    const SDL_Rect part{0, 0, w, rows};
    if (SDL_LockTexture(f.tex, &part, &px, &pitch) != 0) return false;
    const Uint32 v = SDL_MapRGBA(f.format, c.r, c.g, c.b, 255);
    for (int y = 0; y < rows; ++y) std::fill_n(reinterpret_cast<Uint32*>(static_cast<Uint8*>(px) + y * pitch), w, v);
    SDL_UnlockTexture(f.tex);
    f.color = packed;
    f.filled = true;
    f.filledW = w;
    f.filledRows = rows;
  }
  for (int y = r.y; y < r.y + r.h; y += kBandRows) {
    const int rows = std::min(kBandRows, r.y + r.h - y);
    const SDL_Rect from{0, 0, r.w, rows}, to{r.x, y, r.w, rows};
    SDL_RenderCopy(r_, f.tex, &from, &to);
  }
  return true;
}

// SDL's software renderer fills a textured triangle a pixel at a time, with a division for each: a
// turned picture drawn in several frames at the same place within a pixel (it stands still, or
// moves by whole pixels) is drawn once into a see-through picture of its own and copied from it
// after, the same pixels blended the same way.
namespace {
// The largest rectangle about the middle of `w` × `h` pixels (rows `pitch` bytes apart, each
// pixel's alpha at byte `alphaAt` of it) whose pixels are all opaque; empty when the middle pixel
// is not. A panel, a card or a picture with round corners holds most of itself in one.
SDL_Rect opaqueAboutCentre(const uint8_t* px, int pitch, int w, int h, int alphaAt) {
  if (w <= 0 || h <= 0) return {0, 0, 0, 0};
  const int cx = w / 2, cy = h / 2;
  auto opaque = [&](int x, int y) { return pixelAt(px, pitch, x, y)[alphaAt] == 255; };
  // Each row's run of opaque pixels through the middle column.
  std::vector<int> l(static_cast<size_t>(h)), r(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    int a = cx, b = cx;
    if (opaque(cx, y)) {
      while (a > 0 && opaque(a - 1, y)) --a;
      b = cx + 1;
      while (b < w && opaque(b, y)) ++b;
    }
    l[static_cast<size_t>(y)] = a, r[static_cast<size_t>(y)] = b;
  }
  SDL_Rect best{0, 0, 0, 0};
  int64_t most = 0;
  int upL = 0, upR = w;
  for (int t = cy; t >= 0; --t) {
    upL = std::max(upL, l[static_cast<size_t>(t)]), upR = std::min(upR, r[static_cast<size_t>(t)]);
    if (upR <= upL) break;
    int L = upL, R = upR;
    for (int b = cy + 1; b <= h; ++b) {
      if (b - 1 > cy) L = std::max(L, l[static_cast<size_t>(b - 1)]), R = std::min(R, r[static_cast<size_t>(b - 1)]);
      if (R <= L) break;
      const int64_t area = static_cast<int64_t>(R - L) * (b - t);
      if (area > most) most = area, best = {L, t, R - L, b - t};
    }
  }
  return best;
}
}  // namespace

SDL_Rect Renderer::interior(const Cmd& m) {
  const InteriorKey key{m.tex, m.src.x, m.src.y, m.src.w, m.src.h};
  if (auto it = interiors_.find(key); it != interiors_.end()) return {it->second[0], it->second[1], it->second[2], it->second[3]};
  SDL_Rect found{0, 0, 0, 0};
  Uint32 format = 0;
  int access = 0, texW = 0, texH = 0, bpp = 0;
  Uint32 rm = 0, gm = 0, bm = 0, am = 0;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_QueryTexture(m.tex, &format, &access, &texW, &texH) == 0 && access == SDL_TEXTUREACCESS_STREAMING &&
      SDL_PixelFormatEnumToMasks(format, &bpp, &rm, &gm, &bm, &am) == SDL_TRUE && bpp == 32 &&
      (am == 0xFF000000u || am == 0x000000FFu) && !empty(m.src) && m.src.x >= 0 && m.src.y >= 0 &&
      m.src.x + m.src.w <= texW && m.src.y + m.src.h <= texH && SDL_LockTexture(m.tex, nullptr, &pixels, &pitch) == 0) {
    const int alphaAt = (am == 0xFF000000u) == bgraInMemory() ? 3 : 0;
    found = opaqueAboutCentre(pixelAt(pixels, pitch, m.src.x, m.src.y), pitch, m.src.w, m.src.h, alphaAt);
    SDL_UnlockTexture(m.tex);
  }
  interiors_[key] = {found.x, found.y, found.w, found.h};
  return found;
}

SDL_Rect Renderer::opaqueCover(const List& l, const Item& it, std::vector<SDL_Rect>& bands) {
  SDL_Rect best{0, 0, 0, 0};
  for (int k = 0; k < it.nc; ++k) {
    const Cmd& m = l.cmds[static_cast<size_t>(it.c0 + k)];
    SDL_Rect c{0, 0, 0, 0};
    if (m.kind == Cmd::Kind::Fill && m.col.a == 255) {
      c = within(m.dst);
    } else if (m.kind == Cmd::Kind::Copy && m.tex && m.angle == 0 && m.col.a == 255 && !empty(m.src)) {
      SDL_BlendMode mode = SDL_BLENDMODE_NONE;
      if (opaqueTexture(m.tex)) {
        c = surelyCopied(m.dst);
      } else if (SDL_GetTextureBlendMode(m.tex, &mode) == 0 && mode == SDL_BLENDMODE_BLEND) {
        SDL_Rect in = interior(m);
        if (m.flip & SDL_FLIP_HORIZONTAL) in.x = m.src.w - in.x - in.w;
        if (m.flip & SDL_FLIP_VERTICAL) in.y = m.src.h - in.y - in.h;
        // Scaled smoothly, a pixel takes in its neighbours: one picture pixel in from each side.
        const float sx = m.dst.w / static_cast<float>(m.src.w), sy = m.dst.h / static_cast<float>(m.src.h);
        if (in.w > 2 && in.h > 2)
          c = within({m.dst.x + static_cast<float>(in.x + 1) * sx, m.dst.y + static_cast<float>(in.y + 1) * sy,
                      static_cast<float>(in.w - 2) * sx, static_cast<float>(in.h - 2) * sy});
      }
    } else if (m.kind == Cmd::Kind::Geometry && m.tex && !baked_.empty()) {
      std::string key;
      SDL_Rect box;
      if (bakedKey(l, m, key, box))
        if (auto b = baked_.find(key); b != baked_.end() && b->second.tex) {
          const std::array<int, 4>& o = b->second.opaque;
          c = {box.x + o[0], box.y + o[1], o[2], o[3]};
          for (const std::array<int, 4>& ob : b->second.opaqueBands) {
            SDL_Rect r{box.x + ob[0], box.y + ob[1], ob[2], ob[3]};
            if (it.clipped) r = meet(r, it.clip);
            if (static_cast<int64_t>(r.w) * r.h >= kCoverLeast) bands.push_back(r);
          }
        }
    }
    if (static_cast<int64_t>(c.w) * c.h > static_cast<int64_t>(best.w) * best.h) best = c;
  }
  if (it.clipped) best = meet(best, it.clip);
  return best;
}

bool Renderer::bakedKey(const List& l, const Cmd& m, std::string& key, SDL_Rect& box) const {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int v = 0; v < m.nv; ++v) {
    const SDL_FPoint& p = l.verts[static_cast<size_t>(m.v0 + v)].position;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  const int ox = static_cast<int>(std::floor(x0)), oy = static_cast<int>(std::floor(y0));
  const int w = static_cast<int>(std::ceil(x1)) - ox + 1, h = static_cast<int>(std::ceil(y1)) - oy + 1;
  if (w <= 0 || h <= 0 || static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > kScaledOneBytes) return false;
  box = {ox, oy, w, h};
  key.assign(reinterpret_cast<const char*>(&m.tex), sizeof m.tex);
  for (int v = 0; v < m.nv; ++v) {
    SDL_Vertex at = l.verts[static_cast<size_t>(m.v0 + v)];
    at.position.x -= static_cast<float>(ox), at.position.y -= static_cast<float>(oy);
    key.append(reinterpret_cast<const char*>(&at), sizeof at);
  }
  key.append(reinterpret_cast<const char*>(l.idx.data() + m.i0), static_cast<size_t>(m.ni) * sizeof(int));
  return true;
}

// Where a baked picture of `w` × `h` pixels (ARGB, rows w * 4 bytes apart) shows and where it is
// opaque: each row's columns from its first pixel that is not clear to past its last, and bands of
// kCoverRows rows, each the columns opaque in every row of it (in each row, its longest opaque run).
void Renderer::shapeOf(const uint8_t* px, int w, int h, Baked& b) {
  b.shows.resize(static_cast<size_t>(h));
  b.opaqueBands.clear();
  int bx0 = 0, bx1 = w;  // the columns opaque in every row of the band so far
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = px + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
    int x0 = 0, x1 = w;
    while (x0 < w && row[4 * x0 + 3] == 0) ++x0;
    while (x1 > x0 && row[4 * x1 - 1] == 0) --x1;
    b.shows[static_cast<size_t>(y)] = {x0, x1};
    int r0 = 0, r1 = 0;
    for (int x = x0; x < x1;) {
      if (row[4 * x + 3] != 255) {
        ++x;
        continue;
      }
      int e = x + 1;
      while (e < x1 && row[4 * e + 3] == 255) ++e;
      if (e - x > r1 - r0) r0 = x, r1 = e;
      x = e;
    }
    if (y % kCoverRows == 0) bx0 = 0, bx1 = w;
    bx0 = std::max(bx0, r0), bx1 = std::min(bx1, r1);
    if (y % kCoverRows == kCoverRows - 1 || y == h - 1) {
      const int top = y - y % kCoverRows;
      if (bx1 > bx0) b.opaqueBands.push_back({bx0, top, bx1 - bx0, y + 1 - top});
    }
  }
}

bool Renderer::bakedGeometry(const List& l, const Cmd& m) {
  // A mesh drawn again in the same frame (in another redrawn rectangle) takes the picture the
  // first drawing found for it.
  const size_t at = static_cast<size_t>(&m - l.cmds.data());
  const bool ours = &l == list_.get() && at < l.cmds.size();
  if (ours && bakedSeenFrame_ != frame_) {
    bakedSeen_.assign(l.cmds.size(), BakedSeen{});
    bakedSeenFrame_ = frame_;
  }
  if (ours && at < bakedSeen_.size() && bakedSeen_[at].b) {
    const BakedSeen& seen = bakedSeen_[at];
    return seen.b->tex && drawBaked(*seen.b, seen.x, seen.y);
  }
  std::string key;
  SDL_Rect box;
  if (!bakedKey(l, m, key, box)) return false;
  const int ox = box.x, oy = box.y, w = box.w, h = box.h;
  auto [it, fresh] = baked_.try_emplace(key);
  Baked& b = it->second;
  const int64_t before = b.used;
  b.used = frame_;
  b.of = m.tex;
  if (ours && at < bakedSeen_.size()) bakedSeen_[at] = {&b, ox, oy};
  if (!b.tex) {
    if (fresh || before == frame_) return false;  // seen once: drawn as it is
    std::vector<SDL_Vertex> vs(l.verts.begin() + m.v0, l.verts.begin() + m.v0 + m.nv);
    for (SDL_Vertex& v : vs) v.position.x -= static_cast<float>(ox), v.position.y -= static_cast<float>(oy);
    SDL_Texture* now = SDL_GetRenderTarget(r_);
    b.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!b.tex || SDL_SetRenderTarget(r_, b.tex) != 0) {
      if (b.tex) SDL_DestroyTexture(b.tex);
      b.tex = nullptr;
      SDL_SetRenderTarget(r_, now);
      return false;
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(m.tex, &mode);
    SDL_SetTextureBlendMode(m.tex, SDL_BLENDMODE_NONE);  // its pixels as they are, alpha too
    SDL_RenderGeometry(r_, m.tex, vs.data(), m.nv, l.idx.data() + m.i0, m.ni);
    SDL_SetTextureBlendMode(m.tex, mode);
    // Read back into a picture whose pixels can be written straight to the output.
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    SDL_Texture* kept = nullptr;
    if (direct_ && SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) == 0)
      kept = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    SDL_SetRenderTarget(r_, now);
    if (kept && SDL_UpdateTexture(kept, nullptr, px.data(), w * 4) == 0) {
      SDL_DestroyTexture(b.tex);
      b.tex = kept;
      const SDL_Rect o = opaqueAboutCentre(px.data(), w * 4, w, h, 3);
      b.opaque = {o.x, o.y, o.w, o.h};
      shapeOf(px.data(), w, h, b);
    } else if (kept) {
      SDL_DestroyTexture(kept);
    }
    // The clip as it was.
    if (list_->clipOn)
      SDL_RenderSetClipRect(r_, &list_->clipNow);
    else
      SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetTextureBlendMode(b.tex, SDL_BLENDMODE_BLEND);
    b.w = w;
    b.h = h;
    scaledBytes_ += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  }
  return drawBaked(b, ox, oy);
}

bool Renderer::drawBaked(const Baked& b, int x, int y) {
  const SDL_Rect to{x, y, b.w, b.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (direct_ && SDL_LockTexture(b.tex, nullptr, &pixels, &pitch) == 0) {
    const bool done = directCopy(static_cast<const uint8_t*>(pixels), pitch, to, true, 255, true,
                                 b.shows.size() == static_cast<size_t>(b.h) ? b.shows.data() : nullptr);
    SDL_UnlockTexture(b.tex);
    if (done) return true;
  }
  SDL_RenderCopy(r_, b.tex, nullptr, &to);
  return true;
}

void Renderer::dropBaked(const SDL_Texture* tex, bool unusedOnly) {
  bakedSeen_.clear();
  for (auto it = baked_.begin(); it != baked_.end();) {
    const bool go = unusedOnly ? frame_ - it->second.used > kScaledKeepFrames : it->second.of == tex;
    if (!go) {
      ++it;
      continue;
    }
    if (it->second.tex) {
      SDL_DestroyTexture(it->second.tex);
      scaledBytes_ -= static_cast<size_t>(it->second.w) * static_cast<size_t>(it->second.h) * 4;
    }
    it = baked_.erase(it);
  }
}

SDL_Texture* Renderer::bandTexture(uint32_t format, int w) {
  auto it = std::find_if(bands_.begin(), bands_.end(), [&](const Band& b) { return b.format == format; });
  if (it != bands_.end() && it->w >= w) return it->tex;
  if (it == bands_.end()) it = bands_.insert(bands_.end(), Band{format, nullptr, 0});
  if (it->tex) SDL_DestroyTexture(it->tex);
  it->w = std::max(w, view_.outW);
  it->tex = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STREAMING, it->w, kBandRows);
  if (!it->tex) it->w = 0;
  return it->tex;
}

namespace {
constexpr uint64_t kFnvBasis = 14695981039346656037ull, kFnvPrime = 1099511628211ull;
// FNV-1a taken eight bytes at a time (a row of a picture is hashed every frame it is checked),
// the bytes left over one at a time.
uint64_t hashBytes(uint64_t h, const uint8_t* p, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w = 0;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * kFnvPrime;
    h ^= h >> 32;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * kFnvPrime;
  return h;
}
constexpr size_t kProfileMostBytes = size_t{16} << 20;  // larger pictures are redrawn where they lay
constexpr size_t kProfileBandBytes = size_t{64} << 10;  // the rows of a picture made at once
}  // namespace

const Renderer::Profile* Renderer::profile(const Cmd& m) {
  const int w = static_cast<int>(m.dst.w), h = static_cast<int>(m.dst.h);
  if (w <= 0 || h <= 0 || static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > kProfileMostBytes) return nullptr;
  Uint32 format = 0;
  int access = 0, texW = 0, texH = 0;
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  const bool scaled = w != m.src.w || h != m.src.h || m.flip != 0;
  // Drawn as copyInPart draws it (or, unscaled, pixel for pixel): other copies are SDL's to place.
  if (SDL_QueryTexture(m.tex, &format, &access, &texW, &texH) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_INDEXED(format) || SDL_ISPIXELFORMAT_FOURCC(format) ||
      SDL_GetTextureScaleMode(m.tex, &mode) != 0 || (scaled && mode == SDL_ScaleModeNearest) || empty(m.src) ||
      m.src.x < 0 || m.src.y < 0 || m.src.x + m.src.w > texW || m.src.y + m.src.h > texH)
    return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(m.tex, nullptr, &pixels, &pitch) != 0) return nullptr;
  const PixelsIn in{static_cast<const uint8_t*>(pixels), pitch, m.src.x, m.src.y, m.src.w, m.src.h};
  auto srcRow = [&](int y) { return in.pixels + static_cast<std::ptrdiff_t>(in.y + y) * pitch + in.x * 4; };
  uint64_t check = kFnvBasis;
  for (int y : {0, in.h / 2, in.h - 1}) check = hashBytes(check, srcRow(y), static_cast<size_t>(in.w) * 4);
  const ProfileKey key{m.tex, m.src.x, m.src.y, m.src.w, m.src.h, w, h, m.flip};
  auto it = profiles_.find(key);
  if (it != profiles_.end() && it->second.check == check) {
    SDL_UnlockTexture(m.tex);
    it->second.used = frame_;
    return &it->second;
  }
  // The picture at its drawn size, made a band of rows at a time (a whole copy of a large picture
  // would be megabytes held for the few milliseconds the hashes take).
  const size_t rowBytes = static_cast<size_t>(w) * 4;
  const int bandRows = std::clamp(static_cast<int>(kProfileBandBytes / rowBytes), 1, h);
  std::vector<uint8_t> band(static_cast<size_t>(bandRows) * rowBytes);
  Profile p;
  p.check = check;
  p.used = frame_;
  p.rows.resize(static_cast<size_t>(h));
  p.cols.assign(static_cast<size_t>(w), kFnvBasis);
  for (int y0 = 0; y0 < h; y0 += bandRows) {
    const int y1 = std::min(h, y0 + bandRows);
    if (scaled)
      stretchPart(in, w, h, (m.flip & SDL_FLIP_HORIZONTAL) != 0, (m.flip & SDL_FLIP_VERTICAL) != 0, 0, y0, w, y1,
                  band.data(), static_cast<int>(rowBytes));
    else
      for (int y = y0; y < y1; ++y) std::memcpy(band.data() + static_cast<size_t>(y - y0) * rowBytes, srcRow(y), rowBytes);
    for (int y = y0; y < y1; ++y) {
      const uint8_t* row = band.data() + static_cast<size_t>(y - y0) * rowBytes;
      p.rows[static_cast<size_t>(y)] = hashBytes(kFnvBasis, row, rowBytes);
      for (int x = 0; x < w; ++x) p.cols[static_cast<size_t>(x)] = hashBytes(p.cols[static_cast<size_t>(x)], row + x * 4, 4);
    }
  }
  SDL_UnlockTexture(m.tex);
  return &(profiles_[key] = std::move(p));
}

bool Renderer::movedAreas(const Item& a, const Item& b, std::vector<SDL_Rect>& areas) {
  const List &now = *list_, &was = *last_;
  if (a.nc != 1 || b.nc != 1 || a.clipped != b.clipped || (a.clipped && !sameRect(a.clip, b.clip))) return false;
  const Cmd& x = now.cmds[static_cast<size_t>(a.c0)];
  const Cmd& y = was.cmds[static_cast<size_t>(b.c0)];
  if (x.kind != Cmd::Kind::Copy || y.kind != Cmd::Kind::Copy || x.tex != y.tex || !sameColor(x.col, y.col) ||
      !sameRect(x.src, y.src) || x.angle != 0 || y.angle != 0 || x.flip != y.flip || x.dst.w != y.dst.w ||
      x.dst.h != y.dst.h || x.dst.w <= 0 || x.dst.h <= 0)
    return false;
  const int nx = static_cast<int>(x.dst.x), ny = static_cast<int>(x.dst.y), ox = static_cast<int>(y.dst.x),
            oy = static_cast<int>(y.dst.y);
  // Whole pixels (onPixels), straight up, down or across.
  if (x.dst.x != static_cast<float>(nx) || x.dst.y != static_cast<float>(ny) || y.dst.x != static_cast<float>(ox) ||
      y.dst.y != static_cast<float>(oy) || (nx != ox && ny != oy))
    return false;
  const Profile* p = profile(x);
  if (!p) return false;
  const bool down = nx == ox;
  const std::vector<uint64_t>& lines = down ? p->rows : p->cols;
  const int n = static_cast<int>(lines.size());
  const int from = down ? std::min(ny, oy) : std::min(nx, ox), to = (down ? std::max(ny, oy) : std::max(nx, ox)) + n;
  const int newAt = down ? ny : nx, oldAt = down ? oy : ox;
  constexpr uint64_t kNone = 0;  // no line of the picture there
  auto line = [&](int at, int origin) { return at - origin >= 0 && at - origin < n ? lines[static_cast<size_t>(at - origin)] : kNone; };
  SDL_Rect within{0, 0, now.outW, now.outH};
  if (a.clipped) within = meet(within, a.clip);
  for (int i = from; i < to;) {
    if (line(i, newAt) == line(i, oldAt)) {
      ++i;
      continue;
    }
    int j = i + 1;
    while (j < to && line(j, newAt) != line(j, oldAt)) ++j;
    const SDL_Rect r = down ? SDL_Rect{nx, i, static_cast<int>(x.dst.w), j - i} : SDL_Rect{i, ny, j - i, static_cast<int>(x.dst.h)};
    addArea(areas, meet(r, within));
    i = j;
  }
  return true;
}

void Renderer::drawWhole() {
  const List& l = *list_;
  setClip(nullptr);
  SDL_Color bg = l.bg;
  SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
  if (!l.coveredByFirst) {
    SDL_RenderClear(r_);
  } else {
    float sw = view_.screenW * view_.scale, sh = view_.screenH * view_.scale;
    const SDL_FRect bands[] = {{0, 0, static_cast<float>(view_.outW), view_.offY},
                               {0, view_.offY + sh, static_cast<float>(view_.outW), view_.outH - view_.offY - sh},
                               {0, 0, view_.offX, static_cast<float>(view_.outH)},
                               {view_.offX + sw, 0, view_.outW - view_.offX - sw, static_cast<float>(view_.outH)}};
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    for (const SDL_FRect& b : bands)
      if (b.w > 0 && b.h > 0) SDL_RenderFillRectF(r_, &b);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  }
  for (const Item& it : l.items) run(l, it, nullptr);
  if (banded(view_)) {
    setClip(nullptr);
    fillBands(r_, view_, nullptr);
  }
  work_.whole = true;
  work_.rects = 1;
  work_.pixels = static_cast<int64_t>(l.outW) * l.outH;
}

// The rows of `a` that item `it` surely paints opaquely all across: one copy of a picture at full
// alpha, unturned, of an opaque picture where it covers the whole of those rows (a place with a
// fraction of a pixel counts only the pixels it surely covers), or of a see-through one whose rows
// kept scaled are opaque there.
bool Renderer::opaqueRows(const List& l, const Item& it, const SDL_Rect& a, std::vector<uint8_t>& rows) const {
  if (it.nc != 1 || !overlap(it.bounds, a) || (it.clipped && !inside(a, it.clip))) return false;
  const Cmd& m = l.cmds[static_cast<size_t>(it.c0)];
  if (m.kind != Cmd::Kind::Copy || m.angle != 0 || m.col.a != 255 || !m.tex) return false;
  if (!opaqueTexture(m.tex)) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    return direct_ && !tiles_.empty() && SDL_GetTextureBlendMode(m.tex, &mode) == 0 && mode == SDL_BLENDMODE_BLEND &&
           opaqueRowsInTiles(m, a, rows);
  }
  const SDL_Rect sure = surelyCopied(m.dst);
  const int y0 = std::max(a.y, sure.y), y1 = std::min(a.y + a.h, sure.y + sure.h);
  if (sure.x > a.x || sure.x + sure.w < a.x + a.w || y1 <= y0) return false;
  std::fill(rows.begin() + (y0 - a.y), rows.begin() + (y1 - a.y), 1);
  return true;
}

void Renderer::drawAreas(const std::vector<SDL_Rect>& areas) {
  const List& l = *list_;
  const size_t n = l.items.size();
  std::vector<uint8_t> rows;
  std::vector<size_t> from;  // for each row of a rectangle, the item it is drawn from (n: the background)
  for (const SDL_Rect& a : areas) {
    // Each row is drawn from the topmost picture that covers it opaquely from side to side: what
    // lies under that is not drawn.
    from.assign(static_cast<size_t>(a.h), n);
    for (size_t j = 0; j < n; ++j) {
      rows.assign(static_cast<size_t>(a.h), 0);
      if (opaqueRows(l, l.items[j], a, rows))
        for (size_t r = 0; r < rows.size(); ++r)
          if (rows[r]) from[r] = j;
    }
    for (int r0 = 0; r0 < a.h;) {
      int r1 = r0 + 1;
      while (r1 < a.h && from[static_cast<size_t>(r1)] == from[static_cast<size_t>(r0)]) ++r1;
      const SDL_Rect part{a.x, a.y + r0, a.w, r1 - r0};
      size_t first = from[static_cast<size_t>(r0)];
      setClip(&part);
      if (first == n) {
        first = 0;
        if (!directFill(part, {l.bg.r, l.bg.g, l.bg.b, 255})) {
          SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
          SDL_SetRenderDrawColor(r_, l.bg.r, l.bg.g, l.bg.b, 255);
          SDL_RenderFillRect(r_, &part);
          SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        }
      }
      for (size_t i = first; i < n; ++i) run(l, l.items[i], &part);
      r0 = r1;
    }
    if (banded(view_)) {
      setClip(nullptr);
      fillBands(r_, view_, &a);
    }
    work_.pixels += static_cast<int64_t>(a.w) * a.h;
    work_.areas.push_back({a.x, a.y, a.w, a.h});
  }
  work_.rects = static_cast<int>(areas.size());
}

void Renderer::draw(int outW, int outH) {
  ++frame_;
  drawing_ = true;
  goneInFrame_ = false;
  drawn_ = 0;
  work_ = {};
  view_ = View::fit(outW, outH, Input::screenWidth(), Input::screenHeight());
  direct_ = nullptr;
  if (software_ && !SDL_GetRenderTarget(r_) && bgraInMemory()) {
    SDL_Surface* out = output_;
    if (!out)
      if (SDL_Window* w = SDL_RenderGetWindow(r_)) out = SDL_GetWindowSurface(w);
    if (out && out->w == outW && out->h == outH && out->pixels && !SDL_MUSTLOCK(out) &&
        (out->format->format == SDL_PIXELFORMAT_ARGB8888 || out->format->format == SDL_PIXELFORMAT_RGB888))
      direct_ = out;
  }
  List& now = *list_;
  now.clear();
  now.outW = outW;
  now.outH = outH;
  // A target switched since the last frame has no clip.
  now.clipOn = true;
  setClip(nullptr);
  now.coveredByFirst = record(now.bg);

  const List& was = *last_;
  bool whole = alwaysWhole_ || !lastValid_ || was.outW != outW || was.outH != outH || !sameColor(was.bg, now.bg);
  std::vector<SDL_Rect> areas;
  if (!whole) {
    size_t n = std::max(now.items.size(), was.items.size());
    // An item's change shows only where no opaque picture in front of it hides it in this frame:
    // what that picture shows there is this frame's as much as the last's (had it changed or
    // moved, its own change holds those pixels).
    std::vector<std::pair<size_t, SDL_Rect>> covers;
    bool coversFound = false;
    std::vector<SDL_Rect> mine, next, bands;
    for (size_t i = 0; i < n; ++i) {
      bool inNow = i < now.items.size(), inWas = i < was.items.size();
      if (inNow && inWas && now.same(now.items[i], was, was.items[i])) continue;
      mine.clear();
      if (!(inNow && inWas && software_ && movedAreas(now.items[i], was.items[i], mine))) {
        if (inNow) addArea(mine, now.items[i].bounds);
        if (inWas) addArea(mine, was.items[i].bounds);
      }
      if (!coversFound && software_) {
        coversFound = true;
        for (size_t j = i + 1; j < now.items.size(); ++j) {
          bands.clear();
          const SDL_Rect c = opaqueCover(now, now.items[j], bands);
          if (static_cast<int64_t>(c.w) * c.h >= kCoverLeast) covers.emplace_back(j, c);
          for (const SDL_Rect& r : bands) covers.emplace_back(j, r);
        }
      }
      for (const auto& [j, c] : covers)
        if (j > i && !mine.empty()) cutAway(mine, c, next);
      for (const SDL_Rect& r : mine) addArea(areas, r);
    }
    int64_t changed = 0;
    for (const SDL_Rect& a : areas) changed += static_cast<int64_t>(a.w) * a.h;
    whole = changed > kWholeShare * outW * outH;
  }
  if (whole)
    drawWhole();
  else if (!areas.empty())
    drawAreas(areas);
  setClip(nullptr);
  std::swap(list_, last_);
  lastValid_ = Engine::exists() && !goneInFrame_;
  drawing_ = false;
  dropOldTexts();
  dropUnusedScaled();
  for (SDL_Texture* t : retired_) {
    dropScaled(t);
    SDL_DestroyTexture(t);
  }
  retired_.clear();
}

}  // namespace plat::front
