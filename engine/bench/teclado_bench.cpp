// Speed of the keyboard's scan over the input fields of the loaded scenes.
#include <benchmark/benchmark.h>

#include "engine/teclado.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/ui/ui_build.h"

namespace {

// One scan over 200 fields that are already wired (the steady state): at most 50 µs.
void BM_TecladoScan_200WiredFields(benchmark::State& state) {
  plat::Statics::resetAll();
  {
    plat::Engine eng;
    plat::Registry::addScene("campos", [](plat::Scene& s) {
      plat::GameObject* canvas = plat::ui::canvas(s);
      for (int i = 0; i < 200; ++i)
        plat::ui::inputField(canvas, "Campo" + std::to_string(i), {0, 0, 100, 40});
      s.create("Teclados")->add<engine::TecladoKVY>();
    });
    eng.loadSceneNow("campos");
    auto* kvy = eng.findObjectOfType<engine::TecladoKVY>();
    kvy->liga();
    for (auto _ : state) kvy->liga();
    plat::Registry::clear();
  }
  plat::Statics::resetAll();
}
BENCHMARK(BM_TecladoScan_200WiredFields)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
