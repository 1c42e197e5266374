#include "platform/media/resources.h"

#include "platform/core/log.h"
#include "platform/media/audio.h"

namespace plat {

std::vector<std::string> Resources::unloadUnusedAssets() {
  std::vector<std::string> released = AudioClip::releaseUnused();
  for (const std::string& name : released) log("Resources: released " + name);
  log("Resources: " + std::to_string(released.size()) + " unused assets released");
  return released;
}

void Resources::collectGarbage() { log("Resources: collection done"); }

}  // namespace plat
