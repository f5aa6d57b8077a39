// The save and the load of a new-game record against the Triple DES step alone. Triple DES is the
// floor of a save (about 8 ms for the 180 KB text); everything else (JSON, Base64, the SQLite
// commit) should stay within 30 % on top of it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/store/PlayerPrefsPro2Cipher.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

constexpr float kDt = 1.0f / 64.0f;
constexpr const char* kScene = "2_Main";

/// An engine on a fresh SQLite preference file whose owner has just created a new game.
class Profile {
 public:
  Profile()
      : dir_(std::filesystem::temp_directory_path() / ("rvd_bench_" + std::to_string(::getpid()))),
        engine_(config(dir_)) {
    engine_.scenes().define(
        kScene, [](eng::SceneBuilder& b) { b.add<rvd::DataManager>(b.object("owner")).ThisScene = kScene; });
    engine_.scenes().load_now(kScene);
    engine_.step(kDt);
    engine_.prefs().flush();
    owner_ = engine_.find_first<rvd::DataManager>();
  }
  ~Profile() {
    engine_.quit();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  rvd::DataManager& owner() { return *owner_; }
  eng::Engine& engine() { return engine_; }

 private:
  static eng::Config config(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    eng::Config c = eng::testing::config();
    c.prefs = eng::Prefs::sqlite(dir / "prefs.sqlite");
    return c;
  }
  std::filesystem::path dir_;
  eng::Engine engine_;
  rvd::DataManager* owner_ = nullptr;
};

/// The whole save: JSON text, Triple DES, Base64 and the SQLite commit of the entry.
void BM_SaveRecord(benchmark::State& state) {
  Profile p;
  for (auto _ : state) {
    p.owner().gameData.gold += 1;  // a real change every time, so every commit writes
    p.owner().SaveData();
    p.engine().prefs().flush();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(rvd::to_json_text(p.owner().gameData).size()));
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMillisecond);

/// The whole load: the stored text through Base64, Triple DES and the JSON reader into a new record.
void BM_LoadRecord(benchmark::State& state) {
  Profile p;
  for (auto _ : state) {
    p.owner().LoadData();
    benchmark::DoNotOptimize(p.owner().gameData.gold);
  }
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMillisecond);

/// Triple DES alone on the bytes of the same record's JSON text.
void BM_TripleDesOnly(benchmark::State& state) {
  Profile p;
  const std::string json = rvd::to_json_text(p.owner().gameData);
  for (auto _ : state) {
    std::string sealed = rvd::PlayerPrefsPro2Cipher::encrypt(rvd::PlayerPrefsPro2::secret(), json);
    benchmark::DoNotOptimize(sealed.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_TripleDesOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
