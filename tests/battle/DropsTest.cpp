// The drops of a wave with scripted rolls, on stage rows the tests put into the shipped tables: the
// tutorial's forced monster, the rarity range, the comparisons at their edges, the charm that never
// drops twice, the substitute monster, the egg of the bonus, the unlock vetoes, the party's share of
// experience, the materials a wave forgets; and the boss's loot scattered once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FxScene.hpp"
#include "ShippedScene.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/objects/God_Mode.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd {
namespace {

/// A roll no chance below 100 wins.
constexpr float kLose = 100;

class Drops : public fx_testing::Recorders, public testing::ShippedScene {
 protected:
  Drops() {
    record().playerLevel = 10;
    open();
  }

  /// A fresh scene with the controller, a factory whose loot templates note what they are told, and
  /// the test switch (off).
  void open() {
    notes.clear();
    build([&](eng::SceneBuilder& b) {
      battle = &b.add<GameScript_Adv_Battle>(b.object("Battle"));
      ItemManager_InBattle& f = b.add<ItemManager_InBattle>(b.object("Factory"));
      f.OB_ITEM_ITEMS = &recorder("Small");
      f.OB_ITEM_ITEMS_BIG = &recorder("Big");
      f.OB_ITEM_MON_SOUL = &recorder("Soul");
      f.OB_ITEM_EQUIPMENT = &recorder("Equipment");
      b.add<God_Mode>(b.object("God_Mode"));
    });
  }

  const DataBaseScript_QEL& qel() { return *DataBaseScript_QEL::instance; }
  DataTableManager& tables() { return *DataTableManager::Instance; }

  /// An adventure stage with only a taming monster and its chance, no enemies.
  static RefStage1 adventure(int monster, float search) {
    RefStage1 r;
    r.DROP_MON_INDEX = monster;
    r.DROP_MON_PERSENT = search;
    return r;
  }
  /// Puts `row` under mode 1's stage key `stage`.
  void put(int stage, const RefStage1& row) {
    tables().refStage1.erase(stage);
    tables().refStage1.add(stage, row);
  }
  /// The wave's set-up and then its drops, as the scene manager runs them, with the five rolls.
  void wave(int mode, int stage, std::vector<float> rolls) {
    battle->SetWave_Setting(mode, stage, {}, 0);
    engine.random().script_floats(std::move(rolls));
    battle->SetDrop_Items_Data(mode, stage);
  }
  /// The first monster of rarity `rare` (and element `ele` when given).
  int monster(int rare, int ele = 0) {
    for (int i = 2; i < 500; ++i)
      if (qel().Get_Rare_by_mon_index(i) == rare && (ele == 0 || qel().Get_Elemental_by_mon_index(i) == ele)) return i;
    ADD_FAILURE() << "no monster of rarity " << rare;
    return 1;
  }
  /// Marks the item owned, or checks it is not (cases go from not owned to owned).
  void own(int kind, int index, bool owned) {
    if (owned && !qel().Get_Equipment_Bool(kind, index)) DataBaseScript_QEL::instance->ToGet_Equipment_Bool(kind, index);
    ASSERT_EQ(qel().Get_Equipment_Bool(kind, index), owned);
  }
  std::size_t count(const std::string& note) const { return static_cast<std::size_t>(std::count(notes.begin(), notes.end(), note)); }

