// Trainer skills (values, prices, texts), ability upgrades (values, prices, currencies, element
// bonuses), monster passive skills and the player passive skills.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "StatsScene.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {
namespace {

using Data = std::array<float, DataBaseScript::kTrainerSkillData>;

// Checks the values, prices and texts that the rules derive from skill and ability levels, and how
// passive skills reach a monster's battle stats. A test writes levels into the saved record
// through record() and then asks db or qel, whose answers follow the record as it stands at that
// call, so one test can change a level and ask again. The fixture classes add nothing to
// StatsScene; they only group the tests by subject. Several case tables include ids or levels out
// of range, which must give a neutral or saturated result.
class Skills : public testing::StatsScene {};

// The entries are value, cooldown in seconds, highest level, unlock level, purchase price and
// price of the next level. For skill 1 at level 25 the value is 250 + 15 x 25 = 625 and the price
// 50 + 25 x 25 x 25 = 15675. Numbers 0 and 10 lie outside the skills and give one fixed record
// whatever the level.
TEST_F(Skills, TrainerSkillDataByLevel) {
  struct Case {
    int skill, level;
    Data want;
  };
  const Case cases[] = {
      {1, 0, {250, 30, 25, 1, 0, 50}},   {1, 25, {625, 30, 25, 1, 0, 15675}},
      {2, 10, {16, 30, 25, 1, 10, 5100}}, {5, 0, {15, 30, 25, 1, 10, 100}},
      {6, 0, {6, 30, 25, 1, 10, 100}},   {9, 25, {20, 30, 25, 1, 10, 31350}},
      {0, 10, {0, 0, 0, 15, 10, 10}},     {10, 3, {0, 0, 0, 15, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + " at level " + std::to_string(c.level));
    EXPECT_EQ(db->Get_Trainer_Skill_Datas(c.skill, c.level), c.want);
  }
}

TEST_F(Skills, TrainerSkillPricesInMaterial147) {
  struct Case {
    int skill, level, price;
  };
  // The price grows with the square of the level: skill 2 at level 3 costs 100 + 50 x 9 = 550, and
  // skill 1 costs half of that. Level 100000 passes the int range and is held at INT_MAX; INT_MIN
  // ends there too, because its square is positive.
  const Case cases[] = {{2, 0, 100}, {2, 3, 550}, {1, 3, 275}, {8, 24, 28900},
                        {2, 100000, INT_MAX}, {2, INT_MIN, INT_MAX}, {0, 5, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + " from level " + std::to_string(c.level));
    EXPECT_EQ(db->Get_Price_Upgrade_Trainer_Skill(c.skill, c.level), c.price);
  }
  EXPECT_EQ(db->Get_Price_Buy_Trainer_Skill(1), 0);  // the first skill is free
  EXPECT_EQ(db->Get_Price_Buy_Trainer_Skill(4), 10);
  EXPECT_EQ(db->Get_MaxLv_Trainer_Skill(3), 25);
  EXPECT_EQ(db->Get_Trainer_Skill_Unlock_Lv(3), 1);
  EXPECT_EQ(db->Get_Trainer_Skill_Coldtime(3), 30.0f);
  // Number 0 is no skill: its highest level of 0 leaves nothing to upgrade, while its unlock level
  // is 15 and not 1.
  EXPECT_EQ(db->Get_MaxLv_Trainer_Skill(0), 0);
  EXPECT_EQ(db->Get_Trainer_Skill_Unlock_Lv(0), 15);
}

TEST_F(Skills, TrainerSkillValueAtTheSavedLevelAndForEnemies) {
  record().Skill_Level[2] = 10;
  // Skill 2 gives 15 + 0.1 x 10 = 16 at the saved level 10. Skill 1 was not touched and still
  // shows its level 0 value.
  EXPECT_EQ(db->Get_Trainer_Skill_Value(2), 16.0f);
  EXPECT_EQ(db->Get_Trainer_Skill_Value(1), 250.0f);
  EXPECT_EQ(db->Get_Trainer_Skill_Value(150), 0.0f);  // beyond the record: no skill
  struct Case {
    int skill;
    float want;
  };
  // Enemies do not use the saved level: skill 2 gives 15.5 although the record holds level 10. The
  // numbers equal those of level 5, for example 250 + 15 x 5 = 325 for skill 1 and 15 + 0.2 x 5 =
  // 16 for skill 9.
  const Case enemy[] = {{1, 325}, {2, 15.5f}, {5, 15.5f}, {6, 6.5f}, {8, 6.5f}, {9, 16}, {0, 0}};
  for (const Case& c : enemy) {
    SCOPED_TRACE(c.skill);
    EXPECT_EQ(db->Get_Trainer_Skill_Value_Enemy(c.skill), c.want);
  }
}

// The three strings are name, description with the value in green, and cooldown. Whole values
// print without decimals (16s) and others with one (15.1s). Skill 7 shows no value, and number 0
// still gets a cooldown text, with 0 seconds.
TEST_F(Skills, TrainerSkillTexts) {
  using Names = std::array<std::string, 3>;
  struct Case {
    int skill, level;
    Names want;
  };
  const Case cases[] = {
      {1, 0, {"n1451", "t722 ([99FF66]+250[-])", "(CD:30s)"}},
      {2, 10, {"n1452", "t724 ([99FF66]16s[-])", "(CD:30s)"}},
      {3, 1, {"n1453", "t723 ([99FF66]15.1s[-])", "(CD:30s)"}},
      {4, 0, {"n1455", "n1469 ([99FF66]15s[-])", "(CD:30s)"}},
      {5, 0, {"n1456", "n1478 ([99FF66]15s[-])", "(CD:30s)"}},
      {6, 0, {"n1460", "t674 ([99FF66]6s[-])", "(CD:30s)"}},
      {7, 3, {"n1461", "t946", "(CD:30s)"}},
      {8, 8, {"t370", "t370 ([99FF66]6.8s[-])", "(CD:30s)"}},
      {9, 25, {"t371", "t371 ([99FF66]20s[-])", "(CD:30s)"}},
      {0, 0, {"", "", "(CD:0s)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    EXPECT_EQ(db->GetData_Trainer_Skill_Names(c.skill, c.level), c.want);
  }
}

class Abilities : public testing::StatsScene {};

TEST_F(Abilities, ValueOfARowAtALevel) {
  // The value is start plus step times level: 7 + 1 x 3 = 10 here, and 0 + 25 x 2 = 50 for row 4.
  EXPECT_EQ(db->GetData_Ability(5, 3), 10.0f);  // starts at 7
  EXPECT_EQ(db->GetData_Ability(4, 2), 50.0f);  // 25 per level
  EXPECT_EQ(db->GetData_Ability(6, 2), 0.0f);   // no row
  EXPECT_EQ(db->GetData_Ability(0, 2), 0.0f);
  // This variant takes the level from the record: row 21 gives 2 per level, so level 4 gives 8.
  record().Ability_Lv[21] = 4;
  EXPECT_EQ(db->GetData_Ability_with_ability_lv(21), 8.0f);
}

TEST_F(Abilities, NamesWithTheirSuffixes) {
  using Names = std::array<std::string, 4>;
  // The strings are name, description, sign and unit. Rows 11 and 52 carry a bracketed suffix on
  // both texts, and the unit is empty for a row that is not a percentage. Zero, negative numbers
  // and gaps in the table such as row 6 give four empty strings.
  EXPECT_EQ(db->GetData_Ability_Names(11), (Names{"t161(t402)", "t3311(t402)", "+", "%"}));
  EXPECT_EQ(db->GetData_Ability_Names(3), (Names{"t3203", "t3303", "+", ""}));
  EXPECT_EQ(db->GetData_Ability_Names(52), (Names{"t527(t402)", "t3351(t402)", "+", ""}));
  EXPECT_EQ(db->GetData_Ability_Names(0), Names{});
  EXPECT_EQ(db->GetData_Ability_Names(-2), Names{});
  EXPECT_EQ(db->GetData_Ability_Names(6), Names{});
}

TEST_F(Abilities, UpgradePriceOfTheNextLevel) {
  struct Case {
    int row, level, price;
  };
  // Row 1 costs 5000 + 1000 x level cubed, so 13000 at level 2. Rows 0, 6, 41 and 76 cost 0 even
  // at level 5, so a price of 0 here means that there is nothing to buy.
  const Case cases[] = {
      {1, 2, 13000}, {1, 0, 5000},  {2, 3, 550},  {3, 2, 9000},  {5, 1, 5500}, {11, 3, 46},
      {25, 0, 1},    {26, 4, 405},  {40, 1, 30},  {51, 2, 210},  {75, 0, 10},  {6, 5, 0},
      {0, 5, 0},     {41, 5, 0},    {76, 5, 0},
      {1, 2000, INT_MAX},  // 1000 x 2000^3 passes 2^31: formed in 64 bits and saturated
      {26, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " at level " + std::to_string(c.level));
    // Rows repeat with different levels, so the level is written just before each query. Row 0 is
    // no ability and its entry in the record stays untouched.
    if (c.row > 0) record().Ability_Lv[static_cast<std::size_t>(c.row)] = c.level;
    EXPECT_EQ(db->GetData_Ability_UpgradePrice(c.row), c.price);
  }
}

TEST_F(Abilities, CurrencyAndMaterialOfARow) {
  EXPECT_EQ(db->Maxlv_Ability_Upgrade(11), 30);
  EXPECT_EQ(db->Maxlv_Ability_Upgrade(0), 0);
  EXPECT_EQ(db->Get_Type_Ability_Need_Index(1), 1);
  EXPECT_EQ(db->Get_Type_Ability_Need_Index(51), 4);
  EXPECT_EQ(db->Get_Type_Ability_Need_Index(0), 0);
  // Row 11 takes material 111 up to level 9 and 116 from level 10 on.
  record().Ability_Lv[11] = 9;
  // Levels 9 and 10 are the two sides of the switch, so a shift of the limit by one in either
  // direction fails here.
  EXPECT_EQ(db->Get_Type_Ability_Need_Index_Etc(11), 111);
  record().Ability_Lv[11] = 10;
  EXPECT_EQ(db->Get_Type_Ability_Need_Index_Etc(11), 116);
  // Numbers that are no row fall back to material index 1, whereas the currency type above falls
  // back to 0.
  EXPECT_EQ(db->Get_Type_Ability_Need_Index_Etc(0), 1);
  EXPECT_EQ(db->Get_Type_Ability_Need_Index_Etc(-3), 1);
}

TEST_F(Abilities, ElementBonusesSumTheirRows) {
  // Element 1 rows at their levels (value = level; critical damage two per level).
  const int levels[][2] = {{11, 3}, {51, 2}, {16, 1}, {53, 4}, {31, 2}, {54, 1},
                           {21, 2}, {26, 3}, {36, 6}, {52, 7}, {55, 8}};
  for (const auto& l : levels) record().Ability_Lv[static_cast<std::size_t>(l[0])] = l[1];
  // Level 9 on a single row of element 2 shows that the elements stay apart: it must appear only
  // under damage percent for element 2.
  record().Ability_Lv[12] = 9;  // element 2 only
  using Sum = float (DataBaseScript::*)(int) const;
  struct Case {
    const char* bonus;
    Sum sum;
    float element_1, element_2;
  };
  const Case cases[] = {
      {"damage percent", &DataBaseScript::GetData_Ability_Added_Persent_Damage_Elemental, 5, 9},
      {"HP percent", &DataBaseScript::GetData_Ability_Added_Persent_Hp_Elemental, 5, 0},
      {"attack speed", &DataBaseScript::GetData_Ability_Added_Persent_Attack_Speed_Elemental, 3, 0},
      {"critical damage", &DataBaseScript::GetData_Ability_Added_Persent_Cri_Dam_Elemental, 4, 0},
      {"critical chance", &DataBaseScript::GetData_Ability_Added_Persent_Cri_Per_Elemental, 3, 0},
      {"resistance", &DataBaseScript::GetData_Ability_Added_Regist_Elemental, 6, 0},
      {"defence", &DataBaseScript::GetData_Ability_Added_Defense_Elemental, 7, 0},
      {"skill charge", &DataBaseScript::GetData_Ability_Added_Persent_Skill_Charge_Elemental, 8, 0},
      {"double attack", &DataBaseScript::GetData_Ability_Added_Per_Double_Elemental, 0, 0},
      {"evasion", &DataBaseScript::GetData_Ability_Added_Per_Miss_Elemental, 0, 0},
      {"potion heal", &DataBaseScript::GetData_Ability_Added_Per_Potion_Heal_Elemental, 0, 0},
      {"skill damage", &DataBaseScript::GetData_Ability_Added_Persent_Skill_Damage_Elemental, 0, 0},
      {"normal attack", &DataBaseScript::GetData_Ability_Added_Persent_NormalAttack_Sp_up_Elemental, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonus);
    EXPECT_EQ((db->*c.sum)(1), c.element_1);
    EXPECT_EQ((db->*c.sum)(2), c.element_2);
    // Elements 0 and 6 lie outside 1 to 5 and must sum to zero, not read a neighbouring row.
    EXPECT_EQ((db->*c.sum)(0), 0.0f);
    EXPECT_EQ((db->*c.sum)(6), 0.0f);
  }
}

class PassiveSkills : public testing::StatsScene {};

TEST_F(PassiveSkills, DamageTakenFactorIsHeldBetweenATenthAndWhole) {
  struct Case {
    int level;
    float want;
  };
  // The factor is 1 - 0.1 x level. Level 10 would give 0 and make the monster immune, so it is
  // held at 0.1; level -5 would give 1.5 and is held at 1.
  const Case cases[] = {{0, 1.0f}, {5, 0.5f}, {9, 0.1f}, {10, 0.1f}, {-5, 1.0f}, {INT_MAX, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    record().Eq_0_Mon_P_Skill_3_Level[4] = c.level;
    EXPECT_FLOAT_EQ(db->GetData_float_Monster_Get_DamDown(4), c.want);
  }
  // Relies on the last case of the loop, which left INT_MAX as the level of monster 4.
  EXPECT_EQ(db->GetData_Monster_PSkill_Get_DamDown(4), INT_MAX);  // 10 x INT_MAX saturates
  EXPECT_EQ(db->GetData_float_Monster_Get_DamDown(600), 1.0f);    // beyond the record: no skill
}

TEST_F(PassiveSkills, TenPercentPerLevelIntoTheMonstersBattleStats) {
  own_monster(1, 1, 1);
  record().Eq_0_Mon_P_Skill_1_Level[1] = 2;
  record().Eq_0_Mon_P_Skill_2_Level[1] = 3;
  record().Eq_0_Mon_P_Skill_4_Level[1] = 4;
  EXPECT_EQ(db->GetData_Monster_PSkill_Double_Attack(1), 20);
  EXPECT_EQ(db->GetData_Monster_PSkill_Skill_Charge_Up(1), 30);
  EXPECT_EQ(db->GetData_Monster_PSkill_Regist(1), 40);
  // The passive skill adds to what the monster has without it: 1 + 20 = 21. The charge speed is a
  // factor, so 30 percent becomes 1.3, and 40 of the 45 resistance come from the skill.
  EXPECT_EQ(qel->Get_Total_Double_Per_MM_Player(1), 21.0f);
  EXPECT_FLOAT_EQ(qel->Get_Total_Skill_Charge_Speed_float_Per_MM_Player(1), 1.3f);
  EXPECT_EQ(qel->Get_Total_Regist_Per_MM_Player(1), 45.0f);
  // Another monster has skills of its own.
  own_monster(4, 1, 1);
  EXPECT_EQ(qel->Get_Total_Double_Per_MM_Player(4), 1.0f);
  struct Case {
    int skill, level, want;
  };
  // Skills 0 to 3 give 10 per level; 4 and -1 are no skills and give 0. The highest level is 5 for
  // all of them, even for those outside the range.
  const Case shown[] = {{0, 4, 40}, {3, 5, 50}, {4, 4, 0}, {-1, 4, 0}};
  for (const Case& c : shown) {
    SCOPED_TRACE(c.skill);
    EXPECT_EQ(db->GetData_Ability_PSKILL(c.skill, c.level), c.want);
    EXPECT_EQ(db->GetData_MaxLv_PSKILL(c.skill), 5);
  }
}

TEST_F(PassiveSkills, PlayerPassiveSkillsSumOwnedRowsByIndex) {
  record().Skill_Passive[1] = true;  // index 1 +20
  record().Skill_Passive[2] = true;  // index 1 +5
  record().Skill_Passive[3] = true;  // index 30: outside the array, left out
  record().Skill_Passive[4] = true;  // index 5 +200
  // Starts at zero throughout, so the comparison also proves that the row with index 30 wrote to
  // no other entry. Rows 1 and 2 share index 1 and add up to 25.
  std::array<int, DataBaseScript::kPassiveSkillData> want{};
  want[1] = 25;
  want[5] = 200;
  EXPECT_EQ(db->Get_Data_Passive_Data_Data_All(), want);
  EXPECT_TRUE(engine.log().contains("refSkillPassive row 3"));
  EXPECT_EQ(db->GetData_P_SKILL_Added_Dam(), 25);
  EXPECT_EQ(db->GetData_P_SKILL_Added_Hp(), 200);
  EXPECT_EQ(db->GetData_P_SKILL_Added_Double_Per(), 0);
  // The limit takes effect at the next call, so the sum is formed again and not kept from the
  // earlier queries. Row 4 was the only source of HP, which drops from 200 to 0.
  db->MAX_P_SKILL_INDEX = 3;  // row 4 is beyond the passive-skill count
  EXPECT_EQ(db->GetData_P_SKILL_Added_Hp(), 0);
}

TEST_F(PassiveSkills, GoldAbilitiesByLevel) {
  EXPECT_EQ(db->GetData_Ability_Added_Sp_Gold(4), 4);
  EXPECT_EQ(db->GetData_Ability_Added_Sp_Gem(4), 4);
  EXPECT_EQ(db->GetData_Ability_Added_Dam_Gold(4), 4);
  EXPECT_EQ(db->GetData_Ability_Added_POTIONUP_Gold(4), 4);
  // HP gives 25 per level, the others 1 per level.
  EXPECT_EQ(db->GetData_Ability_Added_Hp_Gold(4), 100);
  record().Ability_Lv[1] = 6;
  record().Ability_Lv[2] = 8;
  // The variants ending in Now take the level from the record, gold from row 1 and gems from row
  // 2; different levels would expose a swap.
  EXPECT_EQ(db->GetData_Ability_Added_Sp_Gold_Now(), 6);
  EXPECT_EQ(db->GetData_Ability_Added_Sp_Gem_Now(), 8);
}

}  // namespace
}  // namespace rvd
