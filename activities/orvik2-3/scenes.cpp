/*
 * Registers this folder's scenes by delegating to `registerDesafios`.
 */
#include "activities/orvik2-3/scenes.h"

#include "activities/orvik2-3/cenas_desafio.h"

namespace orvik23 {

// The attribute places it among startup code, away from ordinary `.text`.
[[gnu::section(".text.startup")]] void registerScenes() {
  registerDesafios();
}

}  // namespace orvik23
