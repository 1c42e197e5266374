/*
 * Measures text with the opened typeface and samples the colours of pictures, for code that judges
 * a screen without drawing it. The measuring methods go through face(), which opens a font on
 * first use, keeps it and sets the size and style asked; when it gives null they fall back to
 * estimates. One font object per weight is shared, so a returned pointer keeps its size and style
 * only until the next face() call for that weight. useDrawnLooks() installs both the metrics and
 * the picture colours.
 */
#include "platform/front/font_metrics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "platform/front/front.h"
#include "platform/ui/looks.h"

namespace plat::front {

FontMetrics::FontMetrics(std::string regular, std::string bold) : regular_(std::move(regular)), bold_(std::move(bold)) {
  // Fonts are opened later, on demand in face(), so this has to come first.
  initFonts();
}

FontMetrics::~FontMetrics() {
  for (auto& [k, f] : faces_)
    if (f.font) TTF_CloseFont(f.font);
}

// One face per weight, set to the size asked (sizes change every frame while a text scales).
TTF_Font* FontMetrics::face(int px, bool bold, bool italic) const {
  if (px < 1) return nullptr;
  auto it = faces_.find(bold);
  if (it == faces_.end()) {
    Face made;
    if (!missing_) {
      made.font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), px);
      if (!made.font && bold) made.font = TTF_OpenFont(regular_.c_str(), px);
      if (!made.font) {
        // The empty face is stored below as well, so a failed open is neither tried again nor
        // logged for each text.
        missing_ = true;
        logOnce("font " + regular_, "front: no font " + regular_ + "; texts are not drawn");
      }
      made.px = px;
    }
    it = faces_.emplace(bold, made).first;
  }
  Face& f = it->second;
  if (!f.font) return nullptr;
  if (f.px != px) TTF_SetFontSize(f.font, px);
  f.px = px;
  // Style starts at -1, which matches no real style, so a new face has its style set on first use.
  const int style = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
  if (f.style != style) TTF_SetFontStyle(f.font, style);
  f.style = style;
  return f.font;
}

float FontMetrics::width(std::string_view s, int px, bool bold, bool italic) const {
  TTF_Font* f = face(px, bold, italic);
  if (!f) return TextMetrics::width(s, px, bold, italic);
  if (s.empty()) return 0;
  int w = 0, h = 0;
  // The copy gives SDL2_ttf the terminating zero that a string_view may lack.
  if (TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h) != 0) return TextMetrics::width(s, px, bold, italic);
  return static_cast<float>(w);
}

float FontMetrics::lineHeight(int px, bool bold) const {
  TTF_Font* f = face(px, bold, false);
  if (!f) return TextMetrics::lineHeight(px, bold);
  return static_cast<float>(TTF_FontLineSkip(f));
}

namespace {

// A picture's colours in a coarse grid (premultiplied averages of its pixels), enough to tell what
// lies behind a text without keeping whole pictures.
constexpr int kCells = 16;
struct Grid {
  bool known = false;
  std::array<Color, kCells * kCells> cells{};
};

// Each path is loaded once; the returned reference stays valid because a std::map does not move
// its entries when others are added.
const Grid& gridOf(const std::string& name) {
  static std::map<std::string, Grid> grids;  // by file
  const std::string path = assetPath(name, ".png");
  auto it = grids.find(path);
  if (it != grids.end()) return it->second;
  // Entered before loading, so a picture that cannot be read is remembered as not known and not
  // tried again.
  Grid& g = grids[path];
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return g;
  // RGBA32 puts the bytes in memory as red, green, blue, alpha on any machine, which the indexing
  // below relies on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s || s->w <= 0 || s->h <= 0) {
    if (s) SDL_FreeSurface(s);
    return g;
  }
  std::array<double, kCells * kCells * 5> sum{};  // r, g, b (times alpha), alpha, count
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    // Picture rows run downwards, cells upwards: in a picture 64 high, row 0 falls in cell row 15
    // and row 63 in cell row 0.
    int cy = kCells - 1 - y * kCells / s->h;  // y up
    for (int x = 0; x < s->w; ++x) {
      const Uint8* px = row + x * 4;
      size_t c = static_cast<size_t>(cy * kCells + x * kCells / s->w) * 5;
      double a = px[3] / 255.0;
      sum[c] += px[0] / 255.0 * a, sum[c + 1] += px[1] / 255.0 * a, sum[c + 2] += px[2] / 255.0 * a;
      sum[c + 3] += a, sum[c + 4] += 1;
    }
  }
  SDL_FreeSurface(s);
  for (size_t c = 0; c < g.cells.size(); ++c) {
    const double* v = &sum[c * 5];
    if (v[4] == 0) continue;
    double a = v[3];
    // Colour is divided by the summed alpha, so clear pixels do not darken it, and alpha by the
    // pixel count: one opaque red pixel among three clear ones gives full red at alpha 0.25.
    g.cells[c] = a > 0 ? Color{static_cast<float>(v[0] / a), static_cast<float>(v[1] / a), static_cast<float>(v[2] / a),
                               static_cast<float>(a / v[4])}
                       : Color{0, 0, 0, 0};
  }
  g.known = true;
  return g;
}

}  // namespace

TextMetrics::Ink FontMetrics::ink(std::string_view s, int px, bool bold) const {
  TTF_Font* f = face(px, bold, false);
  if (!f) return TextMetrics::ink(s, px, bold);
  Ink k;
  for (size_t i = 0; i < s.size();) {
    // One UTF-8 character.
    auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask keeps the lead byte's payload bits, and each following byte adds six: C3 A9 gives
    // 3, then (3 << 6) | 0x29 = 0xE9.
    Uint32 cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int j = 1; j < n && i + static_cast<size_t>(j) < s.size(); ++j) cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
    i += static_cast<size_t>(n);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (cp == ' ' || TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0 || maxy <= miny) continue;
    k.up = std::max(k.up, static_cast<float>(maxy));
    // miny is negative below the baseline, so a glyph reaching 4 pixels under it gives 4.
    k.down = std::max(k.down, static_cast<float>(-miny));
  }
  return k;
}

float FontMetrics::ascent(int px, bool bold) const {
  // Kept per size and weight, so a repeated question does not resize the shared face; the estimate
  // used without a font is kept too.
  auto [it, fresh] = ascents_.try_emplace({px, bold}, 0.0f);
  if (fresh) {
    TTF_Font* f = face(px, bold, false);
    it->second = f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(px) * 0.9f;
  }
  return it->second;
}

bool useDrawnLooks() {
  setPictureColours([](const std::string& name, Vec2 uv) -> std::optional<Color> {
    const Grid& g = gridOf(name);
    if (!g.known) return std::nullopt;
    // The clamp takes in the far edge: uv 1.0 gives 16, which becomes cell 15.
    int x = std::clamp(static_cast<int>(uv.x * kCells), 0, kCells - 1);
    int y = std::clamp(static_cast<int>(uv.y * kCells), 0, kCells - 1);
    return g.cells[static_cast<size_t>(y * kCells + x)];
  });
  auto m = std::make_shared<FontMetrics>(defaultFont(false), defaultFont(true));
  // Only tests that the regular face opens; the size does not matter, as later calls set their
  // own. The picture colours installed above stay in force even when this fails.
  if (!m->face(20, false, false)) return false;
  setTextMetrics(std::move(m));
  return true;
}

}  // namespace plat::front
