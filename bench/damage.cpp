// The inner loop of every battle: a hit resolved from its damage packet against the target's
// element and defence, with the element wheel, the defence clamp and the critical roll. A fixed
// ring of packets mixes all five elements, defences from negative to far past the clamp, and
// critical chances from never to always, so every branch is taken.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "engine/io/Random.hpp"
#include "rules/DamagePacket.hpp"

namespace {

/// Hits in the ring; a power of two so the index wraps with a mask.
constexpr std::size_t kHits = 1024;

struct Hit {
  rvd::DamagePacket packet;
  int target_element;
  int defence;
  float roll;
};

std::array<Hit, kHits> make_hits() {
  eng::Random random(7);
  std::array<Hit, kHits> hits{};
  for (Hit& h : hits) {
    h.packet = {static_cast<float>(random.range(0, 6)), random.range(1.0f, 50000.0f), random.range(0.0f, 100.0f),
                random.range(0.0f, 300.0f), 0.0f};
    h.target_element = random.range(0, 6);
    h.defence = random.range(-150, 2500);
    h.roll = random.range(0.0f, 100.0f);
  }
  return hits;
}

void BM_Damage(benchmark::State& state) {
  const std::array<Hit, kHits> hits = make_hits();
  std::size_t i = 0;
  long long total = 0;
  int criticals = 0;
  for (auto _ : state) {
    const Hit& h = hits[i++ & (kHits - 1)];
    const rvd::HitResult r = rvd::resolve_hit(h.packet, h.target_element, h.defence, h.roll);
    total += r.damage;
    criticals += r.critical ? 1 : 0;
    benchmark::DoNotOptimize(total);
  }
  benchmark::DoNotOptimize(criticals);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Damage);

}  // namespace

BENCHMARK_MAIN();
