// save_loop PROFILE: the record owner on the profile's store, changing and saving the record every
// frame until it is killed (the kill test starts it). It prints "id <User_ID>" once the record is
// loaded or created, then "committed <gold>" after every frame whose save reached the store; gold
// goes up by one per save, so the stored record tells which save it holds.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "shell/flow/State_Manager.hpp"

namespace {
using eng::testing::kFrame;
constexpr const char* kScene = "2_Main";
/// Frames after which it stops by itself, should nobody kill it.
constexpr int kMaxFrames = 100000;
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save_loop PROFILE\n");
    return 2;
  }
  try {
    const std::filesystem::path profile = argv[1];
    eng::Config config = eng::testing::config();
    config.prefs = eng::Prefs::sqlite(profile / "prefs.sqlite3");
    config.device->unique_id = "00000000KILLTEST";
    eng::Engine e(std::move(config));
    e.scenes().define(kScene, [](eng::SceneBuilder& b) {
      const eng::Obj o = b.object("Managers");
      b.add<rvd::State_Manager>(o);
      b.add<rvd::DataManager>(o).ThisScene = kScene;
    });
    e.scenes().load_now(kScene);
    e.step(kFrame);  // the owner loads the record or creates a new game
    rvd::DataManager& owner = *e.find_first<rvd::DataManager>();
    if (!owner.ready() || !owner.gameData.User_ID) {
      std::fprintf(stderr, "save_loop: no record to change\n");
      return 1;
    }
    std::printf("id %s\n", owner.gameData.User_ID->c_str());
    std::fflush(stdout);
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      owner.gameData.gold += 1;
      owner.SaveData();
      e.step(kFrame);  // the frame's end writes the store
      if (e.prefs().dirty()) continue;
      std::printf("committed %.0f\n", owner.gameData.gold);
      std::fflush(stdout);
    }
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "save_loop: %s\n", ex.what());
    return 1;
  }
  return 0;
}
