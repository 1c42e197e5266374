#include "platform/front/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/front/png_check.h"
#include "platform/front/png_rows.h"
#include "platform/front/stretch.h"
#include "platform/store/fileio.h"
#include "platform/media/content_cache.h"
#include "platform/media/media.h"
#include "platform/store/assets.h"
#include "platform/store/received_picture.h"
#include "platform/ui/animation.h"
#include "platform/ui/camera.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/ui/renderers.h"

namespace plat::front {

namespace {

constexpr float kPixelsPerUnit = 100;  // sprites: picture pixels per scene unit
constexpr int64_t kTextKeepFrames = 30;
constexpr size_t kTextsKept = 400;
// Texts that change size as they scale make a texture per size: beyond this many bytes of text
// textures, those this frame did not draw go at once.
constexpr size_t kTextBytesKept = size_t{1} << 20;

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); }

// What is wrong with a file that begins as a PNG; "" for a whole one and for any other file (the
// decoder says what those are).
std::string pngFileDamage(const std::string& path) {
  std::optional<std::string> bytes = fileio::readAll(path);
  if (!bytes || bytes->compare(0, 4, "\x89PNG") != 0) return "";
  return pngDamage(*bytes);
}
// The picture at `path`, or the received picture of that name, decoded; null when it cannot be.
SDL_Surface* loadSurface(const std::string& path) {
  if (const std::string* bytes = receivedPictureBytes(path))
    return IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  return IMG_Load(path.c_str());
}
// Whether every pixel of `s` is opaque.
bool opaqueSurface(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (SDL_HasColorKey(s)) return false;
  if (f->palette) {
    for (int i = 0; i < f->palette->ncolors; ++i)
      if (f->palette->colors[i].a != 255) return false;
    return true;
  }
  if (f->Amask == 0) return true;
  if (f->BytesPerPixel != 4) return false;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & f->Amask) != f->Amask) return false;
  }
  return true;
}
SDL_Color sdlColor(Color c, float alpha) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)}; }

// The rect of `o` in its own space, origin at the pivot.
Rect localRectOf(const GameObject& o) {
  Vec2 s = o.rectSize();
  Vec2 p = o.tf().pivot;
  return {-s.x * p.x, -s.y * p.y, s.x, s.y};
}

bool rotated(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (std::fabs(p->tf().localEuler.z) > 0.01f) return true;
  return false;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* r, Options opts) : r_(r), opts_(std::move(opts)) {
  if (opts_.font.empty()) opts_.font = defaultFont(false);
  if (opts_.boldFont.empty()) opts_.boldFont = defaultFont(true);
  fonts_ = std::make_unique<FontMetrics>(opts_.font, opts_.boldFont);
  // Pictures are scaled smoothly, on any output (the window's sets it too).
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  initLists();
}

Renderer::~Renderer() {
  for (auto& [k, t] : texts_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  for (Band& b : bands_) SDL_DestroyTexture(b.tex);
  if (fillRows_.tex) SDL_DestroyTexture(fillRows_.tex);
  if (fillRows_.format) SDL_FreeFormat(fillRows_.format);
  for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
  for (auto& [k, c] : scaled_)
    if (c.tex) SDL_DestroyTexture(c.tex);
  scaled_.clear();
  for (auto& [k, b] : baked_)
    if (b.tex) SDL_DestroyTexture(b.tex);
  baked_.clear();
  ContentCache::shared().dropOwner(this);  // the textures, before their SDL renderer goes
  for (auto& [t, sil] : silhouettes_) SDL_DestroyTexture(sil);
}

SDL_Texture* Renderer::silhouette(const SDL_Texture* tex) {
  if (auto it = silhouettes_.find(tex); it != silhouettes_.end()) return it->second;
  auto file = seeThrough_.find(tex);
  if (file == seeThrough_.end()) return nullptr;
  SDL_Texture* sil = nullptr;
  SDL_Surface* s = loadSurface(file->second);
  if (SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr) {
    for (int y = 0; y < argb->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < argb->w; ++x) row[x] |= 0x00FFFFFFu;
    }
    sil = texture(argb, false);
    if (sil) SDL_SetTextureBlendMode(sil, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(argb);
  }
  if (s) SDL_FreeSurface(s);
  silhouettes_[tex] = sil;  // null too: not tried again
  return sil;
}

void Renderer::dropSilhouette(const SDL_Texture* tex) {
  seeThrough_.erase(tex);
  dropScaled(tex);
  if (auto it = silhouettes_.find(tex); it != silhouettes_.end()) {
    dropScaled(it->second);
    if (it->second) SDL_DestroyTexture(it->second);
    silhouettes_.erase(it);
  }
}

// ------------------------------------------------------------------ resources

// A texture holding the pixels of `s`. SDL's software renderer scales an opaque picture copied
// with no blending straight into its output when the two share a pixel format, and through
// temporary pictures the size of the output rectangle otherwise: an opaque one takes the format of
// the output. Its pixels are written into the texture itself, with no converted copy between.
uint32_t Renderer::opaqueFormat() const {
  if (SDL_Window* w = SDL_RenderGetWindow(r_)) {
    const Uint32 out = SDL_GetWindowPixelFormat(w);
    if (SDL_BYTESPERPIXEL(out) == 4 && !SDL_ISPIXELFORMAT_INDEXED(out)) return out;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* Renderer::texture(SDL_Surface* s, bool opaque) {
  if (!software_ || SDL_ISPIXELFORMAT_INDEXED(s->format->format)) return SDL_CreateTextureFromSurface(r_, s);
  const Uint32 format = opaque ? opaqueFormat() : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* tex = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
  if (!tex) return SDL_CreateTextureFromSurface(r_, s);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0 ||
      SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, format, pixels, pitch) != 0) {
    SDL_DestroyTexture(tex);
    return SDL_CreateTextureFromSurface(r_, s);
  }
  SDL_UnlockTexture(tex);
  return tex;
}

// In software, a PNG without transparency decoded row by row into an opaque texture in the
// output's format (see texture()), with no decoded picture beside it. Null when the file is not
// such a PNG or the output's format is not one it decodes to: the caller decodes it whole.
SDL_Texture* Renderer::opaquePngTexture(const std::string& path, int& w, int& h, const ShownAt& at, bool& shown) {
  shown = false;
  if (!software_) return nullptr;
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_Window* win = SDL_RenderGetWindow(r_)) format = SDL_GetWindowPixelFormat(win);
  const bool bgr = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  if (!bgr && format != SDL_PIXELFORMAT_ABGR8888 && format != SDL_PIXELFORMAT_BGR888) return nullptr;
  SDL_Texture* tex = nullptr;
  const bool ok = readOpaquePngScaled(path, bgr, [&](int pw, int ph, int& sw, int& sh, int& pitch) -> uint8_t* {
    w = pw;
    h = ph;
    // Shown smaller, as a whole: decoded at the size it shows (see keepAsShown).
    if (at.w > 0 && at.h > 0 && at.w < pw && at.h < ph && (!at.whole || at.whole(pw, ph))) {
      sw = at.w;
      sh = at.h;
      shown = true;
    }
    tex = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STREAMING, sw, sh);
    void* pixels = nullptr;
    if (!tex || SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return nullptr;
    return static_cast<uint8_t*>(pixels);
  });
  if (tex) SDL_UnlockTexture(tex);
  if (!ok && tex) SDL_DestroyTexture(tex);
  return ok ? tex : nullptr;
}

