// Holdings by currency kind, carrying capacity of potions and eggs, refill checks, and the badge
// checks over owned and equipped items.
#include <gtest/gtest.h>

#include <string>

#include "ItemsScene.hpp"
#include "data/record/GameData.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/CarryCapacity.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {
namespace {

using testing::ItemsScene;

// ---- holdings ----

TEST_F(ItemsScene, HoldingsReadEachCurrencyKind) {
  // g is a reference into the scene, so a value assigned here is what db reads on its next call.
  // The seeded amounts all differ, which makes a type that reads a neighbour's field stand out.
  GameData& g = record();
  g.gold = 12.5;
  g.gem = 7;
  g.ruby = 3;
  g.bcoin = 4;
  g.exp_stone = 5;
  g.Material_Have[11] = 2.5;
  struct Case {
    int type, etc;
    double want;
  };
  const Case cases[] = {
      {0, 11, 2.5}, {0, 12, 0}, {1, 0, 12.5}, {1, 999, 12.5},  // the index is read for materials only
      {2, 0, 7.0},  {3, 0, 3},  {4, 0, 4},    {5, 0, 5},      {6, 0, 0}, {-1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.etc));
    EXPECT_EQ(db->Now_Item_By_Type(c.type, c.etc), c.want);
  }
}

// The return value is 0 for additions and withdrawals alike, so a caller that wants the new
// balance has to read it back from the record.
TEST_F(ItemsScene, AddingToHoldingsWritesTheRecordAndAnswersZero) {
  GameData& g = record();
  g.gem = 10;
  g.gold = 1.5;
  EXPECT_EQ(db->Plus_Item_By_Type(2, 0, -5), 0.0);
  EXPECT_EQ(g.gem, 5);
  EXPECT_EQ(db->Plus_Item_By_Type(1, 0, 100), 0.0);
  EXPECT_EQ(g.gold, 101.5);
  db->Plus_Item_By_Type(0, 11, 3);
  db->ToGet_Material(11, 4);
  EXPECT_EQ(g.Material_Have[11], 7.0);
  db->Plus_Item_By_Type(5, 0, 2);
  db->Plus_Item_By_Type(4, 0, 2);
  db->Plus_Item_By_Type(3, 0, 2);
  EXPECT_EQ(g.exp_stone + g.bcoin + g.ruby, 6.0);

  // This is a copy, not a reference, so it keeps the state from before the rejected calls; an
  // empty answer from first_difference means no field moved.
  const GameData before = g;
  EXPECT_EQ(db->Plus_Item_By_Type(6, 0, 50), 0.0);  // no such holding
  EXPECT_EQ(first_difference(g, before), "");
  db->ToGet_Material(200, 1);  // past the record's 200 materials
  EXPECT_EQ(first_difference(g, before), "");
  EXPECT_TRUE(engine.log().contains("Material_Have[200]"));
}

TEST_F(ItemsScene, MaterialRarityComesFromItsRow) {
  EXPECT_EQ(db->Get_Rare_Material(11), 3);
  EXPECT_EQ(db->Get_Rare_Material(1), 1);
  EXPECT_EQ(db->Get_Rare_Material(0), 1);  // without touching the table
  EXPECT_EQ(db->Get_Rare_Material(-3), 1);
  // This has to come before the lookup of row 50, which writes a refMaterial line. Index 0 and
  // negatives get rarity 1 silently, a missing row gets 1 with a log line.
  EXPECT_FALSE(engine.log().contains("refMaterial"));
  EXPECT_EQ(db->Get_Rare_Material(50), 1);
  EXPECT_TRUE(engine.log().contains("refMaterial has no row 50"));
}

// ---- carrying capacity ----

TEST(CarryCapacity, WeightsByKind) {
  const int potions[] = {3, 10, 15, 30, 10, 20, 50};
  const int eggs[] = {10, 25, 25, 25, 25, 25};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(DataBaseScript::Get_Potion_Weight(k), potions[k]) << k;
  for (int k = 0; k < 6; ++k) EXPECT_EQ(DataBaseScript::Get_Eggs_Weight(k), eggs[k]) << k;
  for (int k : {-1, 7, 9, 1000}) EXPECT_EQ(DataBaseScript::Get_Potion_Weight(k), 1) << k;
  for (int k : {-1, 6, 10}) EXPECT_EQ(DataBaseScript::Get_Eggs_Weight(k), 1) << k;
}

