#include "app/registry.h"

#include "account/scenes.h"

namespace app {

void registerAll() {
  account::registerScenes();
}

}  // namespace app