  GameScript_Adv_Battle* battle = nullptr;
};

TEST_F(Drops, TheFirstAdventureStagesForceTheirMonsterUntilItIsOwned) {
  struct Case {
    int stage;
    bool owned;
    bool shows;
    int level;
  };
  const Case cases[] = {
      {1, false, true, 1}, {5, false, true, 1}, {9, false, true, 5}, {10, false, true, 8},
      {3, false, false, 0}, {1, true, false, 0},
  };
  const int m = monster(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    own(0, m, c.owned);
    put(c.stage, adventure(m, 0));
    wave(1, c.stage, {kLose, kLose, kLose, kLose, kLose});
    EXPECT_EQ(battle->Bool_TAMING_VIEW_MONSTER, c.shows);
    EXPECT_EQ(battle->Bool_GET_MONSTER, c.shows);  // the throw does not roll again for it
    EXPECT_EQ(battle->Bool_Tutorial_Static, c.shows);
    if (c.shows) {
      EXPECT_EQ(battle->GET_MONSTER_INDEX, m);
      EXPECT_EQ(battle->GET_MONSTER_LEVEL, c.level);
      EXPECT_EQ(battle->GET_MONSTER_CHEAT, DataBaseScript::instance->Check_String_Taming_Cheat(m));
    }
  }
}

TEST_F(Drops, AStageWithARarityRangeAlwaysDropsAtTheTopRarityWhenTheRollIsWon) {
  RefStage2 row;
  row.STAGE_DROP_EQ_TYPE = 1;
  row.STAGE_DROP_EQ_PER = 30;
  row.STAGE_DROP_EQ_RARE_MIN = 2;
  row.STAGE_DROP_EQ_RARE_MAX = 5;
  tables().refStage2.erase(1);
  tables().refStage2.add(1, row);
  for (const auto& [roll, rare] : {std::pair{30.0f, 5}, std::pair{30.5f, 2}}) {
    SCOPED_TRACE(roll);
    wave(2, 1, {roll, kLose, kLose, kLose, kLose});
    EXPECT_TRUE(battle->Bool_GET_EQ1);
    EXPECT_EQ(battle->GET_EQ1_TYPE, 1);
    EXPECT_EQ(qel().Get_Equipment_Rare(1, battle->GET_EQ1_INDEX), rare);
  }
}

TEST_F(Drops, EquipmentDropsAtAnEqualRollAndAnOwnedCharmNeverDropsAgain) {
  struct Case {
    const char* what;
    int kind2;
    bool owned2;
    float roll1, roll2;
    bool drop1, drop2;
  };
  const Case cases[] = {
      {"equal rolls win", 1, false, 40, 50, true, true},
      {"higher rolls lose", 1, false, 40.5f, 50.5f, false, false},
      {"an owned weapon drops again", 1, true, kLose, 50, false, true},
      {"a new charm drops", 13, false, kLose, 50, false, true},
      {"an owned charm never drops", 13, true, kLose, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own(c.kind2, 4, c.owned2);
    RefStage1 row = adventure(0, 0);
    row.DROP_EQ1_TYPE = 3;
    row.DROP_EQ1_INDEX = 2;
    row.DROP_EQ1_PERSENT = 40;
    row.DROP_EQ2_TYPE = c.kind2;
    row.DROP_EQ2_INDEX = 4;
    row.DROP_EQ2_PERSENT = 50;
    put(3, row);
    wave(1, 3, {c.roll1, c.roll2, kLose, kLose, kLose});
    EXPECT_EQ(battle->Bool_GET_EQ1, c.drop1);
    EXPECT_EQ(battle->Bool_GET_EQ2, c.drop2);
  }
}

TEST_F(Drops, WhenTheSearchFailsASubstituteOfTheSameElementComesWithItsOwnChance) {
  const int m = monster(4);  // base chance 40
  const int ele = qel().Get_Elemental_by_mon_index(m);
  put(3, adventure(m, 0));
  for (const auto& [roll, tamed] : {std::pair{75.0f, true}, std::pair{75.5f, false}}) {
    SCOPED_TRACE(roll);
    // The search fails; the substitute's roll 75 meets its chance; then a rarity-3 pick (base 75).
    wave(1, 3, {kLose, kLose, roll, kLose, 75, 50});
    EXPECT_TRUE(battle->Bool_TAMING_VIEW_MONSTER);
    EXPECT_NE(battle->GET_MONSTER_INDEX, m);
    EXPECT_EQ(qel().Get_Rare_by_mon_index(battle->GET_MONSTER_INDEX), 3);
    EXPECT_EQ(qel().Get_Elemental_by_mon_index(battle->GET_MONSTER_INDEX), ele);
    EXPECT_EQ(battle->GET_MONSTER_ELEMENTAL, ele);
    EXPECT_EQ(battle->Bool_GET_MONSTER, tamed);
  }
  // A substitute roll past its 75 leaves the stage without a monster to tame.
  wave(1, 3, {kLose, kLose, 0, kLose, 75.5f});
  EXPECT_FALSE(battle->Bool_TAMING_VIEW_MONSTER);
  EXPECT_FALSE(battle->Bool_GET_MONSTER);
}

TEST_F(Drops, TheTestSwitchOffersItsMonsterInstead) {
  God_Mode::instance->Bool_Bool_TestMode = true;
  God_Mode::instance->Monster_Drop_Index = 5;
  put(3, adventure(monster(4), 100));
  wave(1, 3, {kLose, kLose, kLose, 0, kLose});
  EXPECT_TRUE(battle->Bool_TAMING_VIEW_MONSTER);
  EXPECT_EQ(battle->GET_MONSTER_INDEX, 5);
  EXPECT_EQ(battle->GET_MONSTER_INDEX_CSV_DEFAULT, monster(4));
}

TEST_F(Drops, TheEggBonusIsThatOfTheEggSelectedBeforeTheWavesOwnChoice) {
  const int m = monster(4);  // base chance 40; the egg of its element adds 40
  const int ele = qel().Get_Elemental_by_mon_index(m);
  put(3, adventure(m, 100));
  settings::EGG_USE_ON.set(1);  // the wave's choice is the normal egg
  battle->Selected_Tame_Egg = ele;
  wave(1, 3, {kLose, kLose, 70, 0, kLose});
  EXPECT_TRUE(battle->Bool_GET_MONSTER);  // 70 <= 40 + 40
  EXPECT_EQ(battle->Selected_Tame_Egg, 0);
  wave(1, 3, {kLose, kLose, 70, 0, kLose});
  EXPECT_FALSE(battle->Bool_GET_MONSTER);  // the normal egg adds nothing

  // With elemental eggs in use and one held, the wave picks the egg of the monster's element.
  settings::EGG_USE_ON.set(0);
  record().Egg_Have[static_cast<std::size_t>(ele)] = 1;
  wave(1, 3, {kLose, kLose, 70, 0, kLose});
  EXPECT_EQ(battle->Selected_Tame_Egg, ele);
}

TEST_F(Drops, TheUnlockLevelVetoesEvenTheTutorialDrop) {
  struct Case {
    int unlock;
    bool drops;
  };
  record().playerLevel = 2;
  for (const Case& c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.unlock);
    Unlock_Lv_Manager::instance->LV_0_Equipment_BTN = c.unlock;
    RefStage1 row = adventure(0, 0);
    row.DROP_EQ1_TYPE = 3;
    row.DROP_EQ1_INDEX = 7;
    put(3, row);
    own(3, 7, false);
    wave(1, 3, {kLose, kLose, kLose, kLose, kLose});
    EXPECT_EQ(battle->Bool_GET_EQ1, c.drops);
  }
}

TEST_F(Drops, ThePartySharesItsExperienceOverTheFilledSlotsOfSix) {
  struct Case {
    std::vector<std::int32_t> party;
    int each;
  };
  const Case cases[] = {{{1, 26, 0, 51, 76, 0}, 2}, {{1, 26, 51, 76, 2, 3}, 1}, {{0, 0, 0, 0, 0, 0}, 0}};
  RefStage1 row = adventure(0, 0);
  row.GET_EXP = 10;
  put(3, row);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.each);
    record().Equiped_0_Mon = c.party;
    wave(1, 3, {kLose, kLose, kLose, kLose, kLose});
    EXPECT_EQ(battle->GET_EXP_MONSTER_TOTAL, 10);
    EXPECT_EQ(battle->GET_EXP_PLAYER, 10);
    EXPECT_EQ(battle->GET_EXP_MONSTER_ONE, c.each);
  }
}

