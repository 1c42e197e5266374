#include "activities/orvik1/scenes.h"

#include "activities/orvik1/cadeia_baloes_cena.h"
#include "activities/orvik1/cadeias_cena.h"

namespace orvik1 {

[[gnu::section(".text.startup")]] void registerScenes() {
  registerCadeiaBaloes();
  registerDesafios51();
}

}  // namespace orvik1
