// Monster combat numbers: the element wheel, the defence factor, hits with criticals, level and
// grade curves, the final stats of the player's monsters, monster and team power and the
// automatic team choice.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "StatsScene.hpp"
#include "rules/AbilityIndex.hpp"
#include "rules/DamagePacket.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {
namespace {

using QEL = DataBaseScript_QEL;
using K = EquipmentType;
/// Item kind 5: armours.
constexpr int kArmor = 5;

TEST(ElementWheel, OneTwoThreeRingAndFourFiveBeatOnlyThemselves) {
  struct Case {
    int attacker, target, damage, want;
  };
  const Case cases[] = {
      {1, 3, 100, 120}, {1, 2, 100, 80},  {2, 1, 100, 120}, {2, 3, 100, 80}, {3, 2, 100, 120},
      {3, 1, 100, 80},  {4, 4, 100, 120}, {5, 5, 100, 120}, {4, 5, 100, 100}, {5, 4, 100, 100},
      {1, 1, 100, 100}, {0, 3, 100, 100}, {6, 6, 100, 100}, {1, 4, 100, 100}, {4, 1, 100, 100},
      {1, 3, 7, 8},     {1, 2, 7, 5},     {3, 1, 0, 0},     {1, 3, -10, -12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attacker) + " on " + std::to_string(c.target) + " for " + std::to_string(c.damage));
    EXPECT_EQ(QEL::Get_Damage_With_Type(c.attacker, c.target, c.damage), c.want);
  }
}

TEST(ElementWheel, EvenFactorStillPassesThroughSinglePrecision) {
  // The even factor is applied in float too, so a damage beyond 2^24 loses its last bit.
  EXPECT_EQ(QEL::Get_Damage_With_Type(1, 1, 16'777'217), 16'777'216);
  EXPECT_EQ(QEL::Get_Damage_With_Type(1, 3, INT_MAX), INT_MAX);  // saturates instead of overflowing
}

TEST(Defence, FactorIsHeldBetweenATenthAndWhole) {
  struct Case {
    int defence, want;
  };
  const Case cases[] = {
      {0, 100}, {100, 50}, {300, 25}, {900, 10}, {2000, 10}, {-50, 100}, {-100, 100},
      // Below -100 the factor turns negative and the floor takes over.
      {-150, 10}, {INT_MAX, 10}, {INT_MIN, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defence);
    EXPECT_EQ(QEL::Get_Damage_With_Defense_Elemental(0, 1, 100, c.defence, 0.0f), c.want);
  }
  // Element first, then defence, each truncated: 7 x 1.2 = 8, then half of 8.
  EXPECT_EQ(QEL::Get_Damage_With_Defense_Elemental(1, 3, 7, 100, 0.0f), 4);
  EXPECT_EQ(QEL::Get_Damage_With_Defense_Elemental(1, 3, 7, 100, 95.0f), 4);  // pierce does not enter
}

TEST(Defence, DamageDownPercentAsTheMonsterScreensShowIt) {
  struct Case {
    int defence, want;
  };
  const Case cases[] = {{0, 0}, {50, 33}, {100, 50}, {300, 75}, {900, 90}, {-100, INT_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defence);
    EXPECT_EQ(QEL::Get_Defense_Damdown_Persent(c.defence), c.want);
  }
  EXPECT_FLOAT_EQ(QEL::Get_Defense_DamDown_Float(100), 0.5f);
  EXPECT_FLOAT_EQ(QEL::Get_Defense_DamDown_Float(-50), 2.0f);  // unclamped
}

TEST(Defence, RangeBelowFourIsMelee) {
  EXPECT_FALSE(QEL::Check_Bool_Melee_or_Range(4.0f));
  EXPECT_TRUE(QEL::Check_Bool_Melee_or_Range(3.99f));
  EXPECT_FALSE(QEL::Check_Bool_Melee_or_Range(6.0f));
}

