// The save record against the shipped tables: each value that names no row, passes its cap or
// holds a negative amount is one fault, and a repair mends exactly that value.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

// Runs the save-record check and repair against the table files shipped under assets. The fixture
// loads a scene holding one DataTableManager, and the tests hand GameData records to its
// record_faults, which reports and changes nothing, and to repair_record, which reports the same
// faults and mends them. A default GameData has no fault of its own, so a test can spoil one value
// and pin down both the fault line and the mended value. The scene must be loaded before a test
// body runs, because its definition is what sets tables_.
class RecordCheck : public ::testing::Test {
 protected:
  RecordCheck() : engine_(shipped()) {
    engine_.scenes().define("Tables", [this](eng::SceneBuilder& b) {
      tables_ = &b.add<DataTableManager>(b.object("tables"));
    });
    engine_.scenes().load_now("Tables");
  }

  // Static because it runs while engine_ is still being initialised, so it must not lean on the
  // fixture's members.
  static eng::Config shipped() {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    return c;
  }

  eng::Engine engine_;
  // Points at the component made by the scene definition; it is null until load_now has run that
  // definition.
  DataTableManager* tables_ = nullptr;
};

// Levels sitting exactly on their caps pass, and so does 0 in a team slot, the same value a repair
// writes to empty one.
TEST_F(RecordCheck, ARecordOfPlayPasses) {
  GameData g;
  g.Equiped_0_Mon = {1, 2, 0, 0, 0, 0};
  g.playerLevel = 100;
  g.Eq_0_Mon_Level[1] = 100;
  g.Ability_Lv[1] = 50;  // the row's own cap
  g.gold = 1e15;
  EXPECT_TRUE(tables_->record_faults(g).empty());
}

TEST_F(RecordCheck, EachValueOutsideTheTablesIsOneFaultAndItsRepair) {
  struct Case {
    const char* line;  // the fault as a warning gives it
    std::function<void(GameData&)> spoil;
    std::function<bool(const GameData&)> mended;
  };
  // An unknown row becomes 0, a value above its cap becomes the cap, a negative one becomes 0 and
  // an overlong list is cut. So playerLevel 5000 ends as 100, while Eq_0_Mon_Level[3] goes from -2
  // to 0.
  const Case cases[] = {
      {"Equiped_0_Mon[2]: 100000 names no row of refRividudo; emptied",
       [](GameData& g) { g.Equiped_0_Mon[2] = 100000; }, [](const GameData& g) { return g.Equiped_0_Mon[2] == 0; }},
      {"Equiped_1_Wp: -3 names no row of ref1Weapon; emptied", [](GameData& g) { g.Equiped_1_Wp = -3; },
       [](const GameData& g) { return g.Equiped_1_Wp == 0; }},
      {"Now_Advanturer: 9999 names no row of ref19Adv; emptied", [](GameData& g) { g.Now_Advanturer = 9999; },
       [](const GameData& g) { return g.Now_Advanturer == 0; }},
      {"Selected_Partner_Monster: 501 names no row of refRividudo; emptied",
       [](GameData& g) { g.Selected_Partner_Monster = 501; },
       [](const GameData& g) { return g.Selected_Partner_Monster == 0; }},
      {"playerLevel: 5000 is above its cap 100; set to 100", [](GameData& g) { g.playerLevel = 5000; },
       [](const GameData& g) { return g.playerLevel == 100; }},
      {"Eq_0_Mon_Level[3]: -2 is below 0; set to 0", [](GameData& g) { g.Eq_0_Mon_Level[3] = -2; },
       [](const GameData& g) { return g.Eq_0_Mon_Level[3] == 0; }},
      {"Ability_Lv[1]: 51 is above its cap 50; set to 50", [](GameData& g) { g.Ability_Lv[1] = 51; },
       [](const GameData& g) { return g.Ability_Lv[1] == 50; }},
      {"Ability_Lv[199]: 3 is above its cap 0; set to 0", [](GameData& g) { g.Ability_Lv[199] = 3; },
       [](const GameData& g) { return g.Ability_Lv[199] == 0; }},
      {"Eq_18_Tb_Plus[4]: 101 is above its cap 100; set to 100", [](GameData& g) { g.Eq_18_Tb_Plus[4] = 101; },
       [](const GameData& g) { return g.Eq_18_Tb_Plus[4] == 100; }},
      {"Equiped_Potion_Trainer: 50 is above its cap 6; set to 6", [](GameData& g) { g.Equiped_Potion_Trainer = 50; },
       [](const GameData& g) { return g.Equiped_Potion_Trainer == 6; }},
      {"Random_Numb_Num: 100 is above its cap 99; set to 99", [](GameData& g) { g.Random_Numb_Num = 100; },
       [](const GameData& g) { return g.Random_Numb_Num == 99; }},
      {"gold: -0.5 is negative; set to 0", [](GameData& g) { g.gold = -0.5; },
       [](const GameData& g) { return g.gold == 0; }},
      {"Material_Have[7]: -3 is negative; set to 0", [](GameData& g) { g.Material_Have[7] = -3; },
       [](const GameData& g) { return g.Material_Have[7] == 0; }},
      {"Egg_Have: holds 5000 entries, more than its 11; cut to 11 entries",
       [](GameData& g) { g.Egg_Have.assign(5000, 1); },
       [](const GameData& g) { return g.Egg_Have.size() == 11; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    GameData g;
    c.spoil(g);
    // Copied after the spoiling and before the check, so the comparison below covers the whole
    // record and not just the spoilt field.
    const GameData spoilt = g;
    const std::vector<RecordFault> faults = tables_->record_faults(g);
    // Fatal on a mismatch, since the next line indexes the first fault.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line(), c.line);
    EXPECT_EQ(g, spoilt) << "a check changes nothing";

    const std::vector<RecordFault> repairs = tables_->repair_record(g);
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].line(), c.line);
    EXPECT_TRUE(c.mended(g));
    // A second check finds nothing, so the repaired value must itself satisfy the rule it broke.
    EXPECT_TRUE(tables_->record_faults(g).empty());
  }
}

// The length is one fault and the six slots that survive the cut are one each, which makes 7; the
// other 5994 entries add none. The length fault comes first and carries the bare field name, and
// the last one is slot [5].
TEST_F(RecordCheck, AnArrayTooLongIsJudgedOnlyWithinItsLength) {
  GameData g;
  g.Equiped_0_Mon.assign(6000, 100000);  // a hostile team: six bad slots and a long tail
  const std::vector<RecordFault> faults = tables_->record_faults(g);
  ASSERT_EQ(faults.size(), 7u);
  EXPECT_EQ(faults[0].field, "Equiped_0_Mon");
  EXPECT_EQ(faults[6].field, "Equiped_0_Mon[5]");
  tables_->repair_record(g);
  // Both repairs show here: the list is cut to six, and the surviving 100000s are emptied to 0.
  EXPECT_EQ(g.Equiped_0_Mon, std::vector<std::int32_t>(6, 0));
}

}  // namespace
}  // namespace rvd
