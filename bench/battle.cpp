// The battle's cost, three ways.
//
// BM_BattleStage1: one whole battle of the main stage line's first stage, at the headless runner's
// 1/60 s frames, on the record a new player has after the first-partner choice (area 1's monster):
// from the scene load to the frame of the result's one-time work. The target is at least 5000 times
// real time, counted as game seconds per wall second (x_real_time). Making the engine, the new game
// and the partner choice happen outside the clock. The result saves the record once in its frame; a
// save is measured by save_load, so its time, taken by one more save of the same record right after
// the battle, comes off the battle's (the iteration time is kept by hand).
//
// BM_BattleStressFrame: one 1/60 s frame of a crowded fixture battle: ten units fighting (five a
// side, too strong to fall), each with seven conditions switched on every other frame so that every
// frame turns their effects on or off, 40 live attack objects and effects and 50 pickups in flight,
// both kept topped up between frames. The target is under 25 us per frame; only the frame itself is
// timed.
//
// BM_BattleWhole: one whole battle as `rividudo battle` plays it on a new game, which is what each
// run of a series pays: the engine and the carried managers made, the first partner chosen, the
// battle scene built, the frames fought up to the end of the result's work (its saves included), and
// the close (the objects torn down, the store written). Its parts come as counters in milliseconds:
// build_ms, frames_ms (the frames without the saves), saves_ms (the result's saves, each timed by one
// more save of the same record afterwards, outside the clock) and close_ms.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/BattleMessages.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Config.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/physics/Physics.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "scenes/battle/BattleRun.hpp"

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

/// The crowded field of BM_BattleStressFrame.
class StressField {
 public:
  static constexpr int kUnitsPerSide = 5;
  static constexpr int kAttacks = 20;
  static constexpr int kEffects = 20;
  static constexpr int kPickups = 50;
  static constexpr double kStrong = 1e12;
  /// Debuffs and buffs switched on every other frame, each for half a frame.
  static constexpr std::array<int, 7> kSlots{3, 5, 10, 15, 26, 27, 31};

  explicit StressField(eng::Engine& e) : e_(e), run_(e) {
    // At level 0 the battle stops at its first tutorial: no wave comes, the field is the bench's.
    rvd::DataManager::Instance()->gameData.playerLevel = 0;
    run_.open(kMode, kStage);
    e_.step(rvd::BattleRun::kFrame);
    factory_ = rvd::ItemManager_InBattle::instance.get();
    fx_ = rvd::EffectManager_Battle::instance.get();
    rvd::GameScript_Adv_Battle& battle = *rvd::GameScript_Adv_Battle::instance;
    battle.LV_MM = 11;
    for (int i = 0; i < kUnitsPerSide; ++i) {
      const float y = 1.0f + 0.3f * static_cast<float>(i);
      const eng::Obj p = e_.spawn(eng::pick(factory_->OB_PLAYER_RIVIDUDO, 1), {-2.0f - 0.5f * i, y, 0}, {});
      rvd::Player_Rividudo& pu = *p->find<rvd::Player_Rividudo>();
      pu.Set_Depth(i % 4 - 4);
      pu.Set_Index(1);
      pu.Set_Egg_Numb(i % 4);
      units_.emplace_back(&pu);
      const eng::Obj o = e_.spawn(eng::pick(factory_->OB_ENEMY_RIVIDUDO, 1 + i), {2.0f + 0.5f * i, y, 0}, {});
      rvd::Enemy_Rividudo& eu = *o->find<rvd::Enemy_Rividudo>();
      eu.Set_Index(0, false, 1, 1, false, 1);
      units_.emplace_back(&eu);
    }
    for (const eng::Ref<rvd::BattleUnit>& u : units_) u->Hp = u->Hp_Max = kStrong;
    battle.InBattle = true;
    e_.step(rvd::BattleRun::kFrame);
  }

  int units_alive() const {
    int n = 0;
    for (const eng::Ref<rvd::BattleUnit>& u : units_) n += u ? 1 : 0;
    return n;
  }