TEST(Hit, ElementDefenceThenCriticalOnTheDamageAfterDefence) {
  struct Case {
    const char* what;
    DamagePacket packet;
    int target_element, defence;
    float roll;
    int damage;
    bool critical;
  };
  const Case cases[] = {
      {"element wheel", {1, 100, 0, 50, 0}, 3, 0, 50, 120, false},
      {"weak element", {3, 100, 0, 50, 0}, 1, 0, 50, 80, false},
      {"self-beating element", {4, 100, 0, 50, 0}, 4, 0, 50, 120, false},
      {"fraction of damage dropped", {0, 99.9f, 0, 50, 0}, 1, 0, 50, 99, false},
      {"element stored as a float", {2.0f, 100, 0, 50, 0}, 1, 0, 50, 120, false},
      {"critical adds half of 101", {0, 101, 100, 50, 0}, 1, 0, 100, 151, true},
      {"roll equal to the chance is critical", {0, 100, 30, 50, 0}, 1, 0, 30, 150, true},
      {"roll above the chance is not", {0, 100, 30, 50, 0}, 1, 0, 30.01f, 100, false},
      {"critical after defence", {1, 100, 100, 100, 0}, 3, 100, 0, 120, true},
      {"pierce changes nothing", {1, 100, 0, 50, 100}, 3, 100, 50, 60, false},
      {"defence floor", {0, 1000, 0, 50, 0}, 1, 5000, 50, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HitResult hit = resolve_hit(c.packet, c.target_element, c.defence, c.roll);
    EXPECT_EQ(hit.damage, c.damage);
    EXPECT_EQ(hit.critical, c.critical);
  }
}

TEST(Hit, HugeCriticalSaturates) {
  const HitResult hit = resolve_hit({0, 2.0e9f, 100, 1.0e6f, 0}, 1, 0, 0);
  EXPECT_TRUE(hit.critical);
  EXPECT_EQ(hit.damage, INT_MAX);
}

TEST(Power, OfGivenStats) {
  struct Case {
    int attack, hp, defence;
    float speed;
    int want;
  };
  const Case cases[] = {
      {100, 1000, 0, 1.0f, 200}, {100, 1000, 100, 1.0f, 400}, {50, 500, 20, 1.5f, 90},
      {50, 500, 20, 1.0f, 60},   {0, 1000, 0, 1.0f, 0},       {INT_MAX, INT_MAX, INT_MAX, 1.0f, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attack) + "/" + std::to_string(c.hp) + "/" + std::to_string(c.defence));
    EXPECT_EQ(QEL::Get_Power_Monster_by_atk_hp_def(c.attack, c.hp, c.defence, c.speed), c.want);
  }
}

TEST(LevelCurves, AttackGrowsByFourPercentPerLevelTruncatedAsAWhole) {
  struct Case {
    int attack, level, want;
  };
  const Case cases[] = {
      {10, 1, 10}, {10, 11, 14}, {10, 26, 20}, {7, 2, 7}, {100, 11, 140}, {10, 0, 10},
      {INT_MAX, INT_MAX, INT_MAX},  // the product is formed in 64 bits and the sum saturates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attack) + " at level " + std::to_string(c.level));
    EXPECT_EQ(QEL::Get_Damage_Up_By_Lv(c.attack, c.level), c.want);
  }
  EXPECT_DOUBLE_EQ(QEL::Get_Hp_Up_By_Lv(1000, 11), 1400.0);
  EXPECT_DOUBLE_EQ(QEL::Get_Hp_Up_By_Lv(7, 2), 7.0 + static_cast<double>(7.0f * 0.04f));  // not truncated
}

TEST(LevelCurves, GradeFactors) {
  EXPECT_EQ(QEL::Grade_Plus_Damage(1), 1.0f);
  EXPECT_EQ(QEL::Grade_Plus_Def(1), 1.0f);
  EXPECT_FLOAT_EQ(QEL::Grade_Plus_Damage(3), 1.3f);
  EXPECT_FLOAT_EQ(QEL::Grade_Plus_Hp(3), 1.3f);
  EXPECT_FLOAT_EQ(QEL::Grade_Plus_Def(3), 1.4f);
  // The factor is a float just below 1.15, which is what makes 140 come to 161.
  EXPECT_EQ(QEL::Grade_Plus_Damage(2), 1.15f);
}

