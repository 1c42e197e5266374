#include "app/registry.h"

#include "account/scenes.h"
#include "activities/dictation/digitacao_scenes.h"
#include "activities/dictation/ov_scenes.h"
#include "activities/dictation/scenes.h"
#include "activities/dictation/scenes_pares.h"
#include "activities/grendo/scenes.h"
#include "activities/orvik1/cadeia_baloes_cena.h"
#include "activities/orvik1/cadeias_cena.h"
#include "activities/orvik4/jogo_cena.h"
#include "app/desafio_provisorio.h"
#include "engine/scenes.h"
#include "lab/scenes.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "services/scenes.h"

namespace app {

namespace {

// Stand-ins for scenes whose own screens are not built yet; a real builder registered by its
// subsystem replaces them.

void placeholder(const std::string& name, plat::SceneBuilder b) {
  if (!plat::Registry::scene(name)) plat::Registry::addScene(name, std::move(b));
}

}  // namespace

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
  placeholder("CHALLENGE_52_3", &buildDesafioProvisorio);
}

}  // namespace app