  /// Between two frames: the conditions of the next one and the field topped up.
  void prepare() {
    // Switched on in place: a packet's own hit effect each time would swell the field's effects.
    if ((++frame_ & 1) == 0)
      for (const eng::Ref<rvd::BattleUnit>& u : units_) {
        if (!u) continue;
        for (const int s : kSlots) {
          u->BOOL_CONDITION[static_cast<std::size_t>(s)] = true;
          u->Time_Condition[static_cast<std::size_t>(s)] = rvd::BattleRun::kFrame / 2;
        }
      }
    const eng::Quat up = eng::Quat::euler_deg(0, 0, 90);
    top_up(attacks_, kAttacks, [&] {
      return rvd::launch_attack(eng::pick(factory_->OB_PLAYER_RIVIDUDO_ATTACK_0, 1), {0, 4, 0}, up, true,
                                rvd::DamagePacket{0, 1, 0, 50, 0});
    });
    top_up(effects_, kEffects, [&] { return e_.spawn(eng::pick(fx_->FX_Dust, 0), {0, 3, 0}, {}); });
    top_up(pickups_, kPickups, [&] {
      const eng::Obj gold = e_.spawn(factory_->OB_ITEM_GOLD, {3, 2, 0}, {});
      eng::send(gold, "Set_Gold", 1);
      return gold;
    });
  }

 private:
  static constexpr int kMode = 1;
  static constexpr int kStage = 1;

  /// Keeps `n` of `list` alive, making new ones with `make`.
  template <class Make>
  static void top_up(std::vector<eng::Obj>& list, int n, Make make) {
    std::erase_if(list, [](const eng::Obj& o) { return !o; });
    while (static_cast<int>(list.size()) < n) list.push_back(make());
  }

  eng::Engine& e_;
  rvd::BattleRun run_;
  rvd::ItemManager_InBattle* factory_ = nullptr;
  rvd::EffectManager_Battle* fx_ = nullptr;
  std::vector<eng::Ref<rvd::BattleUnit>> units_;
  std::vector<eng::Obj> attacks_, effects_, pickups_;
  std::uint64_t frame_ = 0;
};

void BM_BattleStressFrame(benchmark::State& state) {
  eng::Engine engine(rvd::BattleRun::memory_config(kSeed));
  StressField field(engine);
  for (auto _ : state) {
    field.prepare();
    const auto start = std::chrono::steady_clock::now();
    engine.step(rvd::BattleRun::kFrame);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  if (field.units_alive() != 2 * StressField::kUnitsPerSide) state.SkipWithError("a unit of the field fell");
  state.counters["objects"] = static_cast<double>(engine.objects().size());
  state.counters["contacts"] = static_cast<double>(engine.physics().contact_count());
}
BENCHMARK(BM_BattleStressFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BattleWhole(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto seconds = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
  double build = 0, fight = 0, saves = 0, close = 0, game_seconds = 0;
  std::int64_t frames = 0;
  bool finished = true;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    std::optional<eng::Engine> engine;
    engine.emplace(rvd::BattleRun::memory_config(kSeed));
    std::optional<rvd::BattleRun> run;
    run.emplace(*engine);
    run->choose_first_partner(kPartnerArea);
    engine->prefs().set_int("AUTO_TAME", 1);
    const double game_start = engine->time().now();
    run->open(kMode, kStage);
    const auto t1 = Clock::now();
    std::int64_t n = 0;
    while (!run->finished() && n < kFrameCap) {
      benchmark::DoNotOptimize(run->step());
      ++n;
    }
    const auto t2 = Clock::now();
    finished = finished && run->finished();
    game_seconds += engine->time().now() - game_start;
    const rvd::GameScript_Adv_MMS* manager = rvd::GameScript_Adv_MMS::instance.get();
    const int result_saves = manager ? manager->result_saves() : 0;
    const double save = result_saves > 0 ? result_saves * one_save_seconds(*engine) : 0;
    const auto t3 = Clock::now();
    run.reset();
    engine->quit();
    engine.reset();
    const auto t4 = Clock::now();
    build += seconds(t0, t1);
    fight += seconds(t1, t2) - save;
    saves += save;
    close += seconds(t3, t4);
    frames += n;
    state.SetIterationTime(seconds(t0, t2) + seconds(t3, t4));
  }
  if (!finished) state.SkipWithError("the battle's result did not finish within the frame cap");
  const double ms = 1000.0 / static_cast<double>(state.iterations());
  state.counters["build_ms"] = build * ms;
  state.counters["frames_ms"] = fight * ms;
  state.counters["saves_ms"] = saves * ms;
  state.counters["close_ms"] = close * ms;
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = fight + saves > 0 ? game_seconds / (fight + saves) : 0;
}
BENCHMARK(BM_BattleWhole)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
