// One fixed step of the trigger world with 50, 200 and 800 round triggers spread at the same density
// over a strip that grows with their number (about five neighbours on x each, as on a crowded
// battlefield), a quarter of them moved between steps so their shapes are made anew. The sweep
// along x keeps a step near n log n; testing every pair would make it n squared. The complexity
// line at the end fits the three sizes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "engine/eng.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

constexpr float kRadius = 0.3f;
/// Width of the strip per trigger, in world units: four triggers per unit of x.
constexpr float kWidthPerTrigger = 0.25f;
constexpr float kHeight = 4.0f;
/// How far a moved trigger goes and comes back, every other step.
constexpr float kNudge = 0.05f;
constexpr int kMovedEvery = 4;

void BM_PhysicsStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  eng::Engine e(eng::testing::config());
  std::vector<eng::Obj> moved;
  for (int i = 0; i < n; ++i) {
    eng::Obj o = e.create_object("trigger");
    const float x = e.random().range(0.0f, kWidthPerTrigger * static_cast<float>(n));
    const float y = e.random().range(0.0f, kHeight);
    o->transform().set_position({x, y, 0});
    auto& c = o->add<eng::CircleCollider>();
    c.radius = kRadius;
    c.is_trigger = true;
    if (i % kMovedEvery == 0) moved.push_back(o);
  }
  eng::Physics& physics = e.physics();
  physics.step(0.02f);  // the first contacts begin outside the clock
  float nudge = kNudge;
  for (auto _ : state) {
    for (const eng::Obj& o : moved) {
      eng::Vec3 p = o->transform().position();
      p.x += nudge;
      o->transform().set_position(p);
    }
    nudge = -nudge;
    const auto start = std::chrono::steady_clock::now();
    physics.step(0.02f);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["contacts"] = static_cast<double>(physics.contact_count());
  state.SetComplexityN(n);
}
BENCHMARK(BM_PhysicsStep)->Arg(50)->Arg(200)->Arg(800)->UseManualTime()->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