TEST_F(Drops, AWaveForgetsTheMaterialsPickedUpBeforeItAndPaysTheFixedOne) {
  RefStage1 row = adventure(0, 0);
  row.DROP_MAT_INDEX = 150;
  row.DROP_MAT_NUM = 2;
  put(3, row);
  wave(1, 3, {kLose, kLose, kLose, kLose, kLose});
  battle->TOGET_MATERIAL(3, 4);
  battle->TOGET_MATERIAL(150, 1);
  battle->TOGET_MON_SOUL(7, 1);
  battle->TOGET_GOLD(25);
  EXPECT_EQ(battle->GET_MATERIALS[3], 4);
  EXPECT_EQ(battle->GET_MATERIALS[150], 3);
  wave(1, 3, {kLose, kLose, kLose, kLose, kLose});
  EXPECT_EQ(battle->GET_MATERIALS[3], 0);
  EXPECT_EQ(battle->GET_MATERIALS[150], 2);
  EXPECT_TRUE(battle->Bool_GET_STATIC_MAT);
  EXPECT_EQ(battle->GET_MON_SOUL[7], 1);  // souls and gold stay for the whole battle
  EXPECT_EQ(battle->GET_MAP_DROP_GOLD, 25);
  // A report outside the cells is refused with a line.
  battle->TOGET_MATERIAL(200, 1);
  battle->TOGET_MON_SOUL(-1, 1);
  EXPECT_EQ(engine.log().count("GameScript_Adv_Battle: material 200 has no cell"), 1u);
}