TEST(CarryCapacity, IsTheWeightDividedDownButNeverBelowOne) {
  struct Case {
    const char* what;
    int total_weight;
    bool egg;
    int kind, want;
  };
  // The division truncates: 59 / 30 gives 1. A negative total is raised like a zero one, since -40
  // / 10 gives -4, below the minimum of 1.
  const Case cases[] = {
      {"29 / 30", 29, false, 3, 1},  // rounds down to 0, raised to 1
      {"59 / 30", 59, false, 3, 1},
      {"60 / 30", 60, false, 3, 2},
      {"30 / 3", 30, false, 0, 10},  // a new hero's weight
      {"9 / 1 (a kind without a weight)", 9, false, 9, 9},
      {"1 / 1", 1, false, 9, 1},
      {"0", 0, false, 1, 1},
      {"negative", -40, false, 1, 1},
      {"50 / 10 egg", 50, true, 0, 5},
      {"49 / 25 egg", 49, true, 1, 1},
      {"50 / 25 egg", 50, true, 1, 2},
      {"77 / 1 egg", 77, true, 6, 77},
  };
  GameData g;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CarryCapacity carry(g, c.total_weight);
    EXPECT_EQ(c.egg ? carry.egg_capacity(c.kind) : carry.potion_capacity(c.kind), c.want);
  }
}

TEST(CarryCapacity, ARefillAddsSomethingOnlyBelowCapacity) {
  constexpr int kWeight = 60;  // 20, 6, 4, 2, 6, 3, 1 potions; 6 and 2 eggs
  GameData g;
  // carry looks at g when asked rather than copying it here, so the edits below change its answers
  // without building it again.
  const CarryCapacity carry(g, kWeight);
  for (int k = 0; k < CarryCapacity::kPotionKinds; ++k)
    g.Potion_Have[static_cast<std::size_t>(k)] = carry.potion_capacity(k);
  g.Potion_Have[8] = 0;  // kinds past 6 are never refilled
  EXPECT_FALSE(carry.potion_refill_adds());
  // One short kind is enough. Kind 6 weighs 50, so its capacity is 60 / 50 = 1, and going from 1
  // to 0 leaves room for one potion.
  g.Potion_Have[6] = 0;
  EXPECT_TRUE(carry.potion_refill_adds());
  g.Potion_Have[6] = 5;  // above capacity is not lowered here and counts as full
  EXPECT_FALSE(carry.potion_refill_adds());

  g.Egg_Have[0] = 6;
  g.Egg_Have[3] = 0;
  EXPECT_FALSE(carry.egg_refill_adds(0));
  EXPECT_TRUE(carry.egg_refill_adds(3));
  g.Egg_Have[0] = 5;
  EXPECT_TRUE(carry.egg_refill_adds(0));

  eng::DebugLog log;
  const CarryCapacity logged(g, kWeight, &log);
  EXPECT_FALSE(logged.egg_refill_adds(11));  // the record keeps 11 egg kinds
  EXPECT_TRUE(log.contains("Egg_Have[11]"));
}

// ---- badges ----

TEST_F(ItemsScene, TheHighestOwnedSecretBookIsTracked) {
  // MAX_EQ_INDEX bounds this search: book 7 lies within 10 and counts, while the flag at 12 is
  // ignored although the record stores it.
  db->MAX_EQ_INDEX[18] = 10;
  EXPECT_EQ(db->Get_Tracking_TB_Max(), 0);
  record().Eq_18_Tb_Bool[3] = true;
  record().Eq_18_Tb_Bool[7] = true;
  EXPECT_EQ(db->Get_Tracking_TB_Max(), 7);
  record().Eq_18_Tb_Bool[12] = true;  // past the item count
  EXPECT_EQ(db->Get_Tracking_TB_Max(), 7);
}

