#pragma once
// The asset manifest: what comes with the app, with the facts code needs without the files
// themselves (clip lengths in seconds, picture sizes in pixels).
//   {"clips": {"Sons/clique": {"length": 0.25}}, "pictures": {"ui/fundo": {"width": 64, "height": 64}}}
// A picture drawn as nine slices may give its borders in pixels: "border": [left, bottom, right, top].
// The files themselves, where the app has them, are assets/<name>.png and assets/<name>.wav.
// Other top-level members (such as "templates") are allowed and not read here.
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

class Assets {
 public:
  // Both add to what is known (an entry given again replaces the old one). A text that is not a
  // valid manifest changes nothing, logs one line and gives false.
  bool load(const std::string& path);
  bool loadJson(std::string_view text);
  void addClip(const std::string& name, double seconds) { clips_[name] = seconds; }
  void addPicture(const std::string& name, int w, int h) { pictures_[name] = {w, h}; }
  // Missing entries give nothing and log one line per name.
  std::optional<double> clipLength(const std::string& name) const;
  std::optional<std::pair<int, int>> pictureSize(const std::string& name) const;
  // Left, bottom, right, top; zeros when the picture has none (nothing is logged).
  std::array<int, 4> pictureBorder(const std::string& name) const;
  void clear();

 private:
  void missing(const char* kind, const std::string& name) const;
  std::map<std::string, double> clips_;
  std::map<std::string, std::pair<int, int>> pictures_;
  std::map<std::string, std::array<int, 4>> borders_;
  mutable std::set<std::string> reported_;
};

// The app's manifest, ZELTO_SOURCE_DIR "/assets/manifest.json", loaded on first use.
Assets& assets();

}  // namespace plat
