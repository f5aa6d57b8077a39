// Battle drops, searching and taming, and the rules of the dungeon modes.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "EconomyScene.hpp"
#include "engine/io/Random.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {
namespace {

using testing::EconomyScene;

TEST_F(EconomyScene, SearchFindsAMonsterOfTheElementByARarityRoll) {
  EXPECT_EQ(db->Get_Persent_Search_Monster(1, 5, true), 10.0f);
  EXPECT_EQ(db->Get_Persent_Search_Monster(7, 30, false), 75.0f);
  struct Case {
    float roll;
    int element, monster;
  };
  // Element 1: monster 6 has rarity 5, monster 4 rarity 4, monster 2 rarity 3.
  const Case cases[] = {{0, 1, 6}, {0.09f, 1, 6}, {0.1f, 1, 4},  {4.99f, 1, 4},
                        {5, 1, 2}, {100, 1, 2},   {0.05f, 3, 7}, {50, 3, 11}};
  rng().seed(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.roll) + " element " + std::to_string(c.element));
    rng().script_floats({c.roll});
    EXPECT_EQ(db->Get_Monster_Index_by_Search_Normal(2, 4, c.element), c.monster);
  }
}

TEST_F(EconomyScene, TamingChanceByRarityAndTheEggsShare) {
  struct Case {
    int monster;
    float taming, soul_drop;
  };
  const Case cases[] = {
      {10, 75, 0},                            // rarity 2
      {2, 75, 10},                            // rarity 3
      {4, 40, 3},                             // rarity 4
      {6, 10, 1},                             // rarity 5
      {8, 1, 0.1f},                           // rarity 6
      {9, 1, 0.01f},                          // rarity 7
      {0, 0, 0},     {-4, 0, 0}, {13, 0, 0},  // no row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monster);
    EXPECT_EQ(db->Get_Persent_Taming_Monster(c.monster), c.taming);
    EXPECT_EQ(db->Get_Persent_Drop_Monsoul(c.monster), c.soul_drop);
  }

  struct EggCase {
    int egg, monster;
    float shown, added;  ///< added to a base chance of 40
  };
  const EggCase eggs[] = {{3, 3, 100, 40}, {1, 2, 25, 10}, {0, 0, 0, 0}, {-1, -1, 0, 0}, {5, 0, 25, 10}};
  for (const EggCase& c : eggs) {
    SCOPED_TRACE(std::to_string(c.egg) + "/" + std::to_string(c.monster));
    EXPECT_EQ(db->Get_Persent_Up_Taming_by_Eggs(c.egg, c.monster), c.shown);
    EXPECT_FLOAT_EQ(db->Plus_Persent_Monster_Taming_Elemental_Egg(40, c.egg, c.monster), c.added);
  }
}

TEST_F(EconomyScene, DroppedMonsterLevelsFollowTheRarity) {
  struct Case {
    int monster, lowest, highest;
  };
  // Scripted candidates are held inside the asked range, so the extremes show its ends.
  const Case cases[] = {{2, 1, 5}, {4, 3, 6}, {6, 9, 14}, {8, 10, 19}, {9, 10, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monster);
    rng().script_ints({-1000, 1000});
    EXPECT_EQ(db->Get_Drop_Monster_Level_By_Monindex(c.monster), c.lowest);
    EXPECT_EQ(db->Get_Drop_Monster_Level_By_Monindex(c.monster), c.highest);
  }
  // Monster 1 (rarity 6) drops at level 1 like every index below 2, and so do rarities outside 3..7,
  // without a draw.
  rng().script_ints({77});
  EXPECT_EQ(db->Get_Drop_Monster_Level_By_Monindex(1), 1);
  EXPECT_EQ(db->Get_Drop_Monster_Level_By_Monindex(10), 1);
  EXPECT_EQ(db->Get_Drop_Monster_Level_By_Monindex(0), 1);
  EXPECT_EQ(rng().range(0, 100), 77);
}

