#pragma once
// Every scene and screen template of the app, registered by name.
#include <string>

namespace app {

// The scene the app starts at.
inline const std::string kOpeningScene = "Abertura";

// Registers the scenes and templates of every subsystem (once per process; later calls do nothing
// unless the registry was cleared).
void registerAll();

}  // namespace app
