// Speed of the main menu: building and loading "menuLogado" with its eight book buttons, and the
// click blocker over a map's worth of box colliders.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/bloquear_click.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/testkit/testkit.h"

namespace {

// A student with eight course books: the menu shows a button for each.
void BM_MenuLogado_BuildAndLoad_EightBooks(benchmark::State& state) {
  plat::TestApp app;
  navigation::registerScenes();
  app.prefs().setString("AlunoLogado", "1002*N*Bruno Lima*3*bruno.lima*1*x*1*0*0*bruno@example.com*");
  app.prefs().setString("CodAluno", "1002");
  app.prefs().setString("IdLivrosCadastrados", "69|51|52|4|5|47|48|49");
  for (auto _ : state) {
    app.load("menuLogado");
    app.runFrames(1);  // the start pass: the book list is built
  }
  int livros = 0;
  if (plat::GameObject* content = app.eng().find("Content"))
    for (size_t i = 0; i < content->childCount(); ++i) livros += content->child(i)->name().rfind("Livro", 0) == 0;
  if (livros != 8) state.SkipWithError(("not eight book buttons but " + std::to_string(livros)).c_str());
  plat::Registry::clear();
}
BENCHMARK(BM_MenuLogado_BuildAndLoad_EightBooks)->Unit(benchmark::kMicrosecond);

void BM_BloquearClick_LoadListaAndBlock_1000Colliders(benchmark::State& state) {
  plat::TestApp app;
  plat::Registry::addScene("mapa", [](plat::Scene& s) {
    for (int i = 0; i < 1000; ++i) {
      plat::GameObject* o = s.create(i % 10 == 0 ? "Marcador" : "Pedra" + std::to_string(i));
      o->setLocalPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
      o->add<plat::BoxCollider2D>();
    }
    s.create("controleBase")->add<engine::BloquearClick>();
  });
  app.load("mapa");
  app.runFrames(1);
  auto* bloq = app.eng().find("controleBase")->get<engine::BloquearClick>();
  plat::GameObject* marcador = app.eng().find("Marcador");
  for (auto _ : state) {
    bloq->LoadLista();
    bloq->BloquearClicks(marcador);
    state.PauseTiming();
    bloq->DesbloquearClicks();
    state.ResumeTiming();
  }
  plat::Registry::clear();
}
BENCHMARK(BM_BloquearClick_LoadListaAndBlock_1000Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
