// Prices, costs and reward tables: flat prices, upgrade and summon costs, breaking, crafting, shop
// goods, level passes, and the summon and advance badges.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <initializer_list>
#include <string>

#include "EconomyScene.hpp"
#include "data/record/GameData.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {
namespace {

using testing::EconomyScene;

struct IntCase {
  int arg, want;
};

// Takes a pointer to a const int-to-int member of DataBaseScript, so one loop serves many price
// lookups. The trace joins the given name and the argument, because a failure inside this helper
// would otherwise not say which table it came from.
void expect_table(const char* what, int (DataBaseScript::*f)(int) const, const DataBaseScript& db,
                  std::initializer_list<IntCase> cases) {
  for (const IntCase& c : cases) {
    SCOPED_TRACE(std::string(what) + " " + std::to_string(c.arg));
    EXPECT_EQ((db.*f)(c.arg), c.want);
  }
}

TEST_F(EconomyScene, FlatPricesAndPricesByKindFallBackOutsideTheirKinds) {
  EXPECT_EQ(db->Get_Price_Reset_MagicShop(), 500);
  EXPECT_EQ(db->Get_Price_Reset_Stat(), 1);
  EXPECT_EQ(db->Get_Price_Potion_Full_Gem(), 100);
  EXPECT_EQ(db->Get_Price_Egg_Full_Gem(), 200);
  for (int kind : {0, 1, 9, 18, 99}) EXPECT_EQ(db->Get_Price_Draw_Equipment(kind), 200);
  // Kinds 7 and -1 both give 10,000: a kind without a price falls back to a high one instead of
  // being free. Eggs below use the same fallback.
  expect_table(
      "potion", &DataBaseScript::Get_Price_Potion, *db,
      {{0, 50}, {1, 100}, {2, 200}, {3, 1000}, {4, 100}, {5, 500}, {6, 1000}, {7, 10000}, {-1, 10000}});
  expect_table("egg", &DataBaseScript::Get_Price_Eggs, *db,
               {{0, 50}, {1, 100}, {5, 100}, {6, 10000}, {-1, 10000}});
}

TEST_F(EconomyScene, UpgradeAdvanceLevelAndSummonCostsAtTheirEdges) {
  // The cost doubles per level, 2^9 = 512 and 2^10 = 1024, and falls back to 1 above level 10 or
  // below 0. INT_MAX checks that a huge level doesn't enter the doubling.
  expect_table("upgrade", &DataBaseScript::Get_Price_Upgrade_Eq, *db,
               {{0, 1}, {1, 2}, {2, 4}, {9, 512}, {10, 1024}, {11, 1}, {-1, 1}, {INT_MAX, 1}});
  // Grades 1 to 9 have costs; grades 0 and 10 just outside fall back to 1.
  expect_table("advance", &DataBaseScript::Get_Price_Advance_Monster, *db,
               {{1, 1}, {2, 5}, {3, 20}, {4, 100}, {5, 200}, {8, 500}, {9, 600}, {10, 1}, {0, 1}});
  // A tenth of the monster's experience need, at least 1.
  expect_table("level-up", &DataBaseScript::Get_Price_Lvup_Monster, *db,
               {{0, 1}, {1, 2}, {29, 30}, {30, 225}, {-3, 1}, {-100, 1}});
  // Rarities 0 and 8 lie outside the table and need 100, the same number as rarity 5.
  expect_table("summon", &DataBaseScript::Get_Summon_Number_By_Rare, *db,
               {{0, 100}, {1, 10}, {3, 10}, {4, 25}, {5, 100}, {6, 250}, {7, 1000}, {8, 100}});
}

TEST_F(EconomyScene, SkillOrbCostsGrowWithTheSquareOfTheGrade) {
  struct Case {
    int orb, grade;
    std::array<int, 7> want;
  };
  // Each result holds three materials, their three counts and the gold. Orb 2 at grade 4 takes
  // materials 2, 20 + 2 = 22 and 25 + 4 = 29, counts 10 x 16 = 160, 5 x 16 = 80 and 4 + 1 = 5, and
  // 500 x 16 = 8000 gold. Grade 1 breaks the pattern with counts 2 and 1. At grade 100,000 the
  // squares pass the int range and saturate.
  const Case cases[] = {
      {3, 1, {3, 23, 26, 10, 2, 1, 500}},  // what the orb screen shows
      {2, 4, {2, 22, 29, 160, 80, 5, 8000}},
      {5, 2, {5, 25, 27, 40, 20, 3, 2000}},
      {6, 4, {1, 21, 26, 10, 10, 1, 1000}},  // no such orb: the start values
      {0, 1, {1, 21, 26, 10, 2, 1, 1000}},   // grade 1 still sets the second and third counts
      {1, 100000, {1, 21, 100025, INT_MAX, INT_MAX, 100001, INT_MAX}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.orb) + "/" + std::to_string(c.grade));
    EXPECT_EQ(db->GetData_Skill_Orbs_Material(7, c.orb, c.grade), c.want);
  }
}

