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
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    log("assets: the manifest is not a JSON object");
    return false;
  }
  std::map<std::string, double> clips;
  std::map<std::string, std::pair<int, int>> pictures;
  std::map<std::string, std::array<int, 4>> borders;
  auto bad = [](const std::string& what) {
    log("assets: bad manifest entry " + what);
    return false;
  };
  auto section = [&](const char* key) -> const json* {
    auto it = doc.find(key);
    return it == doc.end() ? nullptr : &*it;
  };
  if (const json* c = section("clips")) {
    if (!c->is_object()) return bad("\"clips\"");
    for (const auto& [name, e] : c->items()) {
      if (!e.is_object() || !e.contains("length") || !e["length"].is_number() ||
          e["length"].get<double>() < 0)
        return bad("clip \"" + name + "\"");
      clips[name] = e["length"].get<double>();
    }
  }
  if (const json* p = section("pictures")) {
    if (!p->is_object()) return bad("\"pictures\"");
    for (const auto& [name, e] : p->items()) {
      auto dim = [&](const char* k) {
        return e.is_object() && e.contains(k) && e[k].is_number_integer() && e[k].get<int64_t>() > 0 &&
               e[k].get<int64_t>() <= 1 << 20;
      };
      if (!dim("width") || !dim("height")) return bad("picture \"" + name + "\"");
      pictures[name] = {e["width"].get<int>(), e["height"].get<int>()};
      if (auto b = e.find("border"); b != e.end()) {
        if (!b->is_array() || b->size() != 4) return bad("picture \"" + name + "\" border");
        std::array<int, 4> v{};
        for (size_t i = 0; i < 4; ++i) {
          if (!(*b)[i].is_number_integer() || (*b)[i].get<int64_t>() < 0 || (*b)[i].get<int64_t>() > 1 << 20)
            return bad("picture \"" + name + "\" border");
          v[i] = (*b)[i].get<int>();
        }
        borders[name] = v;
      }
    }
  }
  for (auto& [n, v] : clips) clips_[n] = v;
  for (auto& [n, v] : pictures) {
    pictures_[n] = v;
    borders_.erase(n);
  }
  for (auto& [n, v] : borders) borders_[n] = v;
  return true;
}

void Assets::missing(const char* kind, const std::string& name) const {
  if (reported_.insert(std::string(kind) + '\n' + name).second)
    log("assets: no " + std::string(kind) + " \"" + name + "\" in the manifest");
}

std::optional<double> Assets::clipLength(const std::string& name) const {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  missing("clip", name);
  return std::nullopt;
}

std::optional<std::pair<int, int>> Assets::pictureSize(const std::string& name) const {
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  missing("picture", name);
  return std::nullopt;
}

std::array<int, 4> Assets::pictureBorder(const std::string& name) const {
  auto it = borders_.find(name);
  return it == borders_.end() ? std::array<int, 4>{} : it->second;
}

void Assets::clear() {
  clips_.clear();
  pictures_.clear();
  borders_.clear();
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
    a.loaded = true;
    a.assets.load(ZELTO_SOURCE_DIR "/assets/manifest.json");
  }
  return a.assets;
}

}  // namespace plat