// In software, a PNG with an alpha channel decoded row by row into a see-through texture (see
// texture()), with no decoded picture beside it; one whose pixels all turn out opaque is copied
// into an opaque texture in the output's format. Null when the file is not such a PNG: the
// caller decodes it whole.
SDL_Texture* Renderer::alphaPngTexture(const std::string& path, int& w, int& h, bool& opaque) {
  if (!software_) return nullptr;
  SDL_Texture* tex = nullptr;
  void* pixels = nullptr;
  int texPitch = 0;
  const bool ok = readPngWithAlpha(
      path, true,
      [&](int pw, int ph, int& pitch) -> uint8_t* {
        w = pw;
        h = ph;
        tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
        if (!tex || SDL_LockTexture(tex, nullptr, &pixels, &texPitch) != 0) return nullptr;
        pitch = texPitch;
        return static_cast<uint8_t*>(pixels);
      },
      opaque);
  if (tex && pixels) SDL_UnlockTexture(tex);
  if (!ok) {
    if (tex) SDL_DestroyTexture(tex);
    return nullptr;
  }
  const Uint32 out = opaqueFormat();
  if (!opaque || out == SDL_PIXELFORMAT_ARGB8888) return tex;
  SDL_Texture* plain = SDL_CreateTexture(r_, out, SDL_TEXTUREACCESS_STREAMING, w, h);
  void *from = nullptr, *to = nullptr;
  int fromPitch = 0, toPitch = 0;
  bool copied = false;
  if (plain && SDL_LockTexture(tex, nullptr, &from, &fromPitch) == 0) {
    if (SDL_LockTexture(plain, nullptr, &to, &toPitch) == 0) {
      copied = SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, from, fromPitch, out, to, toPitch) == 0;
      SDL_UnlockTexture(plain);
    }
    SDL_UnlockTexture(tex);
  }
  if (!copied) {
    if (plain) SDL_DestroyTexture(plain);
    return tex;  // drawn blended: the same pixels
  }
  SDL_DestroyTexture(tex);
  return plain;
}

// The picture's texture, decoded now; null when it has none (one log line says why).
std::shared_ptr<Renderer::Picture> Renderer::decode(const std::string& name, int shownW, int shownH) {
  const plat::Picture* entry = assets().picture(name);
  if (!entry) return nullptr;
  // A picture received from the service is decoded from its bytes, under its own name.
  const std::string* received = receivedPictureBytes(name);
  std::string path = received ? name : assetPath(name, ".png");
  std::error_code ec;
  if (!received && !std::filesystem::exists(path, ec)) {
    logOnce("picture " + name, "front: no picture file " + path);
    return nullptr;
  }
  if (std::string damage = received ? pngDamage(*received) : pngFileDamage(path); !damage.empty()) {
    // Never handed to the decoder, whose own report names no file.
    logOnce("picture " + name, "front: " + path + " is a damaged PNG (" + damage + "); a plain rectangle instead");
    return nullptr;
  }
  int w = 0, h = 0;
  bool opaque = true, shown = false;
  // Kept at its shown size only when it is the whole texture (as keepAsShown keeps it).
  const PixelRect& cut = entry->rect;
  const ShownAt at{shownW, shownH, [&](int pw, int ph) {
                     return !(entry->textureWidth == pw && entry->textureHeight == ph && cut.w > 0 && cut.h > 0) ||
                            (cut.x == 0 && cut.y == 0 && cut.w == pw && cut.h == ph);
                   }};
  SDL_Texture* tex = received ? nullptr : opaquePngTexture(path, w, h, at, shown);
  if (!tex && !received) tex = alphaPngTexture(path, w, h, opaque);
  if (!tex) {
    SDL_Surface* s = loadSurface(path);
    if (!s) {
      logOnce("picture " + name, "front: " + path + " is not a picture: " + IMG_GetError());
      return nullptr;
    }
    opaque = opaqueSurface(s);
    tex = texture(s, opaque);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
  }
  // The last frame's list may name this texture: once it goes, the next frame is drawn whole.
  std::shared_ptr<Picture> p(new Picture, [this](Picture* q) {
    dropSilhouette(q->tex);
    if (q->tex) SDL_DestroyTexture(q->tex);
    delete q;
    invalidate();
  });
  p->tex = tex;
  p->texW = p->w = w;
  p->texH = p->h = h;
  if (shown) {
    p->texW = shownW;
    p->texH = shownH;
    p->shown = true;
  }
  // A picture that lies in a larger texture (the manifest says where, y up).
  const PixelRect& r = entry->rect;
  if (entry->textureWidth == w && entry->textureHeight == h && r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 &&
      r.x + r.w <= w && r.y + r.h <= h) {
    p->w = r.w;
    p->h = r.h;
    p->sx = r.x;
    p->sy = h - r.y - r.h;
  }
  // An opaque picture is copied, not blended (its texture's blend mode says so: see run()).
  SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (!opaque) seeThrough_[tex] = path;
  p->opaque = opaque;
  return p;
}

// Decoded the first time a scene draws it, kept in the content cache while it shows.
Renderer::Picture* Renderer::picture(const std::string& name, const GameObject& by, bool asShown, int shownW,
                                     int shownH) {
  if (name.empty()) return nullptr;
  ContentCache& cache = ContentCache::shared();
  int scene = by.scene() ? by.scene()->handle() : 0;
  bool found = false;
  if (Picture* p = cache.find<Picture>(this, name, scene, &found); p || found) {
    if (p && p->shown && !asShown) {  // wanted whole after all: decoded again, and kept whole
      if (std::shared_ptr<Picture> whole = decode(name)) replaceTexture(*p, std::move(whole));
      p->keepWhole = true;
    }
    return p;
  }
  std::shared_ptr<Picture> p = decode(name, asShown ? shownW : 0, asShown ? shownH : 0);
  size_t bytes = p ? static_cast<size_t>(p->texW) * static_cast<size_t>(p->texH) * 4 : 0;
  return cache.put(this, name, std::move(p), bytes, scene);
}

void Renderer::replaceTexture(Picture& p, std::shared_ptr<Picture> fresh) {
  std::swap(p.tex, fresh->tex);
  std::swap(p.texW, fresh->texW);
  std::swap(p.texH, fresh->texH);
  std::swap(p.shown, fresh->shown);
  // When this frame's list names the texture that goes, it goes once the frame is drawn; the next
  // frame is drawn whole (the last one's list may name it too).
  SDL_Texture* gone = fresh->tex;
  fresh->tex = nullptr;
  if (namedInFrame(gone)) {
    retired_.push_back(gone);
  } else {
    dropScaled(gone);
    SDL_DestroyTexture(gone);
  }
  invalidate();
}

