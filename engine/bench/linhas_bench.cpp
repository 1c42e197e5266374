// Speed of the line-matching line that follows the pointer and of a UI line graphic rebuild.
#include <benchmark/benchmark.h>

#include "engine/ligar_ctrl.h"
#include "engine/scenes.h"
#include "engine/ui_line_renderer.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_build.h"

namespace {

// One frame of LigarCtrl while a line follows the pointer: the line's new end and its redraw.
void BM_LigarCtrl_LineFollowsPointer(benchmark::State& state) {
  plat::TestApp app;
  engine::registerScenes();
  app.load(engine::kCenaLigar);
  app.runFrames(2);
  plat::Driver d(app);
  d.tap("bPergunta0");
  auto* ligar = plat::engine().find("controle")->get<engine::LigarCtrl>();
  plat::LineGraphic* linha = ligar->ListaLinhas[0].get();
  float x = 0;
  const int antes = linha->rebuildCount();
  for (auto _ : state) {
    x = x > 1800 ? 0 : x + 7;
    plat::Input::applyPointerMove({x, 400});
    ligar->Update();
    benchmark::DoNotOptimize(linha->mesh().vertices().data());
  }
  state.counters["redraws"] = linha->rebuildCount() - antes;
  plat::Registry::clear();
}
BENCHMARK(BM_LigarCtrl_LineFollowsPointer)->Unit(benchmark::kMicrosecond);

void BM_UILineRenderer_52_5_Rebuild100Points(benchmark::State& state) {
  plat::TestApp app;
  plat::Registry::addScene("Linha", [](plat::Scene& s) { plat::ui::canvas(s); });
  app.load("Linha");
  auto* l = plat::ui::node(plat::engine().find("Canvas"), "L", {0, 0, 1000, 500})->add<engine::UILineRenderer_52_5>();
  for (int i = 0; i < 100; ++i) l->Points.push_back({10.0f * static_cast<float>(i), (i % 2) * 40.0f});
  for (auto _ : state) {
    l->setVerticesDirty();
    benchmark::DoNotOptimize(l->mesh().vertices().data());
  }
  plat::Registry::clear();
}
BENCHMARK(BM_UILineRenderer_52_5_Rebuild100Points)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
