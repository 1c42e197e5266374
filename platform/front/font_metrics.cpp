#include "platform/front/font_metrics.h"

#include <SDL_ttf.h>

#include <memory>

#include "platform/front/front.h"

namespace plat::front {

FontMetrics::FontMetrics(std::string regular, std::string bold) : regular_(std::move(regular)), bold_(std::move(bold)) {
  initFonts();
}

FontMetrics::~FontMetrics() {
  for (auto& [k, f] : faces_)
    if (f) TTF_CloseFont(f);
}

// One face per weight, set to the size asked (sizes change every frame while a text scales).
TTF_Font* FontMetrics::face(int px, bool bold, bool italic) const {
  if (px < 1) return nullptr;
  auto it = faces_.find(bold);
  TTF_Font* f = nullptr;
  if (it != faces_.end()) {
    f = it->second;
  } else {
    if (!missing_) {
      f = TTF_OpenFont((bold ? bold_ : regular_).c_str(), px);
      if (!f && bold) f = TTF_OpenFont(regular_.c_str(), px);
      if (!f) {
        missing_ = true;
        logOnce("font " + regular_, "front: no font " + regular_ + "; texts are not drawn");
      }
    }
    faces_[bold] = f;
  }
  if (!f) return nullptr;
  TTF_SetFontSize(f, px);
  int style = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
  if (TTF_GetFontStyle(f) != style) TTF_SetFontStyle(f, style);
  return f;
}

float FontMetrics::width(std::string_view s, int px, bool bold, bool italic) const {
  TTF_Font* f = face(px, bold, italic);
  if (!f) return TextMetrics::width(s, px, bold, italic);
  if (s.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h) != 0) return TextMetrics::width(s, px, bold, italic);
  return static_cast<float>(w);
}

float FontMetrics::lineHeight(int px, bool bold) const {
  TTF_Font* f = face(px, bold, false);
  if (!f) return TextMetrics::lineHeight(px, bold);
  return static_cast<float>(TTF_FontLineSkip(f));
}

bool useFontMetrics() {
  auto m = std::make_shared<FontMetrics>(defaultFont(false), defaultFont(true));
  if (!m->face(20, false, false)) return false;
  setTextMetrics(std::move(m));
  return true;
}

}  // namespace plat::front