bool Renderer::keepAsShown(Picture& p, int w, int h) {
  Uint32 format = 0;
  int access = 0;
  if (!software_ || !p.opaque || p.keepWhole || w <= 0 || h <= 0 || w >= p.w || h >= p.h || p.w != p.texW ||
      p.h != p.texH || SDL_QueryTexture(p.tex, &format, &access, nullptr, nullptr) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING || SDL_BYTESPERPIXEL(format) != 4)
    return false;
  SDL_Texture* small = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  void *from = nullptr, *to = nullptr;
  int fromPitch = 0, toPitch = 0;
  if (!small || SDL_LockTexture(p.tex, nullptr, &from, &fromPitch) != 0) {
    if (small) SDL_DestroyTexture(small);
    return false;
  }
  const bool ok = SDL_LockTexture(small, nullptr, &to, &toPitch) == 0;
  if (ok) {
    stretchPart({static_cast<const uint8_t*>(from), fromPitch, 0, 0, p.w, p.h}, w, h, false, false, 0, 0, w, h,
                static_cast<uint8_t*>(to), toPitch);
    SDL_UnlockTexture(small);
  }
  SDL_UnlockTexture(p.tex);
  if (!ok) {
    SDL_DestroyTexture(small);
    return false;
  }
  SDL_SetTextureBlendMode(small, SDL_BLENDMODE_NONE);
  auto old = std::make_shared<Picture>();
  old->tex = small;
  old->texW = w;
  old->texH = h;
  old->shown = true;
  replaceTexture(p, old);  // the whole one goes
  return true;
}

const Renderer::TextTex* Renderer::textTexture(const std::string& s, int px, int style) {
  TextTex& t = textEntry(s, px, style);
  return t.tex ? &t : nullptr;
}

Renderer::TextTex& Renderer::textEntry(const std::string& s, int px, int style) {
  TextKey key{s, px, style};
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.used = frame_;
    return it->second;
  }
  TextTex t;
  t.used = frame_;
  if (TTF_Font* f = s.empty() ? nullptr : fonts_->face(px, style & 1, style & 2)) {
    if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
      t.tex = SDL_CreateTextureFromSurface(r_, surf);
      t.w = surf->w;
      t.h = surf->h;
      SDL_FreeSurface(surf);
      if (t.tex) textBytes_ += static_cast<size_t>(t.w) * static_cast<size_t>(t.h) * 4;
      if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    }
  }
  return texts_.emplace(std::move(key), t).first->second;
}

std::array<long, 12> Renderer::layoutSettings(const Text& t, float w, float h, float scale) {
  return {t.fontSize, static_cast<long>(t.fontStyle), static_cast<long>(t.alignment), t.resizeTextForBestFit ? 1 : 0,
          t.resizeTextMinSize, t.resizeTextMaxSize, static_cast<long>(t.horizontalOverflow),
          static_cast<long>(t.verticalOverflow), std::lround(t.lineSpacing * 1000), std::lround(w * 100),
          std::lround(h * 100), std::lround(scale * 10000)};
}

Renderer::Laid& Renderer::laid(const Text& t, const std::string& shown, const std::array<long, 12>& set, float w, float h,
                               float scale) {
  LayoutKey key{shown, set};
  auto it = layouts_.find(key);
  if (it == layouts_.end()) it = layouts_.emplace(std::move(key), Laid{layoutText(t, shown, w, h, scale, *fonts_), 0}).first;
  it->second.used = frame_;
  return it->second;
}

const TextLayout& Renderer::layout(const Text& t, const std::string& shown, float w, float h, float scale) {
  return laid(t, shown, layoutSettings(t, w, h, scale), w, h, scale).layout;
}

void Renderer::dropOldTexts() {
  const bool heavy = textBytes_ > kTextBytesKept;
  if (frame_ % kTextKeepFrames != 0 && texts_.size() <= kTextsKept && !heavy) return;
  // The layouts and line textures the memos drew were used in the frames the memos say.
  for (auto& [t, m] : textMemos_) {
    if (m.gone != textsGone_ || !m.laid) continue;
    m.laid->used = std::max(m.laid->used, m.laidUsed);
    for (const TextMemo::Line& line : m.lines) line.entry->used = std::max(line.entry->used, m.linesUsed);
  }
  int64_t keep = kTextKeepFrames;
  if (texts_.size() > kTextsKept) keep = 1;  // a screen full of changing texts: keep this frame's only
  if (heavy) keep = 0;  // the last list is this frame's: what it does not name can go now
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.used > keep) {
      if (it->second.tex) {
        dropScaled(it->second.tex);
        SDL_DestroyTexture(it->second.tex);
        textBytes_ -= static_cast<size_t>(it->second.w) * static_cast<size_t>(it->second.h) * 4;
      }
      it = texts_.erase(it);
      ++textsGone_;
    } else {
      ++it;
    }
  }
  if (std::erase_if(layouts_, [&](const auto& kv) { return frame_ - kv.second.used > keep; }) > 0) ++textsGone_;
  std::erase_if(textMemos_, [&](const auto& kv) { return frame_ - kv.second.used > keep || kv.second.gone != textsGone_; });
}

// ------------------------------------------------------------------ geometry

Renderer::PxRect Renderer::toPx(const Rect& r) const {
  Vec2 a = view_.toOutput({r.x, r.y + r.h});
  return {a.x, a.y, r.w * view_.scale, r.h * view_.scale};
}

// The intersection of the masks above `o` (a Mask on `o` itself clips only its children). Worked
// out once a frame for each parent (siblings share theirs).
bool Renderer::clipFor(const GameObject& o, PxRect& clip, bool& hideSelf) const {
  hideSelf = false;
  if (drawingIndex_ < scene_.order.size() && scene_.order[drawingIndex_]->gameObject() == &o) {
    // A graphic of the draw order: its masks as found when the order was, their rects of now.
    const SceneParts& parts = scene_;
    if (const Mask* m = parts.ownMask[drawingIndex_]; m && m->enabled() && !m->showMaskGraphic) hideSelf = true;
    MaskClip c;
    const auto [begin, end] = parts.maskSpans[drawingIndex_];
    for (uint32_t k = begin; k < end; ++k) {
      const uint32_t at = parts.masks[k];
      if (parts.maskFrame[at] != frame_) {
        PxRect r = toPx(parts.maskObjects[at]->worldRect());
        parts.maskRects[at] = {true, r.x, r.y, r.x + r.w, r.y + r.h};
        parts.maskFrame[at] = frame_;
      }
      const MaskClip& r = parts.maskRects[at];
      if (!c.any) {
        c = r;
      } else {
        c.x0 = std::max(c.x0, r.x0), c.y0 = std::max(c.y0, r.y0);
        c.x1 = std::min(c.x1, r.x1), c.y1 = std::min(c.y1, r.y1);
      }
    }
    if (c.any) clip = {c.x0, c.y0, std::max(0.0f, c.x1 - c.x0), std::max(0.0f, c.y1 - c.y0)};
    return c.any;
  }
  if (auto* m = o.get<Mask>(); m && m->enabled() && !m->showMaskGraphic) hideSelf = true;
  const MaskClip& c = masksAbove(o.parent());
  if (c.any) clip = {c.x0, c.y0, std::max(0.0f, c.x1 - c.x0), std::max(0.0f, c.y1 - c.y0)};
  return c.any;
}