TEST_F(EconomyScene, BreakingReturnsTheKindsStonesTheSecretBookMaterialOrTheElementsEssence) {
  struct Case {
    int kind, rare;
    std::array<int, 2> want;
  };
  // The stone is the kind's base plus the rarity, up to base + 4: kind 1 at rarity 3 gives 11 + 3
  // = 14. Rarities 5 and 6 stay on the fourth stone and raise the count to 5 and 10, as kind 3 at
  // rarity 5 shows with {30, 5}. Rarities 0 and 7 give {31, 1} whatever the kind.
  const Case equipment[] = {
      {11, 6, {60, 10}}, {1, 3, {14, 1}},  {1, 7, {31, 1}}, {1, 1, {12, 1}}, {3, 4, {30, 1}},
      {3, 5, {30, 5}},   {9, 6, {60, 10}}, {0, 2, {13, 1}}, {2, 0, {31, 1}}, {12, 1, {22, 1}},
  };
  for (const Case& c : equipment) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.rare));
    EXPECT_EQ(db->Get_Mat_Break_Equipment(c.kind, c.rare), c.want);
  }
  EXPECT_EQ(db->Get_Mat_Break_Tb(4), (std::array<int, 2>{146, 8}));
  // The count grows with the argument, 8 for 4, and must stop at INT_MAX instead of wrapping
  // negative.
  EXPECT_EQ(db->Get_Mat_Break_Tb(INT_MAX), (std::array<int, 2>{146, INT_MAX}));

  struct MonsterCase {
    int monster;
    std::array<int, 2> want;
  };
  // The material is 110 plus the monster's element and the count rises with rarity: monster 10
  // with element 4 and rarity 2 gives one of 114. Indexes 0 and below give {1, 1}.
  const MonsterCase monsters[] = {
      {10, {114, 1}},   // rarity 2, element 4
      {3, {112, 10}},   // rarity 3
      {5, {112, 50}},   // rarity 4
      {7, {113, 250}},  // rarity 5
      {8, {114, 2000}}, {9, {115, 5000}}, {0, {1, 1}}, {-2, {1, 1}},
  };
  for (const MonsterCase& c : monsters) {
    SCOPED_TRACE(c.monster);
    EXPECT_EQ(db->Get_Mat_Break_Monster(c.monster), c.want);
  }
}

