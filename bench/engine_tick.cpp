// One engine frame of a busy scene: 1,000 components with a trivial per-frame call and 100 routines
// waiting on long game-time waits. The per-frame lists are flat and changed only where membership
// changes, and the routine phase looks at no routine before the earliest wait ends, so a steady
// frame allocates nothing. The target is 2.5 us at most.
#include <benchmark/benchmark.h>

#include "engine/eng.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

constexpr int kComponents = 1000;
constexpr int kRoutines = 100;
constexpr int kPerObject = 10;
constexpr float kDt = 1.0f / 60.0f;

class Spinner : public eng::Component {
 public:
  int ticks = 0;
  void on_frame() override { ++ticks; }
  eng::Routine Wait() {
    // Long enough never to end while the benchmark runs.
    co_await eng::seconds(1.0e9f);
  }
};

void BM_EngineFrame(benchmark::State& state) {
  eng::Engine e(eng::testing::config());
  e.scenes().define("bench", [](eng::SceneBuilder& b) {
    for (int o = 0; o < kComponents / kPerObject; ++o) {
      eng::Obj obj = b.object("o" + std::to_string(o));
      for (int c = 0; c < kPerObject; ++c) b.add<Spinner>(obj);
    }
  });
  e.scenes().load_now("bench");
  int started = 0;
  for (eng::Component* c : e.components()) {
    if (started == kRoutines) break;
    auto* s = static_cast<Spinner*>(c);
    s->start_routine(s->Wait(), "Wait");
    ++started;
  }
  // Settle: start flush, first frames, and the one-time removal of hooks the type lacks.
  e.run_frames(3, kDt);
  for (auto _ : state) e.step(kDt);
  state.counters["components"] = static_cast<double>(e.components().size());
  state.counters["routines"] = static_cast<double>(e.scheduler().size());
}
BENCHMARK(BM_EngineFrame);

}  // namespace

BENCHMARK_MAIN();
