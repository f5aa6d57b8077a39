// One whole battle of the main stage line's first stage, at the headless runner's 1/60 s frames, on
// the record a new player has after the first-partner choice (area 1's monster): from the scene load
// to the frame of the result's one-time work. The target is at least 2000 times real time, counted
// as game seconds per wall second (x_real_time). Making the engine, the new game and the partner
// choice happen outside the clock. No save happens inside the battle yet; once the result saves,
// save_load measures it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/Config.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "scenes/BattleRun.hpp"

namespace {

constexpr int kMode = 1;
constexpr int kStage = 1;
constexpr int kPartnerArea = 1;
constexpr std::uint64_t kSeed = 7;
/// Ten minutes of play: a battle that has not ended by then is a fault, not a figure.
constexpr std::int64_t kFrameCap = 36000;

void BM_BattleStage1(benchmark::State& state) {
  double game_seconds = 0;
  double wall_seconds = 0;
  std::int64_t frames = 0;
  bool ended = true;
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<eng::Engine> engine;
    engine.emplace(rvd::BattleRun::memory_config(kSeed));
    std::optional<rvd::BattleRun> run;
    run.emplace(*engine);
    run->choose_first_partner(kPartnerArea);
    // The stage's monster waits to be tamed after the victory; the automatic taming throws the egg.
    engine->prefs().set_int("AUTO_TAME", 1);
    const double game_start = engine->time().now();
    state.ResumeTiming();

    const auto wall_start = std::chrono::steady_clock::now();
    run->open(kMode, kStage);
    std::int64_t n = 0;
    while (!run->ended() && n < kFrameCap) {
      benchmark::DoNotOptimize(run->step());
      ++n;
    }
    const auto wall_end = std::chrono::steady_clock::now();

    state.PauseTiming();
    ended = ended && run->ended();
    frames += n;
    game_seconds += engine->time().now() - game_start;
    wall_seconds += std::chrono::duration<double>(wall_end - wall_start).count();
    run.reset();
    engine.reset();
    state.ResumeTiming();
  }
  if (!ended) state.SkipWithError("the battle did not reach its result within the frame cap");
  const double iterations = static_cast<double>(state.iterations());
  state.counters["game_seconds"] = game_seconds / iterations;
  state.counters["frames"] = static_cast<double>(frames) / iterations;
  state.counters["x_real_time"] = wall_seconds > 0 ? game_seconds / wall_seconds : 0;
}
BENCHMARK(BM_BattleStage1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
