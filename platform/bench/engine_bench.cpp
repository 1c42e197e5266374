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

// A second kind, for objects of two kinds in turn.
struct Swinger : Component {
  float angle = 0;
  void Update() override { angle = angle > 90 ? -90 : angle + 0.5f; }
};

struct Waiter : Component {
  Seq loop() {
    for (;;) co_await wait(3600);
  }
};

// A world of 1,000 objects under one root, each with one per-frame component (every one a Spinner,
// or Spinners and Swingers in turn), and 200 objects whose sequences wait an hour, past its first
// frames.
class World {
 public:
  explicit World(bool twoKinds) {
    Registry::addScene("big", [twoKinds](Scene& s) {
      auto* root = s.create("root");
      for (int i = 0; i < 1000; ++i) {
        GameObject* o = s.create("o" + std::to_string(i), root);
        if (twoKinds && i % 2)
          o->add<Swinger>();
        else
          o->add<Spinner>();
      }
      for (int i = 0; i < 200; ++i) s.create("w" + std::to_string(i))->add<Waiter>();
    });
    eng_.loadSceneNow("big");
    for (auto* w : eng_.findObjectsOfType<Waiter>()) w->start(w->loop());
    eng_.runFrames(2);
  }
  ~World() { Registry::clear(); }
  void frame() { eng_.frame(20000); }

 private:
  Engine eng_;
};

// The limit: the same per-frame methods called on 1,000 plain objects, outside any world.
class BareLoop {
 public:
  explicit BareLoop(bool twoKinds) {
    for (int i = 0; i < 1000; ++i) {
      if (twoKinds && i % 2)
        objs_.push_back(std::make_unique<Swinger>());
      else
        objs_.push_back(std::make_unique<Spinner>());
    }
  }
  void frame() {
    for (auto& o : objs_) o->Update();
    benchmark::ClobberMemory();
  }

 private:
  std::vector<std::unique_ptr<Component>> objs_;
};

// A frame of a world, or a round of its bare loop, per iteration.
template <class Loop, bool TwoKinds>
void BM_Loop(benchmark::State& state) {
  Loop loop(TwoKinds);
  for (auto _ : state) loop.frame();
}
BENCHMARK(BM_Loop<World, false>)->Name("BM_Frame_1000Objects_200Sequences")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Loop<BareLoop, false>)->Name("BM_BareLoop_1000Objects")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Loop<World, true>)->Name("BM_Frame_1000ObjectsOfTwoKinds_200Sequences")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Loop<BareLoop, true>)->Name("BM_BareLoop_1000ObjectsOfTwoKinds")->Unit(benchmark::kMicrosecond);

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
  // Each frame figure is measured again after the benchmarks, in turn with its limit: a round times
  // a batch of frames and a batch of the bare loop, and the figure is the median of the rounds'
  // ratios, so that the load of a busy machine falls on both alike and one busy moment does not
  // decide it.
  auto measure = [](zbench::Recorder& rec) {
    for (bool twoKinds : {false, true}) {
      World w(twoKinds);
      BareLoop b(twoKinds);
      const std::string kinds = twoKinds ? "ofTwoKinds" : "";
      zbench::paired(rec, "frame" + kinds, [&w] { w.frame(); }, "bare" + kinds, [&b] { b.frame(); });
    }
  };
  return zbench::run(argc, argv,
                     {{"frame of 1000 objects and 200 sequences", "frame", "a bare loop over 1000 plain objects",
                       "bare", false, 1.5},
                      {"frame of 1000 objects of two kinds in turn and 200 sequences", "frameofTwoKinds",
                       "a bare loop over the same 1000 plain objects", "bareofTwoKinds", false, 1.5}},
                     measure);
}
