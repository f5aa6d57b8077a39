// One whole battle of the main stage line's first stage, at the headless runner's 1/60 s frames, on
// the record a new player has after the first-partner choice (area 1's monster): from the scene load
// to the frame of the result's one-time work. The target is at least 2000 times real time, counted
// as game seconds per wall second (x_real_time). Making the engine, the new game and the partner
// choice happen outside the clock. The result saves the record once in its frame; a save is
// measured by save_load, so its time, taken by one more save of the same record right after the
// battle, comes off the battle's (the iteration time is kept by hand).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "battle/GameScript_Adv_MMS.hpp"
#include "data/record/DataManager.hpp"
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

/// Wall seconds of one save of the record as it is, with the store's commit.
double one_save_seconds(eng::Engine& e) {
  const auto start = std::chrono::steady_clock::now();
  rvd::DataManager::Instance()->SaveData();
  e.prefs().flush();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BattleStage1(benchmark::State& state) {
  double game_seconds = 0;
  double wall_seconds = 0;
  std::int64_t frames = 0;
  bool ended = true;
  for (auto _ : state) {
    std::optional<eng::Engine> engine;
    engine.emplace(rvd::BattleRun::memory_config(kSeed));
    std::optional<rvd::BattleRun> run;
    run.emplace(*engine);
    run->choose_first_partner(kPartnerArea);
    // The stage's monster waits to be tamed after the victory; the automatic taming throws the egg.
    engine->prefs().set_int("AUTO_TAME", 1);
    const double game_start = engine->time().now();

    const auto wall_start = std::chrono::steady_clock::now();
    run->open(kMode, kStage);
    std::int64_t n = 0;
    while (!run->ended() && n < kFrameCap) {
      benchmark::DoNotOptimize(run->step());
      ++n;
    }
    const auto wall_end = std::chrono::steady_clock::now();
    const rvd::GameScript_Adv_MMS* manager = rvd::GameScript_Adv_MMS::instance.get();
    const int saves = manager ? manager->result_saves() : 0;
    const double save_seconds = saves > 0 ? saves * one_save_seconds(*engine) : 0;

    ended = ended && run->ended();
    frames += n;
    game_seconds += engine->time().now() - game_start;
    const double wall = std::chrono::duration<double>(wall_end - wall_start).count() - save_seconds;
    wall_seconds += wall;
    state.SetIterationTime(wall);
    run.reset();
    engine.reset();
  }
  if (!ended) state.SkipWithError("the battle did not reach its result within the frame cap");
  const double iterations = static_cast<double>(state.iterations());
  state.counters["game_seconds"] = game_seconds / iterations;
  state.counters["frames"] = static_cast<double>(frames) / iterations;
  state.counters["x_real_time"] = wall_seconds > 0 ? game_seconds / wall_seconds : 0;
}
BENCHMARK(BM_BattleStage1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
