#pragma once
// Text set in a typeface with SDL2_ttf: the faces the renderer draws with, and the widths and line
// distances that plat::layoutText breaks and fits lines with, so that what a check reads is what
// the window shows.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/ui/text_layout.h"

typedef struct _TTF_Font TTF_Font;

namespace plat::front {

class FontMetrics : public TextMetrics {
 public:
  // The regular and the bold face's files (the bold one may be missing: the regular one stands in).
  FontMetrics(std::string regular, std::string bold);
  ~FontMetrics() override;
  FontMetrics(const FontMetrics&) = delete;
  FontMetrics& operator=(const FontMetrics&) = delete;

  // The face set at `px` pixels in the style asked; null (and one log line) without a font file.
  TTF_Font* face(int px, bool bold, bool italic) const;
  float width(std::string_view s, int px, bool bold, bool italic) const override;
  float lineHeight(int px, bool bold) const override;
  Ink ink(std::string_view s, int px, bool bold) const override;
  // From the top of a line set by SDL2_ttf to its baseline.
  float ascent(int px, bool bold) const;

 private:
  std::string regular_, bold_;
  // One face per weight, with the size and style it is set to now (setting a size again costs
  // as much as laying out a short line).
  struct Face {
    TTF_Font* font = nullptr;
    int px = 0, style = -1;
  };
  mutable std::map<bool, Face> faces_;
  mutable std::map<std::pair<int, bool>, float> ascents_;  // by size and weight
  mutable bool missing_ = false;
};

// Tells code that judges the screen without drawing it what the front end draws: the app's
// typeface's own metrics in place of the estimates for every text layout of the process
// (plat::setTextMetrics), and the colours of the pictures of the asset folder
// (plat::setPictureColours). False, and the estimates stay, when the typeface cannot be opened.
bool useDrawnLooks();

}  // namespace plat::front