// Unlike the search above, these checks ignore MAX_EQ_INDEX. They answer true when an owned entry
// has a higher index than the one in use: grade 4 owned against 2 in use, then 60 against 4.
TEST_F(ItemsScene, BestGradeChecksScanTheWholeSaveArray) {
  db->MAX_EQ_INDEX[18] = 10;
  db->MAX_EQ_INDEX[19] = 11;
  GameData& g = record();
  EXPECT_FALSE(db->Check_Bool_Not_Best_Advanturer());  // nothing owned, grade 0 in use
  EXPECT_FALSE(db->Check_Bool_Not_Best_Tb());
  g.Bool_Advanturer[4] = true;
  g.Now_Advanturer = 2;
  EXPECT_TRUE(db->Check_Bool_Not_Best_Advanturer());
  g.Now_Advanturer = 4;
  EXPECT_FALSE(db->Check_Bool_Not_Best_Advanturer());
  g.Bool_Advanturer[60] = true;  // beyond the item count, still inside the record
  EXPECT_TRUE(db->Check_Bool_Not_Best_Advanturer());

  g.Eq_18_Tb_Bool[99] = true;
  g.Equiped_18_Tb = 50;
  EXPECT_TRUE(db->Check_Bool_Not_Best_Tb());
  g.Equiped_18_Tb = 99;
  EXPECT_FALSE(db->Check_Bool_Not_Best_Tb());
}

TEST_F(ItemsScene, UnequippedCharmsAndSwordSoulsRaiseTheirBadges) {
  db->MAX_EQ_INDEX[13] = 5;
  db->MAX_EQ_INDEX[17] = 5;
  GameData& g = record();
  EXPECT_FALSE(db->Check_Bool_Not_Equiped_13_Charm());
  // The badge needs an item whose owned flag is set and whose worn flag is not, both at the same
  // index, so a lone worn flag raises nothing.
  g.Eq_13_Charm_Equiped[2] = true;  // worn but not owned
  EXPECT_FALSE(db->Check_Bool_Not_Equiped_13_Charm());
  g.Eq_13_Charm_Bool[2] = true;
  EXPECT_FALSE(db->Check_Bool_Not_Equiped_13_Charm());
  g.Eq_13_Charm_Bool[4] = true;
  EXPECT_TRUE(db->Check_Bool_Not_Equiped_13_Charm());
  g.Eq_13_Charm_Equiped[4] = true;
  g.Eq_13_Charm_Equiped[5] = true;
  EXPECT_FALSE(db->Check_Bool_Not_Equiped_13_Charm());
  // Worn charms are counted by their flags alone: 2, 4 and 5 make 3, though 5 is not owned. The
  // owned count below gives 2, for charms 2 and 4, because 6 is past the item count.
  EXPECT_EQ(db->Check_Equiped_Number_Charm(), 3);
  g.Eq_13_Charm_Bool[6] = true;  // past the item count
  EXPECT_FALSE(db->Check_Bool_Not_Equiped_13_Charm());
  EXPECT_EQ(db->Check_Have_Number_Equipments(13), 2);

  g.Eq_17_Swordsoul_Bool[1] = true;
  EXPECT_TRUE(db->Check_Bool_Not_Equiped_17_SwordSoul());
  g.Eq_17_Swordsoul_Equiped[1] = true;
  EXPECT_FALSE(db->Check_Bool_Not_Equiped_17_SwordSoul());
}

TEST_F(ItemsScene, TeamMonstersWithUnspentPointsShowTheirBadge) {
  GameData& g = record();
  // A slot holds a monster number, and points are looked up by that number, not by slot: slot 0
  // holds monster 4, which has 1 point, while slot 2 holds monster 5 with none.
  g.Equiped_0_Mon = {4, 0, 5, 0, 0, 0};
  g.Eq_0_Mon_Stat_Point[4] = 1;
  g.Eq_0_Mon_Stat_Point[0] = 3;  // entry 0 belongs to no monster
  EXPECT_TRUE(db->Check_Passive_Stat_On_Equiped_Mon(0));
  EXPECT_FALSE(db->Check_Passive_Stat_On_Equiped_Mon(1));  // empty slot
  EXPECT_FALSE(db->Check_Passive_Stat_On_Equiped_Mon(2));  // no points
  EXPECT_FALSE(db->Check_Passive_Stat_On_Equiped_Mon(6));
  EXPECT_TRUE(engine.log().contains("Equiped_0_Mon[6]"));
}

}  // namespace
}  // namespace rvd
