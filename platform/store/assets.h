#pragma once
// The asset manifest: what comes with the app, with the facts code needs without the files
// themselves (clip lengths in seconds, picture sizes in pixels).
//   {"clips": {"Sons/clique": {"length": 0.25}}, "pictures": {"ui/fundo": {"width": 64, "height": 64}}}
// Other top-level members (such as "templates") are allowed and not read here.
//
// A picture may also say where it lies in its texture and what its pixels' alpha is (all in texture
// pixels, origin at the lower left corner, x to the right, y up):
//   "ui/botao": {"width": 60, "height": 40,
//                "texture": [128, 64],          texture size (default: just holds the rect)
//                "rect": [10, 8, 60, 40],       the picture's rectangle in it (default: [0, 0, w, h])
//                "border": [20, 6, 20, 6],      nine-slice borders left, bottom, right, top (default 0)
//                "readable": true,              its pixels can be read (default false)
//                "clear": [[10, 8, 5, 5]]}      rectangles of alpha 0; every other pixel is opaque
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool operator==(const PixelRect&) const = default;
};

struct Picture {
  int width = 0, height = 0;
  int textureWidth = 0, textureHeight = 0;
  PixelRect rect;                    // inside the texture
  std::array<int, 4> border{};       // left, bottom, right, top
  bool readable = false;
  std::vector<PixelRect> clear;      // texture areas of alpha 0

  // A picture that fills a texture of its own size.
  static Picture sized(int w, int h);
};

class Assets {
 public:
  // Both add to what is known (an entry given again replaces the old one). A text that is not a
  // valid manifest changes nothing, logs one line and gives false.
  bool load(const std::string& path);
  bool loadJson(std::string_view text);
  void addClip(const std::string& name, double seconds) { clips_[name] = seconds; }
  void addPicture(const std::string& name, int w, int h) { pictures_[name] = Picture::sized(w, h); }
  void addPicture(const std::string& name, Picture p) { pictures_[name] = std::move(p); }
  // Missing entries give nothing and log one line per name.
  std::optional<double> clipLength(const std::string& name) const;
  std::optional<std::pair<int, int>> pictureSize(const std::string& name) const;
  const Picture* picture(const std::string& name) const;
  // Whether the manifest lists the picture (asked quietly: nothing is logged).
  bool hasPicture(const std::string& name) const { return pictures_.count(name) > 0; }
  // The alpha (0..255) of texture pixel (x, y) of the picture's texture. Empty, with one log line
  // per name, when the picture is unknown or not readable; empty too for a pixel outside the texture.
  std::optional<uint8_t> pixelAlpha(const std::string& name, int x, int y) const;
  void clear();

 private:
  void missing(const char* kind, const std::string& name) const;
  std::map<std::string, double> clips_;
  std::map<std::string, Picture> pictures_;
  mutable std::set<std::string> reported_;
};

// The app's manifest, ZELTO_SOURCE_DIR "/assets/manifest.json", loaded on first use.
Assets& assets();

}  // namespace plat