class MonsterStats : public testing::StatsScene {};

TEST_F(MonsterStats, RowValuesAndTheirNeutralValues) {
  EXPECT_EQ(qel->Get_Default_Defense_MM_Csv(1), 50);
  EXPECT_EQ(qel->Get_Default_Attack_Speed_MM_Csv(1), 1.2f);
  EXPECT_EQ(qel->Get_Default_Move_Speed_MM_Csv(1), 0.8f);
  EXPECT_EQ(qel->Get_Monster_Attack_Ranage_Csv(1), 3.5f);
  EXPECT_EQ(qel->Get_Default_NormalAttack_Sp_Persent_MM_Csv(1), 30);
  for (int m : {0, -3}) {
    SCOPED_TRACE(m);
    EXPECT_EQ(qel->Get_Default_Defense_MM_Csv(m), 0);
    EXPECT_EQ(qel->Get_Default_Attack_Speed_MM_Csv(m), 1.0f);
    EXPECT_EQ(qel->Get_Default_Move_Speed_MM_Csv(m), 1.0f);
    EXPECT_EQ(qel->Get_Monster_Attack_Ranage_Csv(m), 2.5f);
    EXPECT_EQ(qel->Get_Default_NormalAttack_Sp_Persent_MM_Csv(m), 0);
  }
  EXPECT_THROW(qel->Get_Default_Defense_MM_Csv(99), std::out_of_range);
}

TEST_F(MonsterStats, LevelAndGradeOfATableMonster) {
  EXPECT_EQ(qel->Get_Damage_By_Lv(1, 11), 140);
  EXPECT_EQ(qel->Get_Damage_By_Lv_Grade(1, 11, 2), 161);
  EXPECT_EQ(qel->Get_Damage_By_Lv_Grade(1, 11, 1), 140);
  EXPECT_DOUBLE_EQ(qel->Get_Hp_By_Lv(1, 11), 1400.0);
  EXPECT_LT(qel->Get_Hp_By_Lv_Grade(1, 11, 2), 1610.0);
  EXPECT_GT(qel->Get_Hp_By_Lv_Grade(1, 11, 2), 1609.99);
  // Defence follows the grade only.
  EXPECT_EQ(qel->Get_Def_By_Lv_Grade(1, 1, 3), 70);
  EXPECT_EQ(qel->Get_Def_By_Lv_Grade(1, 50, 3), 70);
  EXPECT_THROW(qel->Get_Damage_By_Lv(99, 1), std::out_of_range);
}

TEST_F(MonsterStats, FinalAttackOfTheWorkedExample) {
  // Monster 1 (base attack 100, element 1) at level 11 and grade 2; monster 4 (element 1, grade 1)
  // is owned too, so the owned monsters of element 1 add 2 + 1 = 3 flat attack.
  own_monster(1, 11, 2);
  own_monster(4, 1, 1);
  // T2 = 10: the equipped secret book 2 (8 %) and adventurer grade 1 (2 %).
  own(K::SecretBook, 2, 0, true);
  own(K::AdventurerGrade, 1, 0, true);
  // T1 = 20: secret book 2 (1) + 2 x STR 9 (18) + the gold-bought attack level 1.
  record().Staus_Abiliy[0] = 9;
  record().Ability_Lv[3] = 1;
  // Element 1 attack percent 5: ability rows 11 and 51 at levels 3 and 2.
  record().Ability_Lv[11] = 3;
  record().Ability_Lv[51] = 2;
  ASSERT_EQ(db->Get_Total_2_Dam_Per(), 10);
  ASSERT_EQ(db->Get_Total_1_Dam_Plus(), 20);
  ASSERT_EQ(qel->Get_Total_2_Elemental_ATK_Per(1), 5);
  ASSERT_EQ(qel->Get_Total_1_Elemental_ATK_Plus(1), 3);
  // 161 + trunc(0.15 x 161) + 20 + 3.
  EXPECT_EQ(qel->Get_Total_Damage_MM_Player(1), 208);
}