TEST_F(EconomyScene, CraftingTakesTheKindsBaseAndStonesByRarity) {
  struct FamilyCase {
    int kind, base, stone;
  };
  // Columns are kind, base material and first stone. Kinds 9 and 11 share stone 56 and differ only
  // in the base, 3 against 4. Kinds without a family use {1, 11}.
  const FamilyCase families[] = {{1, 5, 11},  {3, 1, 26}, {4, 5, 31}, {5, 1, 16},  {6, 2, 46},
                                 {7, 2, 36},  {8, 3, 41}, {9, 3, 56}, {10, 4, 51}, {11, 4, 56},
                                 {12, 1, 21}, {0, 1, 11}, {2, 1, 11}, {13, 1, 11}, {-1, 1, 11}};
  for (const FamilyCase& c : families) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(db->Get_Data_Craft_Need_Default_Mat_by_Type(c.kind), (std::array<int, 2>{c.base, c.stone}));
  }

  struct Case {
    int kind, rare;
    std::array<int, 5> want;
  };
  // Results are base material, its count, stone, its count and gold. The stone is the family's
  // first plus rarity - 1, so kind 3 at rarity 2 uses 26 + 1 = 27, one lower than breaking returns
  // at that rarity. From rarity 5 on the stone stays at first + 4 and only the amounts grow.
  // Rarities 0 and 8 take a fixed recipe with base 3, not the weapon family's 5.
  const Case costs[] = {
      {3, 2, {1, 25, 27, 4, 10'000}},
      {0, 1, {1, 10, 11, 1, 500}},  // no crafting family: A = 1, B = 11
      {1, 3, {5, 50, 13, 10, 100'000}},
      {4, 4, {5, 500, 34, 15, 1'000'000}},
      {6, 5, {2, 2'000, 50, 20, 10'000'000}},
      {11, 6, {4, 5'000, 60, 200, 50'000'000}},
      {11, 7, {4, 50'000, 60, 5'000, 500'000'000}},
      {1, 0, {3, 10, 11, 10, 1'000}},
      {1, 8, {3, 10, 11, 10, 1'000}},
  };
  for (const Case& c : costs) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.rare));
    EXPECT_EQ(db->GetData_Craft_Equipment(c.kind, c.rare), c.want);
  }
}

TEST_F(EconomyScene, MaterialRecipesComeFromTheMaterialRowsAndNeverCostNothing) {
  EXPECT_EQ(db->GetData_Craft_Material(27), (std::array<int, 3>{26, 4, 2500}));
  EXPECT_EQ(db->GetData_Craft_Material(121), (std::array<int, 3>{116, 5, 40000}));
  EXPECT_EQ(db->GetData_Craft_Material(0), (std::array<int, 3>{11, 10, 1000}));
  // This must be read before material 55 is asked for, since that lookup logs the same message.
  // Material 0 gets the same fallback recipe silently.
  EXPECT_EQ(engine.log().count("refMaterial has no row"), 0u);
  EXPECT_EQ(db->GetData_Craft_Material(55), (std::array<int, 3>{11, 10, 1000}));
  EXPECT_TRUE(engine.log().contains("refMaterial has no row 55"));
}

TEST_F(EconomyScene, CraftingIsPossibleOnlyWithWholeMaterialsAndTheGold) {
  // A helmet of rarity 1 takes 10 of material 1, 1 of material 26 and 500 gold.
  struct Case {
    double base, stone, gold;
    bool can;
  };
  // Columns are base, stone and gold held. Holdings are fractional, and 9.9 or 0.99 must not round
  // up to the 10 or 1 required. Each of the first four rows after the exact match changes one
  // amount or, last, exceeds them all.
  const Case cases[] = {
      {10, 1, 500, true},  {9.9, 1, 500, false},  {10, 0.99, 500, false},
      {10, 1, 499, false}, {10.5, 3, 1e12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.stone) + " " + std::to_string(c.gold));
    record().Material_Have[1] = c.base;
    record().Material_Have[26] = c.stone;
    record().gold = c.gold;
    EXPECT_EQ(db->Check_Bool_Craft_Eq_Possible(3, 1), c.can);
  }
  // A family whose materials lie beyond the record's material list can never be paid.
  record().Material_Have.resize(20);
  // The last case left 10.5 of material 1 and plenty of gold, so after the cut to 20 entries the
  // refusal can only come from stone 26, which no longer has an entry.
  EXPECT_FALSE(db->Check_Bool_Craft_Eq_Possible(3, 1));
}

TEST_F(EconomyScene, ShopGoodsAndRewardTables) {
  EXPECT_EQ(db->Get_Data_Magicshop_2(1), (std::array<int, 6>{0, 116, 3, 0, 171, 30}));
  EXPECT_EQ(db->Get_Data_Magicshop_2(2), (std::array<int, 6>{1, 22, 10, 2, 0, 500}));
  EXPECT_EQ(db->Get_Data_Magicshop_2(0), (std::array<int, 6>{0, 1, 1, 1, 1, 1000}));
  // Row 9 answers with the same goods as row 0, so the log is what tells a missing row from
  // ordinary goods.
  EXPECT_EQ(db->Get_Data_Magicshop_2(9), (std::array<int, 6>{0, 1, 1, 1, 1, 1000}));
  EXPECT_TRUE(engine.log().contains("refMagicshop has no row 9"));

  struct PackCase {
    int index;
    std::array<int, 2> want;
  };
  // Packs 0 to 3 keep the two amounts at 1 to 100, as 500 with 50,000. Indexes 4 and -1 share a
  // fallback with only 1,000 as the second amount.
  for (const PackCase& c :
       {PackCase{0, {100, 10'000}}, PackCase{1, {500, 50'000}}, PackCase{2, {1'000, 100'000}},
        PackCase{3, {5'000, 500'000}}, PackCase{4, {100, 1'000}}, PackCase{-1, {100, 1'000}}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(db->Get_Data_GoldPack(c.index), c.want);
  }

  struct MileageCase {
    int index;
    std::array<int, 4> want;
  };
  // For indexes 1 to 10 the third value is 150 + index, and index 0 answers like 1. Rows 2, 6 and
  // 10 have 2000 first instead of 500. Outside the range the first value drops to 50.
  const MileageCase mileage[] = {
      {0, {500, 0, 151, 11}},   {1, {500, 0, 151, 11}}, {2, {2000, 0, 152, 11}},
      {3, {500, 0, 153, 11}},   {5, {500, 0, 155, 11}}, {6, {2000, 0, 156, 11}},
      {10, {2000, 0, 160, 11}}, {11, {50, 0, 151, 11}}, {-1, {50, 0, 151, 11}},
  };
  for (const MileageCase& c : mileage) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(db->Get_Mileage_Data_Potion(c.index), c.want);
  }

  expect_table("book gems", &DataBaseScript::Get_Gem_Book_by_Rare, *db,
               {{1, 15}, {2, 25}, {3, 50}, {4, 75}, {5, 100}, {6, 125}, {7, 150}, {0, 0}, {8, 0}});

  // Both chapters must give the same rewards; steps other than 0 to 2 fall back to {1, 1}.
  for (int chapter : {1, 6}) {
    SCOPED_TRACE(chapter);
    EXPECT_EQ(db->Get_Reward_Star_Clear(chapter, 0), (std::array<int, 2>{151, 3}));
    EXPECT_EQ(db->Get_Reward_Star_Clear(chapter, 1), (std::array<int, 2>{152, 1}));
    EXPECT_EQ(db->Get_Reward_Star_Clear(chapter, 2), (std::array<int, 2>{152, 2}));
    EXPECT_EQ(db->Get_Reward_Star_Clear(chapter, 3), (std::array<int, 2>{1, 1}));
    EXPECT_EQ(db->Get_Reward_Star_Clear(chapter, -1), (std::array<int, 2>{1, 1}));
  }
}

TEST_F(EconomyScene, LevelPassStepsPayGemsAndBoxesFreeAndSoulPiecesOnTheMainTrack) {
  // Entries are kind, index and amount. Passes 3 and 4 share this track, so one table is compared
  // with both.
  const std::array<std::array<int, 3>, 10> free_track{{
      {98, 2, 100},
      {99, 153, 11},
      {99, 155, 11},
      {98, 2, 200},
      {99, 154, 11},
      {99, 156, 11},
      {98, 2, 300},
      {99, 158, 11},
      {99, 159, 11},
      {99, 160, 11},
  }};
  for (int step = 0; step < 10; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(db->Get_LVPACK_GET_ITEM_One(3, step, true), free_track[static_cast<std::size_t>(step)]);
    EXPECT_EQ(db->Get_LVPACK_GET_ITEM_One(4, step, true), free_track[static_cast<std::size_t>(step)]);
    // The main track changes monster at step 5, 25 places further on: 22 to 47 for pass 3 and 72
    // to 97 for pass 4. In that last result the first 97 is the soul-piece kind and the second is
    // the monster.
    const bool first_half = step < 5;
    EXPECT_EQ(db->Get_LVPACK_GET_ITEM_One(3, step, false),
              (std::array<int, 3>{97, first_half ? 22 : 47, 50}));
    EXPECT_EQ(db->Get_LVPACK_GET_ITEM_One(4, step, false),
              (std::array<int, 3>{97, first_half ? 72 : 97, 50}));
  }
  // Given both for a pass other than 3 or 4 and for a step outside 0 to 9, so 10 and -1 test both
  // ends.
  const std::array<int, 3> fallback{0, 1, 1};
  EXPECT_EQ(db->Get_LVPACK_GET_ITEM_One(5, 0, true), fallback);
  EXPECT_EQ(db->Get_LVPACK_GET_ITEM_One(2, 3, false), fallback);
  EXPECT_EQ(db->Get_LVPACK_GET_ITEM_One(3, 10, true), fallback);
  EXPECT_EQ(db->Get_LVPACK_GET_ITEM_One(4, -1, false), fallback);
}

TEST_F(EconomyScene, SummonNeedsTheSoulPiecesOfTheMonstersRarity) {
  struct Case {
    int monster;
    double souls;
    bool can;
  };
  // Reaching the need exactly is enough, but soul pieces are fractional and not rounded up: 24.9
  // is refused where 25 passes.
  const Case cases[] = {
      {4, 24.9, false},  {4, 25, true},    // rarity 4 needs 25
      {9, 999, false},   {9, 1000, true},  // rarity 7 needs 1000
      {10, 10, true},                      // rarity 2 needs 10
      {13, 99.5, false}, {13, 100, true},  // no row: a rarity outside 1..7 needs 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monster);
    record().Mon_Soul[static_cast<std::size_t>(c.monster)] = c.souls;
    EXPECT_EQ(db->Check_Bool_Can_Summon_Monster(c.monster), c.can);
  }
  EXPECT_FALSE(db->Check_Bool_Can_Summon_Monster(600));  // beyond the record: no souls
  EXPECT_FALSE(db->Check_Bool_Can_Summon_Monster(-1));
}

TEST_F(EconomyScene, SummonBadgeOfAnElementLooksOnlyAtMonstersNotOwned) {
  record().Mon_Soul[6] = 100;  // monster 6: element 1, rarity 5, needs 100
  EXPECT_TRUE(db->Check_Bool_Can_Summon_Monster_By_Elemental(1));
  EXPECT_FALSE(db->Check_Bool_Can_Summon_Monster_By_Elemental(2));
  // The souls stay at 100, so owning the monster is the only thing that turns the answer around.
  record().Eq_0_Mon_Bool[6] = true;
  EXPECT_FALSE(db->Check_Bool_Can_Summon_Monster_By_Elemental(1));
  // Only monsters up to the monster count are looked at.
  record().Mon_Soul[12] = 25;  // monster 12: element 3, rarity 4
  // Needs a monster count of at least 12 from the scene. Lowering it to 11 below hides monster 12
  // without touching its souls.
  EXPECT_TRUE(db->Check_Bool_Can_Summon_Monster_By_Elemental(3));
  db->MAX_EQ_INDEX[0] = 11;
  EXPECT_FALSE(db->Check_Bool_Can_Summon_Monster_By_Elemental(3));
}

TEST_F(EconomyScene, AdvanceBadgeNeedsAGradeBelowTheTableRarityAndTheCopies) {
  struct Case {
    int monster, grade, copies;
    bool can;
  };
  // Columns are monster, grade, copies and the expected badge. Two conditions must hold together:
  // monster 4 with 100,000 copies is still refused at grade 4, because its table rarity is 4.
  const Case cases[] = {
      {4, 3, 20, true},                           // rarity 4, grade 3 costs 20 copies
      {4, 3, 19, false},  {4, 4, 100000, false},  // already at its rarity
      {9, 6, 400, true},                          // rarity 7, grade 6 costs 400
      {9, 1, 1, true},                            // grade 1 costs 1
      {0, 1, 100, false},                         // empty slot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.monster) + " " + std::to_string(c.grade) + " " + std::to_string(c.copies));
    record().Equiped_0_Mon[2] = c.monster;
    // Monster 0 marks an empty slot, so there are no grade or copies to set up for it.
    if (c.monster > 0) {
      record().Eq_0_Mon_Grade[static_cast<std::size_t>(c.monster)] = c.grade;
      record().Eq_0_Mon_Have[static_cast<std::size_t>(c.monster)] = c.copies;
    }
    EXPECT_EQ(db->Check_Advance_On_Equiped_Mon(2), c.can);
  }
  EXPECT_FALSE(db->Check_Advance_On_Equiped_Mon(6));
  // A negative slot can't index the record, so the answer has to be false before any read.
  EXPECT_FALSE(db->Check_Advance_On_Equiped_Mon(-1));
}

}  // namespace
}  // namespace rvd
