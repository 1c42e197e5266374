#include "app/registry.h"

#include "platform/engine.h"

namespace app {

void registerAll() {
  // Subsystems add their scene and template builders here as they are built.
}

}  // namespace app
