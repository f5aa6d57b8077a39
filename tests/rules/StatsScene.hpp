#pragma once
// A small scene for the stat totals, monster combat numbers, conditions and skills: the record
// owner, the table owner fed from tests/rules/fixtures/stats/tables, both rules services, the
// special-ability texts and the unlock levels. The record starts from the constructor values with
// the weapon and skin slots emptied (no items, no stat points, every level 0), and MAX_EQ_INDEX
// counts the fixture rows.
//
// Fixture rows:
// - monsters (element, attack, HP, defence): 1 (1, 100, 1000, 50; range 3.5, speeds 1.2 and 0.8,
//   normal-attack condition chance 30), 2 (2, 10, 100, 0; range 6), 3 (3, 7, 250, 100), 4 (1, 100,
//   1000, 50: a twin of 1), 5 (4, 50, 500, 20), 6 (5, 10, 100, 5), 7 (2, 1, 1, 0: power 0);
// - weapons: 1 (element 3; main 1 +30, special 2 +7, passive 6 +4), 2 (element 3; main 1 +10,
//   passive 1 +5), 3 (element 1, base damage 0);
// - helmets: 1 (element 1; main 7 +60), 2 (element 2; special 17 +10); armour 1 (element 1; main 7 +40);
// - skin 1 (element 2; main 6 +10); pets 1, 2, 3 of rarity 3, 1, 9;
// - charms: 1 (2 +3 and 2 +4), 2 (25 +5), 3 (28 +9 and 33 +11); sword soul 1 (damage up 6; 2 +1 and 13 +10);
// - secret books: 1 (damage up 2, attack 3, defence 4, HP 10 + 5 per level), 2 (8, 1, 1, 1 + 0);
// - adventurer grade 1 (attack 2 %, HP 3 %, potion 4);
// - ability rows 1..5, 11..40 (element rows, value = level; 21..25 two per level) and 51..75 (value =
//   level); row 5 starts at 7; the element rows take materials 110 + element;
// - conditions 1..50 (hit factor 1, tick factor 1, 5 s) but 2 (hit 0.5), 3 (tick 0.05), 4 (hit 1.5),
//   5 (hit 2, 7.5 s), 7 (hit 0.3, tick 0.001), 8 (tick 0.02), 9 (tick 0.03), 11 (hit 0.25), 13
//   (hit 3), 14 (hit 1.25); condition n is named by text 3000 + n and described by text 3100 + n;
// - monster skill 7 (damage value 125, cooldown 12); passive skills 1 (index 1 +20), 2 (1 +5),
//   3 (index 30, outside the array), 4 (5 +200).
// Texts: language text n reads "t<n>" ("r<n>" in Russian), 250 reads "s" and 716 "CD"; names "n<n>".

#include <gtest/gtest.h>

#include "FixtureConfig.hpp"
#include "data/record/DataManager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "data/record/GameData.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Database_Sp.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd::testing {

class StatsScene : public ::testing::Test {
 protected:
  StatsScene() : engine(fixture_config(RVD_SOURCE_DIR "/tests/rules/fixtures/stats")) {}

  void SetUp() override { build(); }

  /// Builds the scene; with `start` also runs the first frame, in which the services start.
  void build(bool start = true) {
    engine.scenes().define("Stats", [this](eng::SceneBuilder& b) {
      eng::Obj o = b.object("rules");
      b.add<DataManager>(o);
      tables = &b.add<DataTableManager>(o);
      tables->RUA = true;
      db = &b.add<DataBaseScript>(o);
      qel = &b.add<DataBaseScript_QEL>(o);
      sp = &b.add<Database_Sp>(o);
      unlock = &b.add<Unlock_Lv_Manager>(o);
      db->MAX_EQ_INDEX = {7, 3, 1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, 0, 1, 2, 1};
    });
    engine.scenes().load_now("Stats");
    if (start) {
      engine.step(eng::testing::kFrame);
      record() = GameData{};
      // A new record wears weapon 1 and skin 1; the tests start from bare slots.
      record().Equiped_1_Wp = 0;
      record().Equiped_Skin = 0;
      qel->Check_Language_Data();
    }
    engine.log().clear();
  }

  GameData& record() { return DataManager::Instance()->gameData; }
  ItemKindModel items() { return ItemKindModel(record()); }

  /// Owns item `index` of `kind`, at an upgrade level, and equips it when asked.
  void own(int kind, int index, int level = 0, bool equip = false) {
    ItemKindModel m = items();
    m.set_owned(kind, index);
    m.add_level(kind, index, level);
    if (equip) m.equip(kind, index);
  }

  /// Owns monster `index` at a level and grade.
  void own_monster(int index, int level, int grade) {
    record().Eq_0_Mon_Bool[static_cast<std::size_t>(index)] = true;
    record().Eq_0_Mon_Level[static_cast<std::size_t>(index)] = level;
    record().Eq_0_Mon_Grade[static_cast<std::size_t>(index)] = grade;
  }

  void language(int id) { engine.prefs().set_int("Language", id); }

  eng::Engine engine;
  DataTableManager* tables = nullptr;
  DataBaseScript* db = nullptr;
  DataBaseScript_QEL* qel = nullptr;
  Database_Sp* sp = nullptr;
  Unlock_Lv_Manager* unlock = nullptr;
};

}  // namespace rvd::testing
