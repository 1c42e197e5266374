/*
 * Turns a JSON manifest into two tables keyed by name, clip lengths and picture descriptions, and
 * answers lookups from them. Loading checks the whole document in local tables first and merges
 * them into the members at the end. A lookup that misses returns an empty result and logs once per
 * kind and name, remembered in `reported_`. `assets()` hands out one shared instance that reads
 * its manifest on first use; the reset hook empties it, so the next call reads the file again.
 */
#include "platform/store/assets.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace plat {

bool Assets::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log("assets: cannot read the manifest " + path);
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return loadJson(ss.str());
}

bool Assets::loadJson(std::string_view text) {
  using nlohmann::json;
  // With exceptions off, a syntax error comes back as a discarded value, which the next line has
  // to test.
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    log("assets: the manifest is not a JSON object");
    return false;
  }
  // Staging tables: a bad entry returns before the merge, so a rejected manifest leaves the
  // members as they were.
  std::map<std::string, double> clips;
  std::map<std::string, Picture> pictures;
  auto bad = [](const std::string& what) {
    log("assets: bad manifest entry " + what);
    return false;
  };
  // Null means the section is absent, which is allowed; otherwise the pointer refers into `doc`.
  auto section = [&](const char* key) -> const json* {
    auto it = doc.find(key);
    return it == doc.end() ? nullptr : &*it;
  };
  if (const json* c = section("clips")) {
    if (!c->is_object()) return bad("\"clips\"");
    for (const auto& [name, e] : c->items()) {
      // The order matters: `e` is const, so `e["length"]` may only be read once `contains` has
      // passed. A length of 0 is accepted.
      if (!e.is_object() || !e.contains("length") || !e["length"].is_number() ||
          e["length"].get<double>() < 0)
        return bad("clip \"" + name + "\"");
      clips[name] = e["length"].get<double>();
    }
  }
  if (const json* p = section("pictures")) {
    if (!p->is_object()) return bad("\"pictures\"");
    for (const auto& [name, e] : p->items()) {
      // Passing this also proves that `e` is an object, which the lookups below rely on. The cap
      // of 1 << 20 lets the values fit an int.
      auto dim = [&](const char* k) {
        return e.is_object() && e.contains(k) && e[k].is_number_integer() && e[k].get<int64_t>() > 0 &&
               e[k].get<int64_t>() <= 1 << 20;
      };
      if (!dim("width") || !dim("height")) return bad("picture \"" + name + "\"");
      Picture pic = Picture::sized(e["width"].get<int>(), e["height"].get<int>());
      // An array of `n` integers within [lo, 1 << 20].
      auto ints = [](const json& a, size_t n, int lo, std::vector<int>& out) {
        if (!a.is_array() || a.size() != n) return false;
        out.clear();
        for (const json& v : a) {
          if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > 1 << 20) return false;
          out.push_back(v.get<int>());
        }
        return true;
      };
      std::vector<int> v;
      if (e.contains("texture")) {
        if (!ints(e["texture"], 2, 1, v)) return bad("picture \"" + name + "\" texture");
        pic.textureWidth = v[0];
        pic.textureHeight = v[1];
      }
      if (e.contains("rect")) {
        if (!ints(e["rect"], 4, 0, v)) return bad("picture \"" + name + "\" rect");
        pic.rect = {v[0], v[1], v[2], v[3]};
      }
      // Without a texture size the texture ends where the rect ends: rect 10, 20, 30, 40 gives 40
      // x 60.
      if (!e.contains("texture")) {
        pic.textureWidth = pic.rect.x + pic.rect.w;
        pic.textureHeight = pic.rect.y + pic.rect.h;
      }
      // Each term is at most 1 << 20, so the sums cannot overflow. A 64 x 64 picture with a 32 x
      // 32 texture and no rect fails here, as its rect defaults to the full 64 x 64.
      if (pic.rect.x + pic.rect.w > pic.textureWidth || pic.rect.y + pic.rect.h > pic.textureHeight)
        return bad("picture \"" + name + "\": rect outside its texture");
      if (e.contains("border")) {
        if (!ints(e["border"], 4, 0, v)) return bad("picture \"" + name + "\" border");
        pic.border = {v[0], v[1], v[2], v[3]};
      }
      if (e.contains("readable")) {
        if (!e["readable"].is_boolean()) return bad("picture \"" + name + "\" readable");
        pic.readable = e["readable"].get<bool>();
      }
      if (e.contains("clear")) {
        if (!e["clear"].is_array()) return bad("picture \"" + name + "\" clear");
        for (const json& r : e["clear"]) {
          if (!ints(r, 4, 0, v)) return bad("picture \"" + name + "\" clear");
          pic.clear.push_back({v[0], v[1], v[2], v[3]});
        }
      }
      pictures[name] = std::move(pic);
    }
  }
  // Entries with the same name are replaced and others stay, so a second manifest adds to the
  // first.
  for (auto& [n, v] : clips) clips_[n] = v;
  for (auto& [n, v] : pictures) pictures_[n] = std::move(v);
  return true;
}

