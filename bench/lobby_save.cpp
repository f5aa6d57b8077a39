// A save from the lobby against the save of the record alone, in the game's lobby scene on a fresh
// SQLite profile. The lobby's save (Lobby_Main::SAVE_DATA) writes the wallet into the record, saves
// it and then runs the whole redraw chain: the draw counter, the shop's timed buttons and level
// passes, the currency bar, the stat reset, the badge pass over every red-dot rule, the fast quest,
// the collection totals and the ranking panel. The chain follows every lobby action, so it must
// stay small beside the encrypted save: BM_LobbySave within 1.3 times BM_SaveRecordOnly.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "scenes/SceneRegistry.hpp"

namespace {

constexpr float kDt = 1.0f / 64.0f;
/// Frames the lobby runs after it opens, so that its start-up (the sign-in, the level check, the
/// first badge pass) is over before the timing.
constexpr int kSettleFrames = 128;

/// The game's lobby with every screen built so far, entered on a new game over a SQLite profile.
class Lobby {
 public:
  Lobby()
      : dir_(std::filesystem::temp_directory_path() / ("rvd_bench_lobby_" + std::to_string(::getpid()))),
        engine_(config(dir_)) {
    rvd::SceneRegistry::define_all(engine_.scenes());
    engine_.scenes().load_now(rvd::SceneRegistry::first_scene());
    engine_.step(kDt);
    engine_.scenes().load_now("Gameplay_Lobby");
    engine_.run_frames(kSettleFrames, kDt);
    engine_.prefs().flush();
  }
  ~Lobby() {
    engine_.quit();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  eng::Engine& engine() { return engine_; }
  rvd::Lobby_Main& lobby() { return *rvd::Lobby_Main::instance; }
  rvd::DataManager& owner() { return *rvd::DataManager::Instance(); }

 private:
  static eng::Config config(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    c.prefs = eng::Prefs::sqlite(dir / "prefs.sqlite");
    return c;
  }
  std::filesystem::path dir_;
  eng::Engine engine_;
};

/// The lobby's save: the wallet into the record, the save, and the redraw chain with the badges.
void BM_LobbySave(benchmark::State& state) {
  Lobby l;
  for (auto _ : state) {
    l.lobby().GOLD += 1;  // a real change every time, so every commit writes
    l.lobby().SAVE_DATA();
    l.engine().prefs().flush();
  }
}
BENCHMARK(BM_LobbySave)->Unit(benchmark::kMillisecond);

/// The same record saved alone, in the same lobby: JSON, Triple DES, Base64 and the SQLite commit.
void BM_SaveRecordOnly(benchmark::State& state) {
  Lobby l;
  for (auto _ : state) {
    l.owner().gameData.gold += 1;
    l.owner().SaveData();
    l.engine().prefs().flush();
  }
}
BENCHMARK(BM_SaveRecordOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
