// Speed of the Grendo walking map: one frame in which all 48 markers refresh from their best-score
// keys while the character walks among 100 colliders (the map's own and extra stones): the slowest
// frame of each simulated second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "navigation/chama_didaticos.h"
#include "navigation/mapa_grendo.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/testkit/testkit.h"

namespace {

void BM_MapaGrendo_FrameWith48MarkersRefreshing_100Colliders(benchmark::State& state) {
  plat::TestApp app;
  navigation::registerScenes();
  app.prefs().setString("AlunoLogado", "1001*N*Ana Souza*3*ana.souza*1*x*2*0*1*ana@example.com*");
  app.prefs().setString("CodAluno", "1001");
  app.prefs().setInt("livroEscolhido", 47);
  for (int n = 1; n <= 24; n += 2) app.prefs().setInt("471001CHALLENGE_Comp" + std::to_string(n), 80);
  app.load("menuLogado");
  app.runFrames(1);
  plat::GameObject* mapa = nullptr;
  app.eng().visitAll([&](plat::GameObject& o) {
    if (!mapa && o.name() == "Mapa") mapa = &o;
  });
  if (!mapa) {
    state.SkipWithError("no map");
    return;
  }
  int colisores = 0;
  app.eng().visitAll([&](plat::GameObject& o) {
    if (o.isChildOf(mapa) && o.get<plat::Collider2D>()) ++colisores;
  });
  for (int i = 0; colisores < 100; ++i, ++colisores) {
    plat::GameObject* pedra = mapa->scene()->create("Pedra" + std::to_string(i), mapa);
    pedra->setLocalPosition({-9.0f + static_cast<float>(i % 10) * 2, -4.5f - static_cast<float>(i / 10) * 0.1f, 0});
    pedra->add<plat::BoxCollider2D>()->size = {0.5f, 0.5f};
  }
  mapa->parent()->setActive(true);
  app.runFrames(60);
  auto* anda = mapa->parent()->get<navigation::movimentacao>();
  int marcadores = static_cast<int>(app.eng().findAllWithTag("titulosAdventureGV").size());
  // Each iteration is one second of the map (50 frames); the markers refresh in one of them, the
  // heaviest, whose time is the figure.
  for (auto _ : state) {
    anda->pz = navigation::movimentacao::Personagem->position() + plat::Vec3{3, 0, 0};
    navigation::movimentacao::ParaCaminhada = false;
    double pior = 0;
    for (int i = 0; i < 50; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      app.runFrames(1);
      pior = std::max(pior, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.SetIterationTime(pior);
  }
  state.counters["markers"] = marcadores;
  state.counters["colliders"] = colisores;
  plat::Registry::clear();
}
BENCHMARK(BM_MapaGrendo_FrameWith48MarkersRefreshing_100Colliders)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