TEST_F(EconomyScene, TamingKeyIsTheMonstersFruitOrder) {
  EXPECT_EQ(db->Check_String_Taming_Cheat(2), "31425");
  EXPECT_EQ(db->Check_String_Taming_Cheat(3), "0");
  const std::string fallback = db->Check_String_Taming_Cheat(0);
  ASSERT_EQ(fallback.size(), 6u);
  for (char ch : fallback) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ch)));
  // A monster without a row never gets a key that the first throw would match.
  EXPECT_EQ(db->Check_String_Taming_Cheat(13), fallback);
}

TEST_F(EconomyScene, NormalMaterialDropsAreCraftingBasesAndFirstStones) {
  const std::set<int> drops{1, 2, 3, 4, 5, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56};
  rng().script_ints({0, 14, 100});
  EXPECT_EQ(db->GET_DROP_Material_Normal(), 1);
  EXPECT_EQ(db->GET_DROP_Material_Normal(), 56);
  EXPECT_EQ(db->GET_DROP_Material_Normal(), 56);
  rng().seed(5);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(db->GET_DROP_Material_Normal());
  EXPECT_EQ(seen, drops);
}

TEST_F(EconomyScene, AttackRangeVariesByTenPercentAndNeverBelowZero) {
  rng().script_floats({-1000, 1000, 1000, -1000});
  EXPECT_FLOAT_EQ(db->Get_Persent_Plus_Miuns_10_Random(100), 90);
  EXPECT_FLOAT_EQ(db->Get_Persent_Plus_Miuns_10_Random(100), 110);
  EXPECT_FLOAT_EQ(db->Get_Persent_Plus_Miuns_10_Random(-10), 0);  // from 0 down to -11
  EXPECT_FLOAT_EQ(db->Get_Persent_Plus_Miuns_10_Random(-10), -11);
}