TEST_F(MonsterStats, FinalHpOfTheWorkedExampleStaysBelowTheRoundedValue) {
  own_monster(1, 11, 2);
  own(K::Skin, 1, 0, true);       // HP percent 10
  record().Staus_Abiliy[3] = 5;  // 10 x VIT = 50 flat HP
  ASSERT_EQ(db->Get_Total_6_Hp_Persent(), 10);
  ASSERT_EQ(db->Get_Total_5_Hp_Plus(), 50);
  ASSERT_EQ(qel->Get_Total_6_Elemental_Hp_Per(1), 0);
  EXPECT_EQ(qel->Get_Total_Hp_MM_Player(1), 1820.0);
}

TEST_F(MonsterStats, FinalDefenceAddsFlatAndPercentBonusesToTheGradeBase) {
  own_monster(1, 1, 3);  // grade base trunc(1.4 x 50) = 70
  EXPECT_EQ(qel->Get_Total_Defense_MM_Player(1), 70);
  own(K::SecretBook, 1, 0);      // 4 flat defence from an owned book, equipped or not
  record().Ability_Lv[52] = 7;   // element 1 flat defence
  EXPECT_EQ(qel->Get_Total_Defense_MM_Player(1), 70 + 4 + 7);
  EXPECT_EQ(qel->Get_Total_Defense_MM_Player(0), 0);
  EXPECT_EQ(qel->Get_Total_Defense_MM_Player(-1), 0);
}

TEST_F(MonsterStats, AttackSpeedMultiplierOfElementAndTeamBonuses) {
  own_monster(2, 1, 1);           // element 2
  own(K::Helmet, 2, 0, true);     // special ability: attack speed +10 % for element 2
  record().Staus_Abiliy[1] = 20;  // DEX 20: team attack speed 20 %
  ASSERT_EQ(qel->Get_Total_17_Elemental_Attack_Speed_Per(2), 10);
  ASSERT_EQ(db->Get_Total_17_Attack_Speed(), 20.0f);
  EXPECT_FLOAT_EQ(qel->Get_Total_Attack_Speed_float_Per_MM_Player(2), 1.3f);
  // The special ability reaches only monsters of the item's element.
  own_monster(1, 1, 1);
  EXPECT_FLOAT_EQ(qel->Get_Total_Attack_Speed_float_Per_MM_Player(1), 1.2f);
}

TEST_F(MonsterStats, PercentStatsStartFromTheirBaseValues) {
  own_monster(1, 1, 1);
  EXPECT_EQ(qel->Get_Total_Cri_Per_MM_Player(1), 5.0f);
  EXPECT_EQ(qel->Get_Total_Cri_Dam_MM_Player(1), 50.0f);
  EXPECT_EQ(qel->Get_Total_Double_Per_MM_Player(1), 1.0f);
  EXPECT_EQ(qel->Get_Total_Regist_Per_MM_Player(1), 5.0f);
  EXPECT_EQ(qel->Get_Total_Miss_Per_MM_Player(1), 5.0f);
  EXPECT_EQ(qel->Get_Total_Potion_Heal_Per_Up_MM_Player(1), 1.0f);
  EXPECT_EQ(qel->Get_Total_Skill_Charge_Speed_float_Per_MM_Player(1), 1.0f);
  EXPECT_EQ(qel->Get_Total_Skill_Damage_Up_float_Per_MM_Player(1), 1.0f);
  EXPECT_EQ(qel->Get_Total_NormalAttack_Sp_Per_MM_Player(1), 30.0f);
  // Trainer abilities of element 1: critical damage 2 per level, critical chance 1 per level.
  record().Ability_Lv[21] = 3;
  record().Ability_Lv[26] = 4;
  record().Ability_Lv[36] = 2;
  EXPECT_EQ(qel->Get_Total_Cri_Dam_MM_Player(1), 56.0f);
  EXPECT_EQ(qel->Get_Total_Cri_Per_MM_Player(1), 9.0f);
  EXPECT_EQ(qel->Get_Total_Regist_Per_MM_Player(1), 7.0f);
  // The evasion total is capped before the base is added.
  own(K::Helmet, 1, 0, true);
  own(kArmor, 1, 0, true);
  EXPECT_EQ(qel->Get_Total_Miss_Per_MM_Player(1), 90.0f);
}

