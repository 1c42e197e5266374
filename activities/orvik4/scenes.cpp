#include "activities/orvik4/scenes.h"

#include "activities/orvik4/cadeias5_cena.h"
#include "activities/orvik4/desafios_cena.h"
#include "activities/orvik4/jogo_cena.h"

namespace orvik4 {

[[gnu::section(".text.startup")]] void registerScenes() {
  registerJogoScene();
  registerDesafios();
  registerDesafios5();
}

}  // namespace orvik4