TEST_F(EconomyScene, SweepGoldIsAThirdOfTheDamageHeldInItsRangePlusFiveRandomAmounts) {
  struct Case {
    double damage;
    std::vector<int> draws;
    int gold;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {0, {200, 201, 202, 203, 204}, 2010},
      {3003, {200, 200, 200, 200, 200}, 2001},
      {3006, {399, 399, 399, 399, 399}, 1002 + 1995},
      {299997, {200, 200, 200, 200, 200}, 99999 + 1000},         // just below the cap: no cap draw
      {300000, {95000, 250, 250, 250, 250, 250}, 95000 + 1250},  // from 100000 on a random 90000..99999
      {300000, {-1, 0, 0, 0, 0, 0}, 90000 + 1000},
      {1e300, {1000000, 1000, 1000, 1000, 1000, 1000}, 99999 + 1995},
      {nan, {200, 200, 200, 200, 200}, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    rng().script_ints(c.draws);
    rng().script_ints({7});
    EXPECT_EQ(db->Get_Gold_Mimic_Damage_pass(c.damage), c.gold);
    EXPECT_EQ(rng().range(0, 100), 7);  // exactly the draws above were taken
  }
}

/// Gives the player a total in one battle bonus: item 1 of `kind` carries the bonus as its main
/// ability with value 0, so its upgrade level is the total while it is equipped.
class BonusScene : public EconomyScene {
 protected:
  static constexpr int kGold = 3;    // helmet 1: ability 10
  static constexpr int kDrop = 4;    // glove 1: ability 11
  static constexpr int kTaming = 5;  // armor 1: ability 26
  static constexpr int kSearch = 6;  // belt 1: ability 27

  void bonus(int kind, int total) {
    qel->ToEquip_Equipment(kind, 1);
    qel->ToPlus_Equipment_Level(kind, 1, total - qel->Get_Equipment_Plus(kind, 1));
    ASSERT_EQ(qel->Get_Equipment_Plus(kind, 1), total);
  }
};

TEST_F(BonusScene, DropAndGoldBonusesDoubleDuringTheirEventsButOnlyForAPlayerWithABonus) {
  struct Case {
    int total;
    bool event_holder, drop_event, gold_event;
    float drop;  ///< Plus_Persent_Drop_Item(10)
    int gold;    ///< Plus_Persent_GetGold(1000)
  };
  const Case cases[] = {
      // 20 x 0.01 in single precision lies just below 0.2, so 20 % of 1000 truncates to 199.
      {20, false, false, false, 2, 199},  // no event holder: the events are off
      {20, true, false, false, 2, 199},
      {20, true, true, false, 12, 199},  // the drop event adds 100 points to the drop bonus only
      {25, true, false, false, 2.5f, 250},
      {10, true, false, true, 1, 1100},  // the gold event adds 100 points to the gold bonus only
      {0, true, true, true, 0, 0},       // no bonus, nothing to double
      {-5, true, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + (c.drop_event ? " drop event" : "") +
                 (c.gold_event ? " gold event" : ""));
    bonus(kDrop, c.total);
    bonus(kGold, c.total);
    if (c.event_holder) {
      events().ON_Event_Drop2x = c.drop_event;
      events().ON_Event_Gold2x = c.gold_event;
    }
    EXPECT_FLOAT_EQ(db->Plus_Persent_Drop_Item(10), c.drop);
    EXPECT_EQ(db->Plus_Persent_GetGold(1000), c.gold);
  }
  // Large rewards stay inside an int.
  bonus(kGold, 1000);
  EXPECT_EQ(db->Plus_Persent_GetGold(2'000'000'000), INT_MAX);
  EXPECT_EQ(db->Plus_Persent_GetGold(-2'000'000'000), INT_MIN);
}

TEST_F(BonusScene, NormalEnemiesDropAMaterialUpToTenPercentPlusTheDropBonus) {
  struct Case {
    int total;
    bool drop_event;
    float roll;
    bool drops;
  };
  const Case cases[] = {
      {0, false, 10, true},       {0, false, 10.01f, false}, {0, true, 10.01f, false},  {20, false, 12, true},
      {20, false, 12.01f, false}, {20, true, 22, true},      {20, true, 22.01f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " roll " + std::to_string(c.roll));
    bonus(kDrop, c.total);
    events().ON_Event_Drop2x = c.drop_event;
    rng().script_floats({c.roll});
    EXPECT_EQ(db->Check_Bool_Drop_Normal_Material(), c.drops);
  }
}

TEST_F(BonusScene, TamingAndSearchBonusesScaleTheBaseChance) {
  events().ON_Event_Drop2x = true;  // the events leave taming and searching alone
  events().ON_Event_Gold2x = true;
  bonus(kTaming, 50);
  bonus(kSearch, 30);
  EXPECT_FLOAT_EQ(db->Plus_Persent_Monster_Taming(db->Get_Persent_Taming_Monster(4)), 20);  // rarity 4: 40
  EXPECT_FLOAT_EQ(db->Plus_Persent_Monster_Search(75), 22.5f);
  bonus(kTaming, 0);
  bonus(kSearch, -3);
  EXPECT_EQ(db->Plus_Persent_Monster_Taming(40), 0.0f);
  EXPECT_EQ(db->Plus_Persent_Monster_Search(75), 0.0f);
}

TEST_F(EconomyScene, ArenaAndModeConstants) {
  EXPECT_EQ(db->Get_Arena_Point(true), 10);
  EXPECT_EQ(db->Get_Arena_Point(false), 5);
  EXPECT_EQ(db->Get_Arena_Honor(true), 5);
  EXPECT_EQ(db->Get_Arena_Honor(false), 3);
  EXPECT_EQ(db->Get_Clear_Star_by_Time(), 180);
  EXPECT_EQ(db->Repeat_AutoBattle_Numb(), 30);
  const bool auto_potion[] = {true, true, false, false, true, true, false, false};  // kinds 0..7
  for (int kind = 0; kind < 8; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(db->Check_Bool_Can_Auto_Potion(kind), auto_potion[kind]);
  }
  EXPECT_FALSE(db->Check_Bool_Can_Auto_Potion(-1));
}

}  // namespace
}  // namespace rvd