// The masks on `p` and above it.
const Renderer::MaskClip& Renderer::masksAbove(const GameObject* p) const {
  static const MaskClip kNone;
  if (!p) return kNone;
  if (auto it = masks_.find(p); it != masks_.end()) return it->second;
  MaskClip c = masksAbove(p->parent());
  auto* m = p->get<Mask>();
  auto* m2 = p->get<RectMask2D>();
  if ((m && m->enabled()) || (m2 && m2->enabled())) {
    PxRect r = toPx(p->worldRect());
    if (!c.any) {
      c = {true, r.x, r.y, r.x + r.w, r.y + r.h};
    } else {
      c.x0 = std::max(c.x0, r.x), c.y0 = std::max(c.y0, r.y);
      c.x1 = std::min(c.x1, r.x + r.w), c.y1 = std::min(c.y1, r.y + r.h);
    }
  }
  return masks_[p] = c;
}

// ------------------------------------------------------------------ the items

// Writes the frame down: its items and the background; true when the first item hides the whole
// screen (a plain opaque background), which spares clearing it: only the bands beside it are.
bool Renderer::record(SDL_Color& background) {
  Camera::KeepMain keep;  // looked up once for the frame
  Color bg = Color::black();
  if (Engine::exists())
    if (Camera* cam = Camera::main()) bg = cam->backgroundColor;
  background = {byte(bg.r), byte(bg.g), byte(bg.b), 255};
  masks_.clear();
  if (!Engine::exists()) return false;
  ContentCache::shared().tick();  // lets go of what the scenes unloaded since showed
  bool covered = false;
  std::vector<Graphic*>& order = scene_.order;
  eventSystem().drawOrder(order);
  // The scene's sprites and video players, in one pass over its objects once the scenes changed.
  SceneParts& parts = scene_;
  if (parts.engine != &engine() || parts.version != treeVersion()) {
    parts.sprites.clear();
    parts.quads.clear();
    parts.lines.clear();
    parts.players.clear();
    engine().visitAll([&](GameObject& o) {
      if (!o.activeInHierarchy()) return;
      for (auto& c : o.components()) {
        if (c->destroyed()) continue;
        if (auto* s = detail::castTo<SpriteRenderer>(c.get()))
          parts.sprites.push_back(s);
        else if (auto* l = detail::castTo<LineRenderer>(c.get()))
          parts.lines.push_back(l);
        else if (auto* q = detail::castTo<plat::Renderer>(c.get()))
          parts.quads.push_back(q);
        else if (auto* v = detail::castTo<VideoPlayer>(c.get()))
          parts.players.push_back(v);
      }
    });
    parts.engine = &engine();
    parts.version = treeVersion();
  }
  const std::vector<SpriteRenderer*>& sprites = parts.sprites;
  const std::vector<plat::Renderer*>& quads = parts.quads;
  const std::vector<LineRenderer*>& lines = parts.lines;
  const std::vector<VideoPlayer*>& players = parts.players;
  if (parts.of != order || parts.ofVersion != treeVersion()) {
    // The canvas groups above each graphic, walked for again only when the draw order changed.
    parts.groups.clear();
    parts.spans.clear();
    parts.ownMask.clear();
    parts.masks.clear();
    parts.maskSpans.clear();
    parts.maskObjects.clear();
    std::unordered_map<const GameObject*, uint32_t> maskIndex;
    for (Graphic* g : order) {
      const auto begin = static_cast<uint32_t>(parts.groups.size());
      int height = 0;
      for (const GameObject* o = g->gameObject(); o; o = o->parent(), ++height)
        o->eachOf<CanvasGroup>([&](const CanvasGroup* c) {
          if (c->enabled()) parts.groups.push_back({height, c});
        });
      parts.spans.push_back({begin, static_cast<uint32_t>(parts.groups.size())});
      parts.ownMask.push_back(g->go().get<Mask>());
      const auto maskBegin = static_cast<uint32_t>(parts.masks.size());
      for (const GameObject* p = g->go().parent(); p; p = p->parent()) {
        auto* m = p->get<Mask>();
        auto* m2 = p->get<RectMask2D>();
        if (!(m && m->enabled()) && !(m2 && m2->enabled())) continue;
        auto [at, fresh] = maskIndex.try_emplace(p, static_cast<uint32_t>(parts.maskObjects.size()));
        if (fresh) parts.maskObjects.push_back(p);
        parts.masks.push_back(at->second);
      }
      std::reverse(parts.masks.begin() + maskBegin, parts.masks.end());  // highest first
      parts.maskSpans.push_back({maskBegin, static_cast<uint32_t>(parts.masks.size())});
    }
    parts.maskRects.assign(parts.maskObjects.size(), MaskClip{});
    parts.maskFrame.assign(parts.maskObjects.size(), -1);
    parts.of = order;
    parts.ofVersion = treeVersion();
  }
  drawingIndex_ = 0;
  if (!order.empty())
    if (auto* img = detail::castTo<Image>(order.front());
        img && img->sprite.empty() && shownAlphaAt(0) >= 1 && img->type == Image::Type::Simple && !rotated(img->go())) {
      Rect w = img->go().worldRect();
      PxRect bare{};
      bool hide = false;
      covered = w.x <= 0 && w.y <= 0 && w.x + w.w >= view_.screenW && w.y + w.h >= view_.screenH &&
                              !clipFor(img->go(), bare, hide) && !hide && sprites.empty() && quads.empty() &&
                lines.empty() && players.empty();
    }

  drawSprites(sprites);
  drawQuads(quads);
  drawLines(lines);

  // Video players: on their object's rect when it has one (in its place in the draw order), else
  // over the whole screen below the UI.
  std::unordered_map<const GameObject*, VideoPlayer*> videos;
  auto video = [&](VideoPlayer& v) {
    beginItem(nullptr);
    drawVideo(v);
    endItem();
  };
  for (VideoPlayer* v : players) {
    if (!v->isActiveAndEnabled() || v->frame() < 0) continue;
    if (v->go().tf().isRect)
      videos[v->gameObject()] = v;
    else
      video(*v);
  }

  // The text shown by the focused input field gets a caret; a password field's shows dots.
  focusedText_ = nullptr;
  if (GameObject* sel = eventSystem().selected())
    if (auto* f = sel->get<InputField>(); f && f->isFocused() && f->textComponent)
      focusedText_ = f->textComponent->gameObject();

  for (size_t i = 0; i < order.size(); ++i) {
    Graphic* g = order[i];
    drawingIndex_ = i;
    shownAlpha_ = shownAlphaAt(i);
    if (shownAlpha_ <= 0) continue;
    if (!beginItem(g->gameObject())) continue;
    size_t c0 = commandCount();
    caret_.on = false;
    drawGraphic(*g);
    drawEffects(*g, c0);
    if (auto* t = detail::castTo<Text>(g); t && caret_.on) drawCaret(*t, caret_.x, caret_.y, caret_.h);
    endItem();
    if (auto it = videos.empty() ? videos.end() : videos.find(g->gameObject()); it != videos.end()) {
      video(*it->second);
      videos.erase(it);
    }
  }
  drawingIndex_ = SIZE_MAX;
  for (auto& [o, v] : videos) video(*v);
  return covered;
}

