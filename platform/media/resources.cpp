#include "platform/media/resources.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/media/content_cache.h"

namespace plat {

std::vector<std::string> Resources::unloadUnusedAssets() {
  std::vector<std::string> released = AudioClip::releaseUnused();
  // Pictures and samples a front end decoded and nothing showed or played in the last frames.
  std::vector<std::string> decoded = ContentCache::shared().releaseUnused();
  released.insert(released.end(), decoded.begin(), decoded.end());
  std::sort(released.begin(), released.end());
  released.erase(std::unique(released.begin(), released.end()), released.end());
  for (const std::string& name : released) log("Resources: released " + name);
  log("Resources: " + std::to_string(released.size()) + " unused assets released");
  return released;
}

void Resources::collectGarbage() { log("Resources: collection done"); }

}  // namespace plat
