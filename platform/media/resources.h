#pragma once
// Release of resources on demand. Assets loaded by name (clips through AudioClip::load) stay in
// memory while anything holds them and after: a screen that has swapped many of them asks for the
// release of those that no loaded scene uses any more. What a front end decoded (pictures, the
// samples of clips: see ContentCache) goes with them when it was not shown or played lately.
//
//   plat::Resources::unloadUnusedAssets();  // "Resources: released Sons/fala3" ... and a summary
//   plat::Resources::collectGarbage();
#include <string>
#include <vector>

namespace plat {

class Resources {
 public:
  Resources() = delete;
  // Drops every loaded asset that nothing holds: no component, field or playing sound of any
  // loaded scene (the objects of unloaded scenes are already gone), and every decoded picture or
  // clip not drawn or played in this frame or the one before. One log line per asset released,
  // then one with the count; gives their names, sorted.
  static std::vector<std::string> unloadUnusedAssets();
  // A collection on demand. Memory here is freed as soon as its last holder lets go, so there is
  // nothing left to collect: it writes one log line.
  static void collectGarbage();
};

}  // namespace plat