// The product of the groups' alphas worked out as plat::groupAlpha does it: each object's own
// groups in order, times what is above it, up to the first object with a group that ignores its
// parents. An object without groups gives what is above it, exactly.
float Renderer::shownAlphaAt(size_t i) {
  const Graphic& g = *scene_.order[i];
  const auto [begin, end] = scene_.spans[i];
  const auto& groups = scene_.groups;
  uint32_t top = end;  // past the groups of the highest object that counts
  for (uint32_t k = begin; k < end && top == end; ++k)
    if (groups[k].second->ignoreParentGroups) {
      top = k + 1;
      while (top < end && groups[top].first == groups[k].first) ++top;
    }
  float above = 1;
  for (uint32_t k = top; k > begin;) {
    const int height = groups[k - 1].first;
    uint32_t first = k - 1;
    while (first > begin && groups[first - 1].first == height) --first;
    float own = 1;
    for (uint32_t j = first; j < k; ++j) own *= groups[j].second->alpha;
    above = own * above;
    k = first;
  }
  return g.color.a * g.tint.a * g.renderAlpha() * above;
}

void Renderer::drawSprites(const std::vector<SpriteRenderer*>& all) {
  if (all.empty()) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  std::vector<SpriteRenderer*> sprites;
  for (SpriteRenderer* s : all)
    if (s->isVisible() && s->color.a > 0) sprites.push_back(s);
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
  float k = cam->unitsPerPixel();
  if (k <= 0) return;
  for (SpriteRenderer* s : sprites) {
    beginItem(nullptr);
    const Picture* p = picture(s->sprite, s->go());
    Vec3 sc = s->go().lossyScale();
    float wUnits = (p ? p->w / kPixelsPerUnit : 1) * std::fabs(sc.x);
    float hUnits = (p ? p->h / kPixelsPerUnit : 1) * std::fabs(sc.y);
    Vec2 c = view_.toOutput(cam->worldToScreen(s->go().position()).xy());
    float w = wUnits / k * view_.scale, h = hUnits / k * view_.scale;
    SDL_Color col = sdlColor(s->color, 1);
    if (p) {
      int flip = (s->flipX != (sc.x < 0) ? SDL_FLIP_HORIZONTAL : 0) | (s->flipY != (sc.y < 0) ? SDL_FLIP_VERTICAL : 0);
      emitCopy(p->tex, col, {p->sx, p->sy, p->w, p->h}, c.x - w / 2, c.y - h / 2, w, h, -s->go().rotationZ(), flip);
    } else {
      emitFill(c.x - w / 2, c.y - h / 2, w, h, col);
    }
    endItem();
  }
}

// Quads of one unit by their object's scale, showing their material's picture moved by its texture
// offset: the picture repeats, so an offset of a quarter shows its right three quarters, then its
// left quarter.
void Renderer::drawQuads(const std::vector<plat::Renderer*>& all) {
  Camera* cam = Camera::main();
  if (all.empty() || !cam) return;
  float k = cam->unitsPerPixel();
  if (k <= 0) return;
  for (plat::Renderer* q : all) {
    if (!q->isVisible() || q->material.mainTexture.empty()) continue;
    const Picture* p = picture(q->material.mainTexture, q->go());
    Vec3 sc = q->go().lossyScale();
    float w = std::fabs(sc.x) / k * view_.scale, h = std::fabs(sc.y) / k * view_.scale;
    Vec2 c = view_.toOutput(cam->worldToScreen(q->go().position()).xy());
    float left = c.x - w / 2, top = c.y - h / 2;
    beginItem(nullptr);
    if (!p) {
      emitFill(left, top, w, h, {255, 255, 255, 255});
      endItem();
      continue;
    }
    Vec2 off = q->material.mainTextureOffset;
    float fx = off.x - std::floor(off.x), fy = off.y - std::floor(off.y);
    // Pieces along each axis: {from, to} of the quad (0..1, y up) and the picture part it shows.
    struct Span {
      float q0, q1, t0, t1;
    };
    auto spans = [](float f) {
      std::vector<Span> out{{0, 1 - f, f, 1}};
      if (f > 0) out.push_back({1 - f, 1, 0, f});
      return out;
    };
    for (const Span& sx : spans(fx))
      for (const Span& sy : spans(fy)) {
        SDL_Rect src{p->sx + static_cast<int>(std::lround(sx.t0 * p->w)),
                     p->sy + static_cast<int>(std::lround((1 - sy.t1) * p->h)), 0, 0};
        src.w = std::max(1, static_cast<int>(std::lround((sx.t1 - sx.t0) * p->w)));
        src.h = std::max(1, static_cast<int>(std::lround((sy.t1 - sy.t0) * p->h)));
        emitCopy(p->tex, {255, 255, 255, 255}, src, left + sx.q0 * w, top + (1 - sy.q1) * h, (sx.q1 - sx.q0) * w,
                 (sy.q1 - sy.q0) * h, 0, 0);
      }
    endItem();
  }
}

// Lines through their points in scene space (or their object's), as wide as their widths in scene
// units and coloured from the start colour to the end one along their length.
void Renderer::drawLines(const std::vector<LineRenderer*>& all) {
  Camera* cam = Camera::main();
  if (all.empty() || !cam) return;
  float k = cam->unitsPerPixel();
  if (k <= 0) return;
  for (LineRenderer* l : all) {
    if (!l->isVisible() || l->positionCount() < 2) continue;
    std::vector<Vec2> pts;
    for (Vec3 p : l->positions()) {
      Vec3 w = p;
      if (!l->useWorldSpace) {
        Vec2 q = l->go().localToWorld(p.xy());
        w.x = q.x, w.y = q.y;
      }
      pts.push_back(view_.toOutput(cam->worldToScreen(w).xy()));
    }
    std::vector<float> along{0};
    for (size_t i = 1; i < pts.size(); ++i) along.push_back(along.back() + Vec2::distance(pts[i - 1], pts[i]));
    float total = along.back();
    beginItem(nullptr);  // an item even while empty: one that comes and goes moves every item after it
    if (total < 0.5f) {  // a line at rest on its point shows nothing
      endItem();
      continue;
    }
    std::vector<SDL_Vertex> vs;
    std::vector<int> idx;
    auto at = [&](size_t i, Vec2 n) {
      float f = along[i] / total;
      float half = (l->startWidth + (l->endWidth - l->startWidth) * f) / k * view_.scale / 2;
      SDL_Color c = sdlColor(Color::lerp(l->startColor, l->endColor, f), 1);
      int base = static_cast<int>(vs.size());
      vs.push_back({{pts[i].x + n.x * half, pts[i].y + n.y * half}, c, {0, 0}});
      vs.push_back({{pts[i].x - n.x * half, pts[i].y - n.y * half}, c, {0, 0}});
      return base;
    };
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      Vec2 d = pts[i + 1] - pts[i];
      float len = d.length();
      if (len < 1e-3f) continue;
      Vec2 n{-d.y / len, d.x / len};
      int a = at(i, n), b = at(i + 1, n);
      for (int v : {a, a + 1, b + 1, b + 1, b, a}) idx.push_back(v);
    }
    emitGeometry(nullptr, vs.data(), static_cast<int>(vs.size()), idx.data(), static_cast<int>(idx.size()));
    endItem();
  }
}

