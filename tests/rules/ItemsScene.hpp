#pragma once
// A small scene for the item service and the holdings: the record owner, the table owner fed from
// tests/rules/fixtures/items/tables, both rules services and the unlock levels. The record starts
// from the constructor values (no new-game values), and the item counts are set per test.
//
// Fixture rows: monsters 1..6 (element, rarity) = (1,1) (2,3) (1,5) (3,2) (2,4) (5,7); weapons 1
// (rarity 2, element 3, name 2001) and 12 (4, 1, 2012); helmets 1 (3, 4) and 5 (6, 2); skins 1
// (2, 5) and 3 (4, 1); charms 1 (rarity 2) and 5 (3); sword soul 2 (5); secret books 1 (1) and 4
// (3); pets 1, 2, 7, 8 of rarity 1, 2, 7, 8; materials 1 (1) and 11 (3). Texts: language 857 and
// 876 read "t857", "t876"; names 1001, 1005, 2012, 2105, 4702 read "n<id>".

#include <gtest/gtest.h>

#include "FixtureConfig.hpp"
#include "data/record/DataManager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "data/record/GameData.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/Frame.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd::testing {

class ItemsScene : public ::testing::Test {
 protected:
  /// The fixture tables, or another folder of tables (the shipped ones).
  explicit ItemsScene(const char* assets_dir = RVD_SOURCE_DIR "/tests/rules/fixtures/items")
      : engine(fixture_config(assets_dir)) {}

  void SetUp() override {
    engine.scenes().define("Items", [this](eng::SceneBuilder& b) {
      eng::Obj o = b.object("rules");
      b.add<DataManager>(o);
      tables = &b.add<DataTableManager>(o);
      db = &b.add<DataBaseScript>(o);
      qel = &b.add<DataBaseScript_QEL>(o);
      unlock = &b.add<Unlock_Lv_Manager>(o);
    });
    engine.scenes().load_now("Items");
    engine.step(eng::testing::kFrame);
    record() = GameData{};
    engine.log().clear();
  }

  GameData& record() { return DataManager::Instance()->gameData; }

  eng::Engine engine;
  DataTableManager* tables = nullptr;
  DataBaseScript* db = nullptr;
  DataBaseScript_QEL* qel = nullptr;
  Unlock_Lv_Manager* unlock = nullptr;
};

}  // namespace rvd::testing