void Assets::missing(const char* kind, const std::string& name) const {
  // The kind is part of the key, so a clip and a picture sharing a name are reported separately.
  if (reported_.insert(std::string(kind) + '\n' + name).second)
    log("assets: no " + std::string(kind) + " \"" + name + "\" in the manifest");
}

std::optional<double> Assets::clipLength(const std::string& name) const {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  missing("clip", name);
  return std::nullopt;
}

Picture Picture::sized(int w, int h) {
  Picture p;
  p.width = w;
  p.height = h;
  p.textureWidth = w;
  p.textureHeight = h;
  p.rect = {0, 0, w, h};
  return p;
}

std::optional<std::pair<int, int>> Assets::pictureSize(const std::string& name) const {
  if (const Picture* p = picture(name)) return std::make_pair(p->width, p->height);
  return std::nullopt;
}

// The pointer refers into `pictures_`, so it must not be kept across `clear()`.
const Picture* Assets::picture(const std::string& name) const {
  if (auto it = pictures_.find(name); it != pictures_.end()) return &it->second;
  missing("picture", name);
  return nullptr;
}

// `x` and `y` are texture pixels, not positions within the picture's rect. Unknown, unreadable and
// out-of-range requests give no value, while 0 means the pixel lies in a clear rect.
std::optional<uint8_t> Assets::pixelAlpha(const std::string& name, int x, int y) const {
  const Picture* p = picture(name);
  if (!p) return std::nullopt;
  if (!p->readable) {
    if (reported_.insert("unreadable\n" + name).second) log("assets: the picture \"" + name + "\" is not readable");
    return std::nullopt;
  }
  if (x < 0 || y < 0 || x >= p->textureWidth || y >= p->textureHeight) return std::nullopt;
  for (const PixelRect& r : p->clear)
    if (r.contains(x, y)) return uint8_t{0};
  return uint8_t{255};
}

void Assets::clear() {
  clips_.clear();
  pictures_.clear();
  reported_.clear();
}

namespace {
struct AppAssets {
  Assets assets;
  bool loaded = false;
};
AppAssets& appAssets() {
  static AppAssets a;
  return a;
}
// Back to the manifest as shipped: entries that tests added go, and missing names report again.
const bool registered = Statics::add([] {
  appAssets().assets.clear();
  appAssets().loaded = false;
});
}  // namespace

Assets& assets() {
  auto& a = appAssets();
  if (!a.loaded) {
    // Set before loading, so it records the attempt: a manifest that fails is not read again on
    // every call, only after a reset.
    a.loaded = true;
    a.assets.load(ZELTO_SOURCE_DIR "/assets/manifest.json");
  }
  return a.assets;
}

}  // namespace plat