TEST_F(Drops, TheBossScattersTheStagesLootOnceAScene) {
  struct Case {
    int gold;
    std::size_t small, big;
  };
  const Case cases[] = {{2500, 3, 2}, {30000, 3, 20}, {20999, 3, 20}, {3, 1, 0}, {1, 1, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    open();
    RefStage1 row = adventure(0, 0);
    row.GET_GOLD = c.gold;
    put(3, row);
    wave(1, 3, {kLose, kLose, kLose, kLose, kLose});
    battle->DROP_ITEM_BOSS_2D_ITEM_VIEW({1, 2, 0});
    EXPECT_EQ(count("+Small"), c.small);
    EXPECT_EQ(count("+Big"), c.big);
    EXPECT_EQ(count("Set_Item_Type(1)"), c.small + c.big);
  }
  // Souls, and the equipment of each drop won; a second boss scatters nothing.
  open();
  RefStage1 row = adventure(0, 0);
  row.DROP_EQ1_TYPE = 3;
  row.DROP_EQ1_INDEX = 2;
  row.DROP_EQ1_PERSENT = 100;
  put(3, row);
  wave(1, 3, {0, kLose, kLose, kLose, kLose});
  battle->GET_MAP_GET_SOUL_INDEX = 82;
  battle->GET_MAP_GET_SOUL_NUMB = 2;
  battle->DROP_ITEM_BOSS_2D_ITEM_VIEW({});
  EXPECT_EQ(count("Set_Soul(82)"), 2u);
  EXPECT_EQ(count("Set_Equipment_Type(3,2)"), 1u);
  notes.clear();
  battle->DROP_ITEM_BOSS_2D_ITEM_VIEW({});
  EXPECT_TRUE(notes.empty());
}

TEST_F(Drops, TheBossScattersUpToThreeTokensOfEachCurrencyAsItsOwnKind) {
  struct Case {
    int ruby, bcoin, exp_stone;
    std::size_t rubies, bcoins, exp_stones;
  };
  const Case cases[] = {{1, 2, 3, 1, 2, 3}, {7, 0, 2, 3, 0, 2}, {0, 5, 0, 0, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ruby) + " " + std::to_string(c.bcoin) + " " + std::to_string(c.exp_stone));
    open();
    put(3, adventure(0, 0));
    wave(1, 3, {kLose, kLose, kLose, kLose, kLose});
    battle->GET_MAP_RUBY = c.ruby;
    battle->GET_MAP_BCOIN = c.bcoin;
    battle->GET_MAP_EXPSTONE = c.exp_stone;
    battle->DROP_ITEM_BOSS_2D_ITEM_VIEW({});
    EXPECT_EQ(count("Set_Item_Type(3)"), c.rubies);
    EXPECT_EQ(count("Set_Item_Type(4)"), c.bcoins);
    EXPECT_EQ(count("Set_Item_Type(5)"), c.exp_stones);
    EXPECT_EQ(count("+Small"), c.rubies + c.bcoins + c.exp_stones) << "tokens are small pickups, no gold";
    EXPECT_EQ(count("+Big"), 0u);
  }
}

}  // namespace
}  // namespace rvd