void Renderer::drawVideo(VideoPlayer& v) {
  PxRect r = v.go().tf().isRect ? toPx(v.go().worldRect())
                                : PxRect{view_.offX, view_.offY, view_.screenW * view_.scale, view_.screenH * view_.scale};
  emitFill(r.x, r.y, r.w, r.h, {20, 20, 26, 255});
  int px = std::clamp(static_cast<int>(std::min(r.h / 6, r.w / 8)), 6, 200);
  if (const TextTex* t = textTexture("frame " + std::to_string(v.frame()), px, 0))
    emitCopy(t->tex, {220, 220, 220, 255}, {0, 0, t->w, t->h}, r.x + (r.w - t->w) / 2, r.y + (r.h - t->h) / 2,
             static_cast<float>(t->w), static_cast<float>(t->h), 0, 0);
}

void Renderer::drawGraphic(Graphic& g) {
  if (auto* t = detail::castTo<Text>(&g)) return drawText(*t);
  if (auto* img = detail::castTo<Image>(&g)) return drawImage(g, img->sprite, img, nullptr);
  if (auto* raw = detail::castTo<RawImage>(&g)) return drawImage(g, raw->texture, nullptr, &raw->uvRect);
  drawMesh(g);
}

// ------------------------------------------------------------------ images