TEST_F(MonsterStats, PowerOfAMonsterFromItsFinalStats) {
  own_monster(5, 1, 1);  // attack 50, HP 500, defence 20; its own grade adds 1 flat attack to element 4
  EXPECT_EQ(qel->Get_Total_Damage_MM_Player(5), 51);
  EXPECT_EQ(qel->Get_Power_Monster_with_Passive(5), QEL::Get_Power_Monster_by_atk_hp_def(51, 500, 20, 1.0f));
  EXPECT_EQ(qel->Get_Power_Monster(5), 60);  // level and grade alone
  // An attack-speed bonus raises the power with passives only.
  record().Staus_Abiliy[1] = 50;  // DEX 50: attack speed x 1.5
  EXPECT_EQ(qel->Get_Power_Monster_with_Passive(5), QEL::Get_Power_Monster_by_atk_hp_def(51, 500, 20, 1.5f));
  EXPECT_EQ(qel->Get_Power_Monster(5), 60);
  EXPECT_EQ(qel->Get_Power_Monster_with_Passive(0), 0);
  EXPECT_EQ(qel->Get_Power_Monster(0), 0);
}

TEST_F(MonsterStats, TeamPowerCountsSlotsZeroToThreeChargesAndPotionEffect) {
  // No monster in the fighting slots: two equipped charms and a potion-effect total of 17.
  own(K::Charm, 1, 0, true);
  own(K::Charm, 3, 0, true);
  record().Staus_Abiliy[3] = 3;  // 5 x VIT = 15
  record().Ability_Lv[5] = 2;
  own_monster(5, 1, 1);
  record().Equiped_0_Mon[4] = 5;  // slots 4 and 5 do not fight
  EXPECT_EQ(qel->Get_Total_Team_Power(), 2 + 17);
  record().Equiped_0_Mon[2] = 5;
  EXPECT_EQ(qel->Get_Total_Team_Power(), qel->Get_Power_Monster_with_Passive(5) + 2 + 17);
}

TEST_F(MonsterStats, EmptyRecordHasNoTeamPower) { EXPECT_EQ(qel->Get_Total_Team_Power(), 0); }

TEST_F(MonsterStats, AutoSelectPutsTheLaterTwinFirstAndLeavesSlotsFourAndFive) {
  own_monster(1, 1, 1);
  own_monster(4, 1, 1);  // the same stats as 1
  record().Equiped_0_Mon = {9, 9, 9, 9, 6, 7};
  qel->ToEquip_Monster_Auto_Select();
  EXPECT_EQ(record().Equiped_0_Mon, (std::vector<std::int32_t>{4, 1, 0, 0, 6, 7}));
}

TEST_F(MonsterStats, AutoSelectOrdersByPowerAndTakesPowerZero) {
  own_monster(2, 1, 1);  // power 2
  own_monster(5, 1, 1);  // power 60
  own_monster(1, 1, 1);  // the strongest
  own_monster(7, 1, 1);  // power 0
  qel->ToEquip_Monster_Auto_Select();
  EXPECT_EQ(record().Equiped_0_Mon, (std::vector<std::int32_t>{1, 5, 2, 7, 0, 0}));
}

TEST_F(MonsterStats, AutoSelectWithNothingOwnedEmptiesTheFightingSlots) {
  record().Equiped_0_Mon = {1, 2, 3, 4, 5, 6};
  qel->ToEquip_Monster_Auto_Select();
  EXPECT_EQ(record().Equiped_0_Mon, (std::vector<std::int32_t>{0, 0, 0, 0, 5, 6}));
}

}  // namespace
}  // namespace rvd
