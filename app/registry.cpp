#include "app/registry.h"

#include "account/scenes.h"
#include "activities/dictation/digitacao_scenes.h"
#include "activities/dictation/ov_scenes.h"
#include "activities/dictation/scenes.h"
#include "activities/dictation/scenes_pares.h"
#include "activities/grendo/scenes.h"
#include "activities/orvik1/cadeia_baloes_cena.h"
#include "activities/orvik1/cadeias_cena.h"
#include "activities/orvik2-3/cenas_desafio.h"
#include "activities/orvik4/cadeias5_cena.h"
#include "activities/orvik4/desafios_cena.h"
#include "activities/orvik4/jogo_cena.h"
#include "engine/scenes.h"
#include "lab/scenes.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "services/scenes.h"

namespace app {

void registerAll() {
  engine::registerScenes();
  account::registerScenes();
  navigation::registerScenes();
  grendo::registerScenes();
  lab::registerScenes();
  services::registerScenes();
  dictation::registerScenes();
  dictation::registerScenesPares();
  dictation::registerDigitacaoScenes();
  dictation::registerListenDragScenes();
  orvik1::registerCadeiaBaloes();
  orvik1::registerDesafios51();
  orvik4::registerJogoScene();
  orvik23::registerDesafios();
  orvik4::registerDesafios();
  orvik4::registerDesafios5();
}

}  // namespace app