namespace {

// Corners of a rect in output pixels: lower left, upper left, upper right, lower right.
struct Quad {
  SDL_FPoint p[4];
};

// The point where a ray from the centre of `r` at `angle` (radians, 0 to the right, counter-
// clockwise) leaves the rect (local units, y up).
Vec2 rayToEdge(const Rect& r, Vec2 c, float angle) {
  float dx = std::cos(angle), dy = std::sin(angle);
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (r.x + r.w - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.y + r.h - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Renderer::drawImage(Graphic& g, const std::string& sprite, const Image* img, const Rect* uv) {
  GameObject& o = g.go();
  // Drawn whole, unturned: the picture may be kept at the size it shows.
  const bool turned = rotated(o);
  const bool whole = !turned && (img ? img->type == Image::Type::Simple : uv->x == 0 && uv->y == 0 && uv->w == 1 && uv->h == 1);
  // The size it is drawn at whole (as piece() below works it out), for a first decode to be made
  // at that size; not known before decoding when its shape is kept.
  int shownW = 0, shownH = 0;
  if (whole && !(img && img->preserveAspect)) {
    const Rect l = localRectOf(o);
    const Vec2 a = view_.toOutput(o.localToWorld({l.x, l.y + l.h}));
    const Vec2 b = view_.toOutput(o.localToWorld({l.x + l.w, l.y}));
    shownW = static_cast<int>(std::fabs(b.x - a.x));
    shownH = static_cast<int>(std::fabs(b.y - a.y));
  }
  Picture* p = picture(sprite, o, whole, shownW, shownH);
  const Color tinted{g.color.r * g.tint.r, g.color.g * g.tint.g, g.color.b * g.tint.b, g.color.a * g.tint.a};
  float alpha = shownAlpha_ / std::max(tinted.a, 1e-6f);
  SDL_Color col = sdlColor(tinted, alpha);
  Rect local = localRectOf(o);
  if (local.w == 0 || local.h == 0) return;
  if (img && img->preserveAspect && p && p->w > 0 && p->h > 0) {
    float aspect = static_cast<float>(p->w) / p->h;
    if (local.w / local.h > aspect) {
      float w = local.h * aspect;
      local.x += (local.w - w) / 2;
      local.w = w;
    } else {
      float h = local.w / aspect;
      local.y += (local.h - h) / 2;
      local.h = h;
    }
  }
  Rect src{0, 0, 1, 1};  // texture coordinates, y up
  if (uv) src = *uv;

  // Polygons in local space with texture coordinates, as a fan from their first point.
  auto toOut = [&](Vec2 l) {
    Vec2 s = view_.toOutput(o.localToWorld(l));
    return SDL_FPoint{s.x, s.y};
  };
  auto uvOf = [&](Vec2 l) {
    float u = src.x + (l.x - local.x) / local.w * src.w;
    float v = src.y + (l.y - local.y) / local.h * src.h;
    return p ? SDL_FPoint{(p->sx + u * p->w) / p->texW, (p->sy + (1 - v) * p->h) / p->texH} : SDL_FPoint{u, 1 - v};
  };
  auto fan = [&](const std::vector<Vec2>& pts) {
    if (pts.size() < 3) return;
    std::vector<SDL_Vertex> vs;
    std::vector<int> idx;
    for (Vec2 l : pts) vs.push_back({toOut(l), col, uvOf(l)});
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
      idx.push_back(0);
      idx.push_back(static_cast<int>(i));
      idx.push_back(static_cast<int>(i + 1));
    }
    emitGeometry(p ? p->tex : nullptr, vs.data(), static_cast<int>(vs.size()), idx.data(), static_cast<int>(idx.size()));
  };
  // An axis-aligned piece: local rect `l` showing the texture part `t` (texture coords, y up).
  auto piece = [&](Rect l, Rect t) {
    if (l.w <= 0 || l.h <= 0) return;
    if (turned) {
      Rect keep = src;
      Rect keepLocal = local;
      src = t;
      local = l;
      fan({{l.x, l.y}, {l.x, l.y + l.h}, {l.x + l.w, l.y + l.h}, {l.x + l.w, l.y}});
      src = keep;
      local = keepLocal;
      return;
    }
    Vec2 a = view_.toOutput(o.localToWorld({l.x, l.y + l.h}));
    Vec2 b = view_.toOutput(o.localToWorld({l.x + l.w, l.y}));
    SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (!p) {
      emitFill(dst.x, dst.y, dst.w, dst.h, col);
      return;
    }
    int flip = (b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (b.y < a.y ? SDL_FLIP_VERTICAL : 0);
    if (whole) {
      // The size SDL draws it at (whole pixels, cut toward zero): its kept size, or it is kept so.
      const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
      if (p->shown && (w != p->texW || h != p->texH)) p = picture(sprite, o);  // decoded whole again
      if (p->shown || keepAsShown(*p, w, h)) {
        emitCopy(p->tex, col, {0, 0, p->texW, p->texH}, dst.x, dst.y, dst.w, dst.h, 0, flip);
        return;
      }
    }
    SDL_Rect s{p->sx + static_cast<int>(std::lround(t.x * p->w)), p->sy + static_cast<int>(std::lround((1 - t.y - t.h) * p->h)),
               std::max(1, static_cast<int>(std::lround(t.w * p->w))), std::max(1, static_cast<int>(std::lround(t.h * p->h)))};
    emitCopy(p->tex, col, s, dst.x, dst.y, dst.w, dst.h, 0, flip);
  };

  Image::Type type = img ? img->type : Image::Type::Simple;
  if (type == Image::Type::Filled) {
    float f = clamp01(img->fillAmount);
    if (f <= 0) return;
    if (img->fillMethod == Image::FillMethod::Horizontal || img->fillMethod == Image::FillMethod::Vertical) {
      bool h = img->fillMethod == Image::FillMethod::Horizontal;
      Rect l = local, t = src;
      if (h) {
        l.w *= f, t.w *= f;
        if (img->fillOrigin == 1) l.x += local.w - l.w, t.x += src.w - t.w;
      } else {
        l.h *= f, t.h *= f;
        if (img->fillOrigin == 1) l.y += local.h - l.h, t.y += src.h - t.h;
      }
      piece(l, t);
      return;
    }
    // Radial: a fan from the centre (360), the middle of an edge (180) or a corner (90).
    constexpr float kPi = 3.14159265f;
    Vec2 c{local.x + local.w / 2, local.y + local.h / 2};
    float sweep = 2 * kPi, start = -kPi / 2;
    int orig = img->fillOrigin;
    if (img->fillMethod == Image::FillMethod::Radial360) {
      const float starts[] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
      start = starts[std::clamp(orig, 0, 3)];
    } else if (img->fillMethod == Image::FillMethod::Radial180) {
      sweep = kPi;
      const Vec2 centres[] = {{c.x, local.y}, {local.x, c.y}, {c.x, local.y + local.h}, {local.x + local.w, c.y}};
      const float starts[] = {kPi, kPi / 2, 0, -kPi / 2};  // bottom, left, top, right edge
      c = centres[std::clamp(orig, 0, 3)];
      start = starts[std::clamp(orig, 0, 3)];
      if (!img->fillClockwise) start += kPi;
    } else {
      sweep = kPi / 2;
      const Vec2 corners[] = {{local.x, local.y}, {local.x, local.y + local.h}, {local.x + local.w, local.y + local.h},
                              {local.x + local.w, local.y}};
      const float starts[] = {kPi / 2, 0, -kPi / 2, kPi};
      c = corners[std::clamp(orig, 0, 3)];
      start = starts[std::clamp(orig, 0, 3)];
      if (!img->fillClockwise) start -= kPi / 2;
    }
    float dir = img->fillClockwise ? -1 : 1;
    int steps = std::max(2, static_cast<int>(64 * f * sweep / (2 * kPi)));
    std::vector<Vec2> pts{c};
    for (int i = 0; i <= steps; ++i) pts.push_back(rayToEdge(local, c, start + dir * sweep * f * i / steps));
    fan(pts);
    return;
  }
  if (type == Image::Type::Sliced && p && img) {
    const plat::Picture* entry = assets().picture(sprite);
    std::array<int, 4> b = entry ? entry->border : std::array<int, 4>{};  // left, bottom, right, top
    if (b[0] + b[1] + b[2] + b[3] > 0) {
      float k = 1 / std::max(img->pixelsPerUnitMultiplier, 0.01f);
      float L = b[0] * k, B = b[1] * k, R = b[2] * k, T = b[3] * k;
      float sx = std::min(1.0f, local.w / std::max(L + R, 1e-3f)), sy = std::min(1.0f, local.h / std::max(B + T, 1e-3f));
      L *= sx, R *= sx, B *= sy, T *= sy;
      float xs[] = {local.x, local.x + L, local.x + local.w - R, local.x + local.w};
      float ys[] = {local.y, local.y + B, local.y + local.h - T, local.y + local.h};
      float us[] = {0, b[0] / static_cast<float>(p->w), 1 - b[2] / static_cast<float>(p->w), 1};
      float vs[] = {0, b[1] / static_cast<float>(p->h), 1 - b[3] / static_cast<float>(p->h), 1};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          if (i == 1 && j == 1 && !img->fillCenter) continue;
          Rect l{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
          if (l.w <= 0 || l.h <= 0) continue;
          if (software_ && !turned) {
            // Unturned, in software: each piece a copy of its own part of the picture (a scaled
            // copy samples only inside its part), not two triangles, which SDL fills a pixel at a
            // time with a division for each.
            const int x0 = static_cast<int>(std::lround(us[i] * p->w)), x1 = static_cast<int>(std::lround(us[i + 1] * p->w));
            const int y0 = static_cast<int>(std::lround((1 - vs[j + 1]) * p->h));
            const int y1 = static_cast<int>(std::lround((1 - vs[j]) * p->h));
            if (x1 <= x0 || y1 <= y0) continue;
            const Vec2 a = view_.toOutput(o.localToWorld({l.x, l.y + l.h}));
            const Vec2 z = view_.toOutput(o.localToWorld({l.x + l.w, l.y}));
            int flip = (z.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (z.y < a.y ? SDL_FLIP_VERTICAL : 0);
            emitCopy(p->tex, col, {p->sx + x0, p->sy + y0, x1 - x0, y1 - y0}, std::min(a.x, z.x), std::min(a.y, z.y),
                     std::fabs(z.x - a.x), std::fabs(z.y - a.y), 0, flip);
            continue;
          }
          // Each piece samples its own part of the picture only: its texture coordinates stop half
          // a pixel inside the part, where a smoothing renderer would otherwise blend in the
          // neighbouring part (a seam, wide once stretched).
          float u0 = us[i] + 0.5f / p->w, u1 = us[i + 1] - 0.5f / p->w;
          float v0 = vs[j] + 0.5f / p->h, v1 = vs[j + 1] - 0.5f / p->h;
          if (u1 < u0) u0 = u1 = (us[i] + us[i + 1]) / 2;
          if (v1 < v0) v0 = v1 = (vs[j] + vs[j + 1]) / 2;
          auto tex = [&](float u, float v) {
            return SDL_FPoint{(p->sx + u * p->w) / p->texW, (p->sy + (1 - v) * p->h) / p->texH};
          };
          const SDL_Vertex quad[4] = {{toOut({l.x, l.y}), col, tex(u0, v0)},
                                      {toOut({l.x, l.y + l.h}), col, tex(u0, v1)},
                                      {toOut({l.x + l.w, l.y + l.h}), col, tex(u1, v1)},
                                      {toOut({l.x + l.w, l.y}), col, tex(u1, v0)}};
          const int idx[6] = {0, 1, 2, 2, 3, 0};
          emitGeometry(p->tex, quad, 4, idx, 6);
        }
      return;
    }
  }
  piece(local, src);
}

// ------------------------------------------------------------------ texts

void Renderer::drawText(Text& t) {
  GameObject& o = t.go();
  bool caret = focusedText_ == &o && static_cast<int64_t>(engine().time() * 2) % 2 == 0;
  // A password field's text shows dots.
  bool password = false;
  if (GameObject* p = o.parent())
    if (auto* f = p->get<InputField>(); f && f->contentType == ContentType::Password && f->textComponent.get() == &t)
      password = true;
  TextMemo& m = textMemos_[&t];
  m.used = frame_;
  if (m.life != t.life().get() || m.gone != textsGone_ || m.text != t.text || m.rich != t.supportRichText ||
      m.password != password) {
    std::string s = t.supportRichText ? t.plainText() : t.text;
    if (password) {
      std::string dots;
      for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) dots += "\u2022";
      s = dots;
    }
    m = TextMemo{};
    m.life = t.life().get();
    m.gone = textsGone_;
    m.text = t.text;
    m.rich = t.supportRichText;
    m.password = password;
    m.shown = std::move(s);
    m.used = frame_;
  }
  const std::string& s = m.shown;
  if (s.empty() && !caret) return;
  PxRect r = toPx(o.worldRect());
  if (r.w <= 0 || r.h <= 0) return;
  const float scale = view_.scale * std::fabs(o.lossyScale().y);
  const std::array<long, 12> set = layoutSettings(t, r.w, r.h, scale);
  if (!m.laid || m.set != set) {
    m.laid = &laid(t, s, set, r.w, r.h, scale);
    m.set = set;
    const TextLayout& l = m.laid->layout;
    m.px = l.px;
    m.x = l.x, m.y = l.y, m.width = l.width, m.firstBaseline = l.firstBaseline, m.lineStep = l.lineStep;
    m.shrunkForWord = l.shrunkForWord;
    m.style = -1;
  }
  m.laidUsed = frame_;
  if (m.px < 2) return;
  if (m.shrunkForWord)
    logOnce("long word " + o.path() + "|" + s,
            "front: a word of \"" + s + "\" is wider than " + o.path() + "; the text is set smaller to fit");
  int style = (t.fontStyle == FontStyle::Bold || t.fontStyle == FontStyle::BoldAndItalic ? 1 : 0) |
              (t.fontStyle == FontStyle::Italic || t.fontStyle == FontStyle::BoldAndItalic ? 2 : 0);
  if (m.style != style) {
    const TextLayout& l = m.laid->layout;
    m.style = style;
    m.lines.clear();
    for (size_t i = 0; i < l.lines.size(); ++i) {
      TextTex& e = textEntry(l.lines[i], l.px, style);
      m.lines.push_back({&e, e.tex, e.w, e.h, l.widths[i]});
    }
    m.ascent = l.lines.empty() ? 0 : fonts_->ascent(l.px, style & 1);
  }
  m.linesUsed = frame_;
  float ax = anchorFraction(t.alignment).x;
  // What may not leave the box: its width when the text wraps, its height when it truncates.
  const bool keepX = t.horizontalOverflow == HorizontalWrapMode::Wrap;
  const bool keepY = t.verticalOverflow == VerticalWrapMode::Truncate;
  const float bx0 = keepX ? r.x : -1e9f, bx1 = keepX ? r.x + r.w : 1e9f;
  const float by0 = keepY ? r.y : -1e9f, by1 = keepY ? r.y + r.h : 1e9f;
  SDL_Color col = sdlColor(t.color, shownAlpha_ / std::max(t.color.a, 1e-6f));
  float endX = r.x + m.x + m.width * ax, endY = r.y + m.y + m.firstBaseline;
  for (size_t i = 0; i < m.lines.size(); ++i) {
    const TextMemo::Line& line = m.lines[i];
    // Whole pixels: letters drawn at a fraction of a pixel lose or double a column.
    float x = std::round(r.x + m.x + (m.width - line.width) * ax);
    float baseline = r.y + m.y + m.firstBaseline + static_cast<float>(i) * m.lineStep;
    float y = std::round(baseline - m.ascent);
    endX = x + line.width;
    endY = baseline;
    if (!line.tex) continue;
    const TextMemo::Line* tex = &line;
    // Cut to the box where the text's settings keep it inside.
    float x0 = std::max(x, bx0), y0 = std::max(y, by0);
    float x1 = std::min(x + static_cast<float>(tex->w), bx1), y1 = std::min(y + static_cast<float>(tex->h), by1);
    if (x1 <= x0 || y1 <= y0) continue;
    SDL_Rect src{static_cast<int>(x0 - x), static_cast<int>(y0 - y), 0, 0};
    src.w = std::max(1, static_cast<int>(x1 - x0));
    src.h = std::max(1, static_cast<int>(y1 - y0));
    emitCopy(tex->tex, col, src, x0, y0, static_cast<float>(src.w), static_cast<float>(src.h), 0, 0);
  }
  // From above the capitals to below the descenders of the last line.
  if (caret) caret_ = {true, endX, endY - static_cast<float>(m.px) * 0.95f, static_cast<float>(m.px) * 1.25f};
}

void Renderer::drawCaret(Text& t, float x, float y, float h) {
  SDL_Color k = sdlColor(t.color, shownAlpha_ / std::max(t.color.a, 1e-6f));
  emitFill(x + 1, y + h * 0.1f, std::max(1.0f, 2 * view_.scale), h * 0.8f, k);
}

// ------------------------------------------------------------------ other graphics

void Renderer::drawMesh(Graphic& g) {
  const VertexHelper& m = g.mesh();
  if (m.indices().empty()) return;
  GameObject& o = g.go();
  const Picture* p = picture(g.mainTexture(), o);
  float extra = shownAlpha_ / std::max(g.color.a, 1e-6f);
  std::vector<SDL_Vertex> vs;
  vs.reserve(m.vertices().size());
  for (const UIVertex& v : m.vertices()) {
    Vec2 s = view_.toOutput(o.localToWorld({v.position.x, v.position.y}));
    SDL_Color c{v.color.r, v.color.g, v.color.b, static_cast<Uint8>(std::lround(v.color.a * clamp01(extra)))};
    SDL_FPoint uv{v.uv0.x, 1 - v.uv0.y};
    if (p) uv = {(p->sx + v.uv0.x * p->w) / p->texW, (p->sy + (1 - v.uv0.y) * p->h) / p->texH};
    vs.push_back({{s.x, s.y}, c, uv});
  }
  emitGeometry(p ? p->tex : nullptr, vs.data(), static_cast<int>(vs.size()), m.indices().data(),
               static_cast<int>(m.indices().size()));
}

}  // namespace plat::front
