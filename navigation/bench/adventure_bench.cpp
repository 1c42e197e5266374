// Speed of the adventure map: one frame of a stage with the walking character, 50 extra colliders
// and a physics step; building and loading a stage on top of the menu.
#include <benchmark/benchmark.h>

#include <string>

#include "navigation/adventure_scenes.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/store/prefs.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"

namespace {

void aluno(plat::TestApp& app) {
  app.prefs().setString("usuarioMikos", "ana.souza");
  app.prefs().setInt("livroEscolhido", 52);
  app.prefs().setString("CodAluno", "1001");
}

void BM_Fase_FrameWithCharacter_50Colliders(benchmark::State& state) {
  plat::TestApp app;
  navigation::registerScenes();
  aluno(app);
  plat::Registry::addScene("pedras", [](plat::Scene& s) {
    for (int i = 0; i < 50; ++i) {
      plat::GameObject* o = s.create("Bloco" + std::to_string(i));
      o->setPosition({static_cast<float>(i % 25) * 1.5f - 10, 2.0f + static_cast<float>(i / 25) * 2, 0});
      o->add<plat::BoxCollider2D>()->isTrigger = i % 2 == 0;
    }
  });
  app.load("pedras");
  app.eng().loadScene("adv1_1", plat::LoadMode::Additive);
  app.runFrames(3);
  plat::Input::keyDown(plat::Key::RightArrow);
  for (auto _ : state) app.runFrames(1);  // one 20 ms frame: one physics step
  plat::Input::keyUp(plat::Key::RightArrow);
  plat::Registry::clear();
}
BENCHMARK(BM_Fase_FrameWithCharacter_50Colliders)->Unit(benchmark::kMicrosecond);

void BM_Fase_BuildAndLoad(benchmark::State& state) {
  plat::TestApp app;
  navigation::registerScenes();
  aluno(app);
  plat::Registry::addScene("base", [](plat::Scene& s) { s.create("MainGUI"); });
  for (auto _ : state) {
    app.load("base");
    app.eng().loadScene("adv1_5", plat::LoadMode::Additive);
    app.runFrames(1);  // built at the end of the frame
  }
  plat::Registry::clear();
}
BENCHMARK(BM_Fase_BuildAndLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
