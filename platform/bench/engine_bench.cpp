// Speed of the frame loop and of scene loads.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bench/figures.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"

using namespace plat;

namespace {

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += 1.5f; }
};

struct Waiter : Component {
  Seq loop() {
    for (;;) co_await wait(3600);
  }
};

void BM_Frame_1000Objects_200Sequences(benchmark::State& state) {
  Engine eng;
  Registry::addScene("big", [](Scene& s) {
    auto* root = s.create("root");
    for (int i = 0; i < 1000; ++i) s.create("o" + std::to_string(i), root)->add<Spinner>();
    for (int i = 0; i < 200; ++i) s.create("w" + std::to_string(i))->add<Waiter>();
  });
  eng.loadSceneNow("big");
  for (auto* w : eng.findObjectsOfType<Waiter>()) w->start(w->loop());
  eng.runFrames(2);
  for (auto _ : state) eng.frame(20000);
  Registry::clear();
}
BENCHMARK(BM_Frame_1000Objects_200Sequences)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The limit: the same per-frame method called on 1,000 plain objects, outside any world.
void BM_BareLoop_1000Objects(benchmark::State& state) {
  std::vector<std::unique_ptr<Component>> objs;
  for (int i = 0; i < 1000; ++i) objs.push_back(std::make_unique<Spinner>());
  for (auto _ : state) {
    for (auto& o : objs) o->Update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareLoop_1000Objects)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LoadAdditive_500Objects(benchmark::State& state) {
  Engine eng;
  Registry::addScene("base", [](Scene& s) { s.create("base"); });
  Registry::addScene("five", [](Scene& s) {
    auto* root = s.create("root");
    for (int i = 0; i < 500; ++i) {
      auto* o = s.create("o" + std::to_string(i), root);
      o->add<Spinner>();
    }
  });
  eng.loadSceneNow("base");
  for (auto _ : state) {
    eng.loadSceneNow("five", LoadMode::Additive);
    state.PauseTiming();
    eng.unloadScene("five");
    eng.frame(20000);
    state.ResumeTiming();
  }
  Registry::clear();
}
BENCHMARK(BM_LoadAdditive_500Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The frame and its limit side by side: their repetitions run interleaved in a random order, so
  // that the load of a busy machine falls on both alike.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args(argv, argv + argc);
  args.insert(args.begin() + 1, interleave.data());
  int n = static_cast<int>(args.size());
  return zbench::run(n, args.data(),
                     {{"frame of 1000 objects and 200 sequences", "BM_Frame_1000Objects_200Sequences",
                       "a bare loop over 1000 plain objects", "BM_BareLoop_1000Objects", false, 2.0}});
}
