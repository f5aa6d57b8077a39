#pragma once
// The world map as the game opens it: a first scene whose kept-alive object carries the record owner
// (with the test's record), then a "SelectMap" scene with the table owner (fed from
// tests/lobby/fixtures/map/tables), both rules services with the fixture's limits, the stage
// vectors, unlock levels of the fixture's own, the state and scene components, and the map's own
// pages as the game builds them (the frame with the tutorial arrows and the whole map under it).
//
// Fixture content: the lobby fixture's rows (monsters 1..15, weapons 1 of rarity 1 and 25 of
// rarity 4, materials 151 of rarity 4 and 152 of rarity 5) and three stage tables: adventure
// stages 1..20, mode 4 stages 1..3 (gold 2000 + 100 x stage, experience stones 20 x stage,
// material 152, one soul piece of monster 82 per stage number), mode 5 stage 1 (nothing at all, no
// equipment drop either) and mode 6 stages 1 and 2 (1: a weapon of rarity 1, or 4 on a roll of at
// most 50, material 151 x 2 and 5 soul pieces of monster 3; 2: weapon 1 at a chance of 100). Texts
// n read "t<n>".
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/tables/DataTableManager.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Random.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/TouchArea.hpp"
#include "lobby/map/Select_Map.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/SceneBuilders.hpp"
#include "shell/flow/Main_DontDes.hpp"
#include "shell/flow/Scene_Manager.hpp"
#include "shell/flow/State_Manager.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd::testing {

using eng::testing::kFrame;

/// The fixture's chapters (the builder makes a button for each of the shipped ones).
inline constexpr int kMapChapters = 6;
/// The fixture's stage counts of the dungeon modes.
inline constexpr int kMapDungeonStages = 3;
/// The fixture's unlock level of mode m: 2 x m (modes 2 to 12).
constexpr int map_unlock_level(int mode) { return 2 * mode; }

class MapScene : public ::testing::Test, public ScreenDriver {
 protected:
  MapScene() : engine(config()) {
    drive(engine);
    engine.scenes().define("Boot", [](eng::SceneBuilder& b) {
      eng::Obj managers = b.object("Managers");
      b.add<Main_DontDes>(managers);
      b.add<DataManager>(managers);
    });
    // The scenes the map leads to, empty: a test sees the load the map asks for.
    for (const char* next : {"Loading_togame", "Loading_tolobby", "Loading_toworld"})
      engine.scenes().define(next, [](eng::SceneBuilder&) {});
    DataManager::init_store();
    PlayerPrefsPro2::SetClass(DataManager::kRecordKey, GameData{});
    engine.scenes().load_now("Boot");
    engine.step(kFrame);
    PlayerPrefsPro2::DeleteKey(DataManager::kRecordKey);
  }

  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = RVD_SOURCE_DIR "/tests/lobby/fixtures/map";
    return c;
  }

  /// Builds the map scene (its components are created; the first frame has not run yet).
  void open_map() {
    engine.scenes().define("SelectMap", [this](eng::SceneBuilder& b) {
      eng::Obj rules = b.object("rules");
      b.add<DataTableManager>(rules);
      db = &b.add<DataBaseScript>(rules);
      db->MAX_CHAPTER = kMapChapters;
      db->MAX_EQ_INDEX[0] = 14;
      db->MAX_EQ_INDEX[1] = 25;
      for (int* stages : {&db->MAX_MODE_2_DARKCASTLE, &db->MAX_MODE_3_BEAST, &db->MAX_MODE_4_CHEST,
                          &db->MAX_MODE_5_NAZARIC, &db->MAX_MODE_6_BONG, &db->MAX_MODE_7_GOLEM,
                          &db->MAX_MODE_8_DRAGON, &db->MAX_MODE_9_ADV, &db->MAX_MODE_10_UNLIMITTOWER,
                          &db->MAX_MODE_11_ARENA, &db->MAX_MODE_12_ELDERDRAGON})
        *stages = kMapDungeonStages;
      b.add<Map_Csv_Manager>(rules);
      qel = &b.add<DataBaseScript_QEL>(rules);
      Unlock_Lv_Manager& unlock = b.add<Unlock_Lv_Manager>(rules);
      for (int m = 2; m <= 12; ++m) unlock.LV_UNLOCK_MODE[static_cast<std::size_t>(m)] = map_unlock_level(m);
      state = &b.add<State_Manager>(b.object("state"));
      b.add<Scene_Manager>(b.object("scenes"));
      scene::build_SelectMap(b);
    });
    engine.scenes().load_now("SelectMap");
    map = Select_Map::instance.get();
  }

  /// Opens the map and runs its first frame.
  void enter_map() {
    open_map();
    engine.step(kFrame);
  }

  /// The save record in memory, and as it was last stored.
  GameData& record() { return DataManager::Instance()->gameData; }
  GameData stored() { return PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey); }
  bool saved() { return PlayerPrefsPro2::HasKey(DataManager::kRecordKey); }

  /// The living object `name` (shown or not), the newest of that name.
  eng::Obj object(std::string_view name) const {
    eng::Obj found;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name) found = o->handle();
    return found;
  }
  /// The newest living component T on an object called `name`.
  template <class T>
  T* component(std::string_view name) const {
    const eng::Obj o = object(name);
    return o ? o->find<T>() : nullptr;
  }
  /// Whether the touch area of the object `name` takes taps.
  bool touchable(std::string_view name) const {
    const eng::ui::TouchArea* area = component<eng::ui::TouchArea>(name);
    return area && area->enabled();
  }

  eng::Engine engine;
  DataBaseScript* db = nullptr;
  DataBaseScript_QEL* qel = nullptr;
  State_Manager* state = nullptr;
  Select_Map* map = nullptr;
};

}  // namespace rvd::testing
