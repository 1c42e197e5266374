#include "app/registry.h"

#include "account/scenes.h"
#include "activities/dictation/digitacao_scenes.h"
#include "activities/dictation/ov_scenes.h"
#include "activities/dictation/scenes.h"
#include "activities/dictation/scenes_pares.h"
#include "activities/grendo/scenes.h"
#include "activities/orvik1/scenes.h"
#include "activities/orvik2-3/scenes.h"
#include "activities/orvik4/scenes.h"
#include "engine/scenes.h"
#include "lab/scenes.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "services/scenes.h"

namespace app {

// The scene tables are filled once, as the program starts. Their functions here and in each module
// are placed with it: the linker keeps them beside the other start-up code, so starting maps a few
// pages of the program, not one or two in every module's code.
[[gnu::section(".text.startup")]] void registerAll() {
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
  orvik1::registerScenes();
  orvik23::registerScenes();
  orvik4::registerScenes();
}

}  // namespace app
