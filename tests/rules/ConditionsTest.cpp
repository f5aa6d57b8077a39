// Potions, status conditions and the attack formulas of the pet and the trainer: the potion table
// and its texts, condition names and durations, extra hit damage, damage-over-time ticks, and the
// level-scaling queries beside them.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "StatsScene.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {
namespace {

using K = EquipmentType;
using testing::kRussian;

// Adds nothing to StatsScene; TEST_F takes the suite name from the fixture class, so the separate
// class only groups these tests under their own name.
class Potions : public testing::StatsScene {};

TEST_F(Potions, TableOfKindsAndTheNeutralOne) {
  struct Case {
    int kind, persent, plus, duration, coldtime, weight;
  };
  // Kinds 7 and -1 lie on either side of the real range 0 to 6 and must both give the neutral row,
  // which is all ones and not zeros. Callers therefore still get a heal of 1 and a cooldown of 1
  // for an unknown kind.
  const Case cases[] = {
      {0, 3, 100, 0, 2, 3},   {1, 30, 0, 30, 30, 10}, {2, 10, 200, 0, 2, 15}, {3, 20, 500, 0, 2, 30},
      {4, 30, 0, 30, 30, 10}, {5, 50, 0, 15, 15, 20}, {6, 5, 0, 5, 10, 50},   {7, 1, 1, 1, 1, 1},
      {-1, 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(db->Get_Potion_Ability_Persent(c.kind), c.persent);
    EXPECT_EQ(db->Get_Potion_Ability_Plus(c.kind), c.plus);
    EXPECT_EQ(db->Get_Potion_Duration(c.kind), c.duration);
    EXPECT_EQ(db->Get_Potion_Coldtime(c.kind), c.coldtime);
    EXPECT_EQ(db->Get_Potion_Weight(c.kind), c.weight);
  }
  // The f suffix matters: 1.3 has no exact binary form, so comparing a float result with the
  // double 1.3 would fail.
  EXPECT_EQ(db->Get_Green_Potion_SpdUp(), 1.3f);
  EXPECT_EQ(db->Get_Pupple_Potion_DamUp(), 1.3f);
  EXPECT_EQ(db->Get_Blue_Potion_Skill_SpdUp(), 1.5f);
}

TEST_F(Potions, FinalHealAddsThePotionEffectTotal) {
  EXPECT_EQ(db->Get_Potion_Heal_Ability_Plus_Final(0), 100);
  EXPECT_EQ(db->Get_Potion_Heal_Ability_Plus_Final(7), 1);
  // The record is changed between calls and the next call must already see it, so the total cannot
  // be cached from the first read. The 15 is added to the flat part of every kind tried, including
  // the neutral one: 500 + 15 = 515 and 1 + 15 = 16.
  record().Staus_Abiliy[3] = 3;  // 5 x VIT = 15
  EXPECT_EQ(db->Get_Potion_Heal_Ability_Plus_Final(0), 115);
  EXPECT_EQ(db->Get_Potion_Heal_Ability_Plus_Final(3), 515);
  EXPECT_EQ(db->Get_Potion_Heal_Ability_Plus_Final(7), 16);
}

TEST_F(Potions, EffectValueTexts) {
  struct Case {
    int potion;
    const char* plain;
    const char* with_bonus;
  };
  // Only kinds 0, 2 and 3, which have a flat part, show the bonus. It is wrapped in the green
  // colour tag and closed by [-], and the whole bracket disappears when the total is 0. Unknown
  // kinds give an empty text, although their table row is all ones.
  const Case cases[] = {
      {0, "3% + 100", "3% + 100([99FF66]+12[-])"}, {2, "10% + 200", "10% + 200([99FF66]+12[-])"},
      {3, "20% + 500", "20% + 500([99FF66]+12[-])"}, {1, "+30%", "+30%"}, {4, "+30%", "+30%"},
      {5, "+50%", "+50%"}, {6, "5s", "5s"}, {7, "", ""}, {-1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.potion);
    // The record outlives each pass, so the 12 set below must be cleared, or the plain text of the
    // next potion would carry a bonus.
    record().Ability_Lv[5] = 0;
    EXPECT_EQ(db->Get_String_Potion_Value_Data(c.potion), c.plain);
    record().Ability_Lv[5] = 12;  // potion-effect total 12
    EXPECT_EQ(db->Get_String_Potion_Value_Data(c.potion), c.with_bonus);
  }
}

class Conditions : public testing::StatsScene {};

TEST_F(Conditions, NamesAndDescriptionsInThePlayersLanguage) {
  EXPECT_EQ(db->Get_Name_Sp_Condition(5), "t3005");
  EXPECT_EQ(db->Get_Name_Sp_Condition_Value(5), "t3105");
  EXPECT_EQ(sp->Get_Name_Sp(5), "t3005");
  EXPECT_EQ(sp->Get_Name_Sp_Value(5), "t3105");
  // Switching the language in mid-test shows that the texts are looked up at each call: the same
  // condition 5 now gives the r texts in place of the t ones.
  language(kRussian);
  EXPECT_EQ(db->Get_Name_Sp_Condition_All(5), (std::array<std::string, 2>{"r3005", "r3105"}));
  // Zero, a negative index and 51 must give empty strings, with no exception; the combined getter
  // still returns both of its elements.
  for (int c : {0, -1, 51}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(db->Get_Name_Sp_Condition_All(c), (std::array<std::string, 2>{}));
    EXPECT_EQ(sp->Get_Name_Sp(c), "");
    EXPECT_EQ(sp->Get_Name_Sp_Value(c), "");
  }
}

TEST_F(Conditions, DurationFromTheRowAndFiveWithoutOne) {
  // The argument is a condition index, not a time: index 5 has its own duration of 7.5, which
  // differs from the default of 5 and so proves that the row was read.
  EXPECT_EQ(db->Get_Condition_Duration_Time_by_sp_index(5), 7.5f);
  EXPECT_EQ(db->Get_Condition_Duration_Time_by_sp_index(1), 5.0f);
  EXPECT_EQ(db->Get_Condition_Duration_Time_by_sp_index(0), 5.0f);
  EXPECT_EQ(db->Get_Condition_Duration_Time_by_sp_index(-4), 5.0f);
  EXPECT_EQ(db->Get_Condition_Duration_Time_by_sp_index(77), 5.0f);
}

TEST_F(Conditions, ExtraHitDamageIsAtLeastOne) {
  using Hit = int (DataBaseScript::*)(int) const;
  // Each row carries a pointer to the member function it tests, so one loop covers several
  // formulas of the same signature.
  struct Case {
    const char* condition;
    Hit hit;
    int full, want;
  };
  // Products are cut toward zero and then raised to at least 1: 10 x 0.25 = 2.5 gives 2, while 1 x
  // 0.5 = 0.5 would give 0 and becomes 1. The floor also catches zero and negative hits, so -10 x
  // 3 gives 1. At the other end INT_MAX x 3 must stop at INT_MAX; multiplying in int would
  // overflow, which is undefined behaviour.
  const Case cases[] = {
      {"ice x0.5", &DataBaseScript::Get_Sp_2_Ice_Hit, 100, 50},
      {"ice x0.5 of 1", &DataBaseScript::Get_Sp_2_Ice_Hit, 1, 1},
      {"ice x0.5 of 0", &DataBaseScript::Get_Sp_2_Ice_Hit, 0, 1},
      {"yellow electric x1.5", &DataBaseScript::Get_Sp_4_Elect_Yello_Hit, 100, 150},
      {"blue electric x2", &DataBaseScript::Get_Sp_5_Elect_Blue_Hit, 7, 14},
      {"bleeding x0.3", &DataBaseScript::Get_Sp_7_Bloody_Hit, 10, 3},
      {"dark x0.25", &DataBaseScript::Get_Sp_11_Dark_Hit, 10, 2},
      {"sleep x3", &DataBaseScript::Get_Sp_13_Sleep_Hit, 5, 15},
      {"sleep x3 of a negative hit", &DataBaseScript::Get_Sp_13_Sleep_Hit, -10, 1},
      {"sleep x3 of the largest hit", &DataBaseScript::Get_Sp_13_Sleep_Hit, INT_MAX, INT_MAX},
      {"target mark x1.25", &DataBaseScript::Get_Sp_14_Target_Hit, 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    // The parentheses are required, because a function call binds more tightly than ->*.
    EXPECT_EQ((db->*c.hit)(c.full), c.want);
  }
}

TEST_F(Conditions, DamageOverTimeIsHeldBetweenTenAndTheCapForSmallLargeAndEnormousHp) {
  using Tick = int (DataBaseScript::*)(double) const;
  struct Case {
    const char* condition;
    Tick tick;
    double hp;
    int want;
  };
  // The limits must be applied while the value is still a double, since converting infinity, NaN
  // or 1e300 to int is undefined. NaN compares false with everything, so the order of the checks
  // decides where it ends up, and the floor of 10 is the expected place. Fire takes a factor of
  // 0.05: 1000 HP give 50, and 10,000,000 HP would give 500,000 but stop at 10,000. Bleeding stays
  // below the cap here, at 5000.
  const Case cases[] = {
      {"fire on 50 HP: 2.5 raised to 10", &DataBaseScript::Get_Sp_3_Fire_Dot, 50, 10},
      {"fire on 1000 HP", &DataBaseScript::Get_Sp_3_Fire_Dot, 1000, 50},
      {"fire on 10,000,000 HP", &DataBaseScript::Get_Sp_3_Fire_Dot, 1.0e7, 10000},
      {"fire on 1e300 HP", &DataBaseScript::Get_Sp_3_Fire_Dot, 1.0e300, 10000},
      {"fire on infinite HP", &DataBaseScript::Get_Sp_3_Fire_Dot, std::numeric_limits<double>::infinity(), 10000},
      {"fire on HP that is not a number", &DataBaseScript::Get_Sp_3_Fire_Dot, std::nan(""), 10},
      {"fire on negative HP", &DataBaseScript::Get_Sp_3_Fire_Dot, -5000, 10},
      {"bleeding on 5,000,000 HP", &DataBaseScript::Get_Sp_7_Bloody_Dot, 5.0e6, 5000},
      // The factors are floats widened to double: 0.02f and 0.03f lie just below 0.02 and 0.03, so
      // 1000 HP give 19.99... and 29.99... (a product in float would round to 20 and 30).
      {"green poison on 1000 HP", &DataBaseScript::Get_Sp_8_Poison_Green_Dot, 1000, 19},
      {"purple poison on 1000 HP", &DataBaseScript::Get_Sp_9_Poison_Pupple_Dot, 1000, 29},
      {"purple poison on 1001 HP", &DataBaseScript::Get_Sp_9_Poison_Pupple_Dot, 1001, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    EXPECT_EQ((db->*c.tick)(c.hp), c.want);
  }
  EXPECT_EQ(db->max_damage_condition_dot(), 10000);
}

// Pet and trainer attacks both depend on team power, so this fixture can set it to a round 100,
// which keeps the expected numbers easy to follow by hand.
class Attacks : public testing::StatsScene {
 protected:
  /// A team power of 100 from the potion-effect total alone (5 x VIT).
  void team_power_100() { record().Staus_Abiliy[3] = 20; }
};

TEST_F(Attacks, PetBaseAttackByRarity) {
  EXPECT_EQ(db->GetData_Default_Pet_Atk_Data(1), (std::array<int, 2>{20, 3}));
  EXPECT_EQ(db->GetData_Default_Pet_Atk_Data(2), (std::array<int, 2>{10, 1}));
  EXPECT_EQ(db->GetData_Default_Pet_Atk_Data(3), (std::array<int, 2>{10, 1}));  // rarity 9
  EXPECT_EQ(db->GetData_Default_Pet_Atk_Data(0), (std::array<int, 2>{10, 1}));
  EXPECT_EQ(db->GetData_Default_Pet_Atk_Data(99), (std::array<int, 2>{10, 1}));  // no row
  // The gain is a tenth of the base attack for each level: 20 gives a step of 2, and 2 x 5 = 10.
  // The cut to a whole number comes after the multiplication: 3.5 x 3 = 10.5 gives 10, where
  // cutting the step first would give 9.
  EXPECT_EQ(db->GetData_Plus_Pet_Atk_by_Level(20, 5), 10);
  EXPECT_EQ(db->GetData_Plus_Pet_Atk_by_Level(10, 3), 3);   // step held at 1
  EXPECT_EQ(db->GetData_Plus_Pet_Atk_by_Level(35, 3), 10);  // 3.5 x 3
  EXPECT_EQ(db->GetData_Pet_Coldtime(1), 15.0f);
}

TEST_F(Attacks, PetAttackGrowsWithLevelAndTeamPower) {
  team_power_100();
  // An ASSERT stops the test here, because the expected values below mean nothing unless the team
  // power is exactly 100.
  ASSERT_EQ(qel->Get_Total_Team_Power(), 100);
  struct Case {
    int pet, level, want;
  };
  // At a team power of 100 the result is simply base plus level gain: pet 1 at level 5 gives 20 +
  // 10 = 30, and pet 2 at level 3 gives 10 + 3 = 13. Indexes 0 and -2 mean no pet and give 0, not
  // the default base of 10.
  const Case cases[] = {{1, 0, 20}, {1, 5, 30}, {2, 3, 13}, {0, 5, 0}, {-2, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pet) + " at level " + std::to_string(c.level));
    // The guard keeps -2 from being cast to a huge unsigned index into the level array.
    if (c.pet >= 1) record().Eq_15_Pet_Level[static_cast<std::size_t>(c.pet)] = c.level;
    EXPECT_EQ(db->GetData_Pet_Atk_Final(c.pet), c.want);
  }
  record().Staus_Abiliy[3] = 0;  // no team power: no pet attack
  // Pet 1 is still at level 5 from the loop, so it would give 30 here if team power were merely an
  // added bonus.
  EXPECT_EQ(db->GetData_Pet_Atk_Final(1), 0);
}

TEST_F(Attacks, TrainerAttackHasAMinimumOfTen) {
  team_power_100();
  EXPECT_EQ(db->GetData_Trainer_Atk_Final(3), 10);  // base damage 0
  // No trainer gives 0: the minimum of 10 applies only to a real index.
  EXPECT_EQ(db->GetData_Trainer_Atk_Final(0), 0);
  EXPECT_EQ(db->GetData_Trainer_Atk_Final(-1), 0);
  // The upgrade level counts only inside the team-power share, as 30 + 4 = 34, and not in the base
  // of 30. The share is 1.7 and is cut to 1.
  record().Eq_1_Wp_Plus[1] = 4;
  // 30 + trunc(34 x 100 x 0.01 x 0.05) = 30 + 1.
  EXPECT_EQ(db->GetData_Trainer_Atk_Final(1), 31);
  // Without team power the share vanishes and only the base of 30 is left, even though the upgrade
  // is still set.
  record().Staus_Abiliy[3] = 0;
  EXPECT_EQ(db->GetData_Trainer_Atk_Final(1), 30);
  EXPECT_EQ(db->GetData_Trainer_Atk_Final(2), 10);  // 10 is not above the minimum
  EXPECT_EQ(db->GetData_Trainer_Coldtime(1), 2.0f);
  // An index past the table throws, unlike the pet lookup, which falls back to a default for 99.
  // Callers must pass a trainer that exists.
  EXPECT_THROW(db->GetData_Trainer_Atk_Final(99), std::out_of_range);
}

TEST_F(Attacks, LevelScalingAndUpgradeQueries) {
  struct Case {
    const char* query;
    int got, want;
  };
  // This must be set before the table below, whose initialisers call the getters at once.
  // Positions count from 0, so 2 reads 10, and 5 is one past the end and gives 0.
  unlock->UNLOCK_LV_SKILL = {1, 5, 10, 20, 30};
  // Enemy hit is 4 plus one for each thousand levels begun, with the exact thousand still in the
  // lower band: 1000 gives 5, 1001 gives 6 and 10001 gives 15. Upgrade bonuses count full tens,
  // but at least one: 3 x 1 = 3 at upgrade 9, 3 x 25 = 75 at 250, and 2 x 5 = 10 at 55. In the x10
  // query 2.5 x 3 = 7.5 is cut to 7 only at the end.
  const Case cases[] = {
      {"skill damage by level", db->Get_Plus_Skill_Dam_by_Lv(100, 10), 30},
      {"skill heal by level", db->Get_Plus_Skill_Heal_by_Lv(500, 7), 14},
      {"skill buff by level", db->Get_Plus_Skill_Buff_by_Lv(9, 4), 4},
      {"skill level cap", db->MAX_UPGRADE_SKILL(), 15},
      {"skill cooldown", db->Get_Skill_Coldtime_By_Index(7), 12},
      {"skill cooldown of no skill", db->Get_Skill_Coldtime_By_Index(0), 30},
      {"unlock level 2", db->Get_Unlock_Skill_Lv(2), 10},
      {"unlock level outside", db->Get_Unlock_Skill_Lv(5), 0},
      {"skill material 1 star", db->Get_Need_Mat_Skill_Buy(1), 21},
      {"skill material 5 stars", db->Get_Need_Mat_Skill_Buy(5), 25},
      {"skill material 6 stars", db->Get_Need_Mat_Skill_Buy(6), 0},
      {"skill damage by level x10", db->Get_Skill_Dam_Lv(25, 3), 7},
      {"enemy defence", db->Enemy_Defense_By_Lv(200, 10), 220},
      {"enemy damage", db->Enemy_Damage_By_Lv(100, 10), 150},
      {"enemy hit at 1000", db->Enemy_Dex_By_Lv(1000), 5},
      {"enemy hit at 1001", db->Enemy_Dex_By_Lv(1001), 6},
      {"enemy hit at 2000", db->Enemy_Dex_By_Lv(2000), 6},
      {"enemy hit at 10000", db->Enemy_Dex_By_Lv(10000), 14},
      {"enemy hit at 10001", db->Enemy_Dex_By_Lv(10001), 15},
      {"enemy magic hit at 3500", db->Enemy_Magic_Dex_By_Lv(3500), 8},
      {"weapon damage at 6", db->Plus_Damage_Weapon(6), 6},
      {"weapon damage at 7", db->Plus_Damage_Weapon(7), 8},
      {"weapon hit", db->Plus_Hit_Success_Weapon(3), 3},
      {"weapon special", db->Plus_Sp_Persent_Weapon(3), 3},
      {"shield evasion", db->Plus_Miss_Shield(3), 3},
      {"equipment HP", db->Get_HP_Equipments(), 0},
      {"HP by upgrade below 10", db->Plus_Hp_Equipment(3, 9), 3},
      {"HP by upgrade at 250", db->Plus_Hp_Equipment(3, 250), 75},
      {"pet damage by upgrade", db->Plus_Pet_Dam(2, 55), 10},
      {"skill damage saturates", db->Get_Plus_Skill_Dam_by_Lv(INT_MAX, INT_MAX), INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(c.got, c.want);
  }
  // A product with 0.01 is rarely exact in binary, so this check allows a few units of rounding;
  // the zero for no skill is compared exactly.
  EXPECT_FLOAT_EQ(db->Get_Skill_Dam_by_index(7), 1.37f);  // (125 + 12) x 0.01
  EXPECT_EQ(db->Get_Skill_Dam_by_index(0), 0.0f);
  EXPECT_EQ(db->Get_Skill_Unlock_Text(3), (std::array<int, 6>{1, 1, 24, 19, 25, 26}));
  EXPECT_EQ(db->Get_Skill_Unlock_Text(6), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  // The expected value, about 2000, is built with 0.2f widened to double on purpose. A plain 0.2
  // would shift it by roughly 0.000015, far more than EXPECT_DOUBLE_EQ tolerates.
  EXPECT_DOUBLE_EQ(db->Enemy_Hp_By_Lv(1000.0, 5), 5.0 * 1000.0 * static_cast<double>(0.2f) + 1000.0);
  EXPECT_EQ(db->Get_Potion_Sp_2_Time(3), 2.0f);
  EXPECT_EQ(db->Get_Potion_Sp_2_Time(4), 1.0f);
  record().Eq_15_Pet_Plus[2] = 30;
  // The 75 is 30 percent of 250, matching the upgrade level of 30 just stored for pet 2.
  EXPECT_EQ(db->Get_Total_Pet_Dam(2, 250), 75);
}

TEST_F(Attacks, UpgradeLevelsOfOwnedItemsAddAttackPercent) {
  own(K::Helmet, 1, 3);
  own(K::Helmet, 2, 4);
  own(K::Pet, 1, 2);
  record().Eq_5_Armor_Plus[1] = 9;  // not owned: not counted
  // Levels are summed over the owned items of a kind and each is worth 0.1: helmets give (3 + 4) x
  // 0.1 = 0.7 and the pet 2 x 0.1 = 0.2. The armour level is written straight to the record
  // without own(), so its share stays 0 and the total is 0.9.
  EXPECT_FLOAT_EQ(db->Get_eq_3_upgrade_ATK_up(), 0.7f);
  EXPECT_EQ(db->Get_eq_5_upgrade_ATK_up(), 0.0f);
  EXPECT_FLOAT_EQ(db->Get_eq_15_upgrade_ATK_up(), 0.2f);
  EXPECT_FLOAT_EQ(db->Get_Total_Dam_Per_by_eq_upgrade(), 0.9f);
}

}  // namespace
}  // namespace rvd
