// Stat totals: the per-index sum over equipped items, charms, sword souls and collections; the
// element-bound special and passive abilities; the hero's stats and every total built on them.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "StatsScene.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/AbilityIndex.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {
namespace {

using K = EquipmentType;
/// Item kind 5: armours.
constexpr int kArmor = 5;

// GoogleTest builds a new fixture for each test, so every test starts from its own engine and an
// emptied record; nothing owned or equipped in one test reaches the next.
class Stats : public testing::StatsScene {};

// The loop goes one index past the last ability, so it also pins that an index without a meaning
// gives 0 instead of failing.
TEST_F(Stats, EmptyRecordGivesOnlyTheBaseCapacity) {
  for (int k = 0; k <= ability::Last + 1; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(db->Get_Total_Ab_up(k), k == ability::CarryingCapacity ? 30.0f : 0.0f);
  }
  EXPECT_EQ(db->Get_Total_13_Weight(), 30);
  // With no experience gain at all the bonus is 0; the minimum of one point applies only once some
  // gain exists.
  EXPECT_EQ(db->Plus_Exp_Passive(1000), 0);
  // The second effect of stat 0 is the carrying capacity. It starts at 30 with no points spent,
  // which is where the total of 30 above comes from.
  EXPECT_EQ(db->Get_Data_Hero_by_Stats(0, 1), 30.0f);
}

TEST_F(Stats, NewRecordCountsItsStarterWeaponAndSkin) {
  // Undoes the slot emptying done by the scene. Neither item is marked as owned, so the 30 (weapon
  // main ability) and the 10 (skin main ability) come from the slots alone.
  record() = GameData{};  // weapon 1 and skin 1 in their slots, owned or not
  EXPECT_EQ(db->Get_Ability_Sp_all_ab_by_ab_index(ability::Attack), 30);
  EXPECT_EQ(db->Get_Ability_Sp_all_ab_by_ab_index(ability::HpPercent), 10);
}

TEST_F(Stats, EquippedWeaponAddsItsMainAbilityWithItsUpgradeLevel) {
  own(K::Weapon, 1, 4);  // main ability: flat attack 30
  EXPECT_EQ(db->Get_Ability_Sp_all_ab_by_ab_index(ability::Attack), 0);  // owned, not equipped
  items().equip(K::Weapon, 1);
  // Each upgrade level adds one point to the main ability: 30 + 4 = 34. The per-kind value, the
  // sum over all kinds and the total must agree, since nothing else feeds flat attack here.
  EXPECT_EQ(db->Get_Ability_Sp_Equipment_Equiped(K::Weapon, ability::Attack), 34);
  EXPECT_EQ(db->Get_Ability_Sp_all_ab_by_ab_index(ability::Attack), 34);
  EXPECT_EQ(db->Get_Ability_Sp_all_ab_by_ab_index(ability::AttackPercent), 0);  // its special is element-bound
  EXPECT_EQ(db->Get_Total_1_Dam_Plus(), 34);
}

TEST_F(Stats, PassiveCountsFromOwnershipInTheElementTotalOnly) {
  own(K::Weapon, 2, 2);  // element 3, passive: flat attack 5
  // Weapon 2 is owned but not worn. Its passive still counts, and the upgrade level raises it: 5 +
  // 2 = 7. Only a query for the weapon's own element sees it; the plain per-index sum stays at 0.
  EXPECT_EQ(db->Get_Equipment_all_Elemenntal_Ability(ability::Attack, 3), 7);
  EXPECT_EQ(db->Get_Equipment_all_Elemenntal_Ability(ability::Attack, 1), 0);
  EXPECT_EQ(db->Get_Ability_Sp_all_ab_by_ab_index(ability::Attack), 0);
  // Weapon 1 (element 3): its special ability counts while equipped, its passive while owned.
  own(K::Weapon, 1, 4, true);
  // The special ability ignores the upgrade level and stays at 7 although the weapon is at level
  // 4, while the passive grows with it: 4 + 4 = 8.
  EXPECT_EQ(db->Get_Data_Equiped_Equipment_sp_ab_by_index(K::Weapon, ability::AttackPercent, 3), 7);
  EXPECT_EQ(db->Get_Equipment_all_Elemenntal_Ability(ability::AttackPercent, 3), 7);
  EXPECT_EQ(db->Get_Equipment_all_Elemenntal_Ability(ability::HpPercent, 3), 8);
  // Unequipping must take away the special ability and leave the passive, because the two follow
  // different conditions.
  items().unequip(K::Weapon, 1);
  EXPECT_EQ(db->Get_Equipment_all_Elemenntal_Ability(ability::AttackPercent, 3), 0);
  EXPECT_EQ(db->Get_Equipment_all_Elemenntal_Ability(ability::HpPercent, 3), 8);
  EXPECT_EQ(db->Get_Data_Passive_Equipment_sp_ab_by_index(K::Weapon, ability::HpPercent, 3), 8);
}

// For these kinds the owned flag and the equipped flag are separate fields of the record, and both
// have to be set; a stale equipped flag on an item that is not owned adds nothing.
TEST_F(Stats, CharmsAndSwordSoulsCountOnlyOwnedAndEquipped) {
  struct Case {
    const char* what;
    bool owned, worn;
    int want;
  };
  // The 7 is 3 + 4: both abilities of the charm name the same index, so a sum that stopped at the
  // first match would give 3.
  const Case cases[] = {{"owned and equipped", true, true, 7}, {"owned only", true, false, 0},
                        {"equipped flag only", false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record().Eq_13_Charm_Bool[1] = c.owned;
    record().Eq_13_Charm_Equiped[1] = c.worn;
    // Charm 1 names attack percent with both of its abilities (3 and 4).
    EXPECT_EQ(db->Get_Data_13_EQ_ab_by_index(ability::AttackPercent), c.want);
    EXPECT_EQ(db->Get_Ability_Sp_all_ab_by_ab_index(ability::AttackPercent), c.want);
  }
  // The charm left over from the last case is worn but not owned, so it adds nothing and the
  // attack percent of 1 below comes from the sword soul alone. The soul is given level 3 to show
  // that its values stay at 1, 10 and 6.
  own(K::SwordSoul, 1, 3);
  record().Eq_17_Swordsoul_Equiped[1] = true;
  EXPECT_EQ(db->Get_Data_17_EQ_ab_by_index_passive(ability::AttackPercent), 1);
  EXPECT_EQ(db->Get_Ability_Sp_all_ab_by_ab_index(ability::CarryingCapacity), 10);
  EXPECT_EQ(db->Get_Data_17_EQ_Swordsoul_Damup(), 6);
  // An upgrade level adds nothing to a charm or sword soul.
  EXPECT_EQ(db->Get_Total_13_Weight(), 40);
}

TEST_F(Stats, EvasionTotalNeverPassesItsCap) {
  own(K::Helmet, 1, 0, true);  // evasion 60
  EXPECT_EQ(db->Get_Total_7_Miss(), 60.0f);
  own(kArmor, 1, 5, true);  // evasion 40 + 5 levels
  // The per-index sum is not capped: 60 + 40 + 5 = 105. The cap of 85 is applied only by the
  // totals built on it, so code that reads the raw sum has to expect larger values.
  EXPECT_EQ(db->Get_Ability_Sp_all_ab_by_ab_index(ability::Evasion), 105);
  EXPECT_EQ(db->Get_Total_7_Miss(), 85.0f);
  EXPECT_EQ(db->Get_Total_Ab_up(ability::Evasion), 85.0f);
  EXPECT_EQ(db->Get_Max_Miss(), 85);
}

TEST_F(Stats, HeroStatsFeedTheirTotals) {
  record().Staus_Abiliy = {3, 4, 5, 6, 0, 0, 0, 0, 0, 0};
  struct Case {
    int stat, variant;
    float want;
  };
  // Per point, stat 0 gives 2 attack and 5 capacity on top of the base 30 (3 points: 6 and 45),
  // stats 1 and 2 give 1 of each effect, and stat 3 gives 10 HP and 5 potion effect. Stats outside
  // 0 to 3 give 0.
  const Case effects[] = {{0, 0, 6},  {0, 1, 45}, {1, 0, 4},  {1, 1, 4}, {2, 0, 5},
                          {2, 7, 5},  {3, 0, 60}, {3, 1, 30}, {4, 0, 0}, {-1, 1, 0}};
  for (const Case& c : effects) {
    SCOPED_TRACE(std::to_string(c.stat) + "/" + std::to_string(c.variant));
    EXPECT_EQ(db->Get_Data_Hero_by_Stats(c.stat, c.variant), c.want);
  }
  // Gold-bought abilities: attack +2, HP 25 x 3, potion effect +4.
  record().Ability_Lv[3] = 2;
  // HP is the sum of both sources: 6 points x 10 = 60 from the stat and 3 levels x 25 = 75 from
  // the bought ability, 135 together. Attack is 6 + 2 = 8 and potion effect 30 + 4 = 34 in the
  // same way.
  record().Ability_Lv[4] = 3;
  record().Ability_Lv[5] = 4;
  struct Total {
    int index;
    float want;
  };
  const Total totals[] = {
      {ability::Attack, 8},    {ability::Hp, 135},          {ability::Hit, 4},         {ability::PotionEffect, 34},
      {ability::CarryingCapacity, 45}, {ability::MagicHit, 5}, {ability::SkillCharge, 5}, {ability::AttackSpeed, 4},
      {ability::Str, 3},       {ability::Dex, 4},           {ability::Int, 5},         {ability::Vit, 6},
  };
  for (const Total& t : totals) {
    SCOPED_TRACE(t.index);
    EXPECT_EQ(db->Get_Total_Ab_up(t.index), t.want);
  }
  EXPECT_EQ(db->Get_Stat_Default(2), 5);
  EXPECT_EQ(db->Get_Stat_Default(4), 0);
  // Every stat takes at most 50 points.
  for (const int stat : {0, 1, 2, 3}) EXPECT_EQ(db->Max_Hero_Status(stat), 50) << stat;
  // The float variants return the same percentages as fractions, so 5 becomes 0.05. Mixing the two
  // forms would be wrong by a factor of 100.
  EXPECT_FLOAT_EQ(db->Get_Total_16_Skill_Charge_Float(), 0.05f);
  EXPECT_FLOAT_EQ(db->Get_Total_17_Attack_Speed_Float(), 0.04f);
}

TEST_F(Stats, HeroStatEffectValueTexts) {
  record().Staus_Abiliy = {3, 4, 5, 6, 0, 0, 0, 0, 0, 0};
  struct Case {
    int stat, variant;
    const char* want;
  };
  // The first effect of stat 2 is written without a plus sign, unlike the others, and a stat that
  // does not exist reads as a bare 0.
  const Case cases[] = {{0, 0, "+6"}, {0, 1, "+45"}, {1, 0, "+4%"}, {2, 0, "5%"}, {3, 1, "+30"}, {9, 0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stat) + "/" + std::to_string(c.variant));
    EXPECT_EQ(db->Get_String_Stat_Data_Value(c.stat, c.variant), c.want);
  }
}

TEST_F(Stats, SecretBooksAdventurerGradeAndPetsFeedAttackHpAndPotions) {
  own(K::SecretBook, 1, 2);        // attack 3, defence 4, HP 10 + 5 x 2
  own(K::SecretBook, 2, 0, true);  // attack 1, defence 1, HP 1; equipped: attack percent 8
  own(K::AdventurerGrade, 1, 0, true);
  // Pets at their level cap add their rarity: pet 1 (rarity 3, cap 15) and pet 3 (an unknown
  // rarity, read as 1, cap 5); pet 2 (cap 5) is one level short.
  own(K::Pet, 1);
  own(K::Pet, 2);
  own(K::Pet, 3);
  record().Eq_15_Pet_Level[1] = 15;
  record().Eq_15_Pet_Level[2] = 4;
  record().Eq_15_Pet_Level[3] = 5;
  // Attack, defence and HP add up over all owned books, worn or not: 3 + 1, 4 + 1 and (10 + 5 x 2)
  // + 1. The attack percent comes from the equipped book only, so book 1 with its 2 is left out.
  EXPECT_EQ(db->Get_Plus_Passive_18_TB_ATK(), 4);
  EXPECT_EQ(db->Get_Plus_Passive_18_TB_DEF(), 5);
  EXPECT_EQ(db->Get_Plus_Passive_18_TB_HP(), 21);
  EXPECT_EQ(db->Get_Plus_Passive_18_TB_DAMUP_PER(), 8);
  EXPECT_EQ(db->Get_Passive_Eq_15_Pet_Maxlv_Damup_per(), 4);
  EXPECT_EQ(db->Get_Total_1_Dam_Plus(), 4);
  // The three shares are pets at their cap (3 + 1), the equipped book (8) and the adventurer grade
  // (2).
  EXPECT_EQ(db->Get_Total_2_Dam_Per(), 4 + 8 + 2);
  EXPECT_EQ(db->Get_Total_3_Def_Plus(), 5);
  EXPECT_EQ(db->Get_Total_5_Hp_Plus(), 21);
  EXPECT_EQ(db->Get_Total_6_Hp_Persent(), 3);
  EXPECT_EQ(db->Get_Total_12_Potion_Ability_up(), 4.0f);
  // No equipped book and grade 0: their shares are 0.
  record().Equiped_18_Tb = 0;
  record().Now_Advanturer = 0;
  EXPECT_EQ(db->Get_Plus_Passive_18_TB_DAMUP_PER(), 0);
  EXPECT_EQ(db->Get_Total_19_Advanturer_Dam_Per_up(), 0);
  EXPECT_EQ(db->Get_Total_19_Advanturer_Hp_Per_up(), 0);
  EXPECT_EQ(db->Get_Total_19_Advanturer_Potion_Per_up(), 0);
}

TEST_F(Stats, ElementFlatTotalsReadTheirIndexes) {
  own(K::Charm, 3, 0, true);  // element-1 flat attack 9 (index 28), element-1 flat HP 11 (index 33)
  struct Case {
    int element, attack, hp, defence;
  };
  // Elements 1 to 5 map onto consecutive indexes: attack from 28, HP from 33, defence from 38. For
  // 0 and 6 the attack total gives the element-1 value while the HP total gives 0, so the two
  // differ outside the range.
  const Case cases[] = {{0, 9, 0, 0}, {1, 9, 11, 0}, {2, 0, 0, 0}, {5, 0, 0, 0}, {6, 9, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    EXPECT_EQ(db->Get_Total_28_32_Ele_Dam_Plus(c.element), c.attack);
    EXPECT_EQ(db->Get_Total_33_37_Ele_Hp_Plus(c.element), c.hp);
    EXPECT_EQ(db->Get_Total_38_42_Ele_Def_Plus(c.element), c.defence);
  }
  EXPECT_EQ(db->Get_Total_Ab_up(28), 9.0f);
  EXPECT_EQ(db->Get_Total_Ab_up(33), 11.0f);
  EXPECT_EQ(db->Get_Total_Ab_up(43), 0.0f);
}

TEST_F(Stats, ExperienceBonusIsAtLeastOnePoint) {
  own(K::Charm, 2, 0, true);  // experience gain 5 %
  struct Case {
    int experience, want;
  };
  // The bonus is cut down to a whole number and then raised to at least 1: 5 % of 39 is 1.95 and
  // gives 1, 5 % of 40 gives 2, and even 0 experience gives 1.
  const Case cases[] = {{10, 1}, {1000, 50}, {0, 1}, {39, 1}, {40, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.experience);
    EXPECT_EQ(db->Plus_Exp_Passive(c.experience), c.want);
  }
  record().Eq_13_Charm_Equiped[2] = false;
  EXPECT_EQ(db->Plus_Exp_Passive(10), 0);
}

TEST_F(Stats, OwnedMonsterGradesByElement) {
  own_monster(1, 1, 2);
  own_monster(4, 1, 3);
  own_monster(2, 1, 5);
  // A grade without ownership must not count. Monsters 1 and 4 share element 1, so their grades
  // add up: 2 + 3 = 5.
  record().Eq_0_Mon_Grade[3] = 9;  // not owned
  EXPECT_EQ(db->Get_Plus_Damup_Monster_Owned(1), 5);
  EXPECT_EQ(db->Get_Plus_Damup_Monster_Owned(2), 5);
  EXPECT_EQ(db->Get_Plus_Damup_Monster_Owned(3), 0);
  EXPECT_EQ(db->Get_Plus_Damup_Monster_Owned_by_Grade(3, 4), 4);
  EXPECT_EQ(db->Get_Plus_Damup_Monster_Owned_by_Grade(0, 4), 0);
}

TEST_F(Stats, ItemAbilityRowsByKind) {
  using Row = std::array<int, DataBaseScript::kItemAbilityRow>;
  // The row holds the element, then index and value of the main, special and passive abilities.
  // Skins fill only the first three places and monsters only the element; charms, books and
  // unknown kinds give a row of zeros.
  EXPECT_EQ(db->Get_Equipment_Datas_All(K::Weapon, 1), (Row{3, 1, 30, 2, 7, 6, 4}));
  EXPECT_EQ(db->Get_Equipment_Datas_All(K::Skin, 1), (Row{2, 6, 10, 0, 0, 0, 0}));
  EXPECT_EQ(db->Get_Equipment_Datas_All(K::Monster, 3), (Row{3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(db->Get_Equipment_Datas_All(K::Charm, 1), Row{});
  EXPECT_EQ(db->Get_Equipment_Datas_All(K::SecretBook, 1), Row{});
  EXPECT_EQ(db->Get_Equipment_Datas_All(42, 1), Row{});
  EXPECT_EQ(db->Get_Equipment_Data_Elemental(K::Weapon, 1), 3);
  EXPECT_EQ(db->Get_Equipment_Data_Default_Index(K::Weapon, 1), 1);
  EXPECT_EQ(db->Get_Equipment_Data_Default_Value(K::Weapon, 1), 30);
  EXPECT_EQ(db->Get_Equipment_Data_Sp_Index(K::Weapon, 1), 2);
  EXPECT_EQ(db->Get_Equipment_Data_Sp_Value(K::Weapon, 1), 7);
  EXPECT_EQ(db->Get_Equipment_Data_Passive_Index(K::Weapon, 1), 6);
  EXPECT_EQ(db->Get_Equipment_Data_Passive_Value(K::Weapon, 1), 4);
  // Both upgrade helpers return only the points to add, one per level, and not the raised value:
  // 30 at level 4 gives 4.
  EXPECT_EQ(db->Get_Equipment_Upgrade_Data_Default(30, 4), 4);
  EXPECT_EQ(db->Get_Equipment_Upgrade_Data_Passive(4, 6), 6);
}

// A slot that names an item without a table row is not skipped as 0: the exception of the row
// lookup passes through the sum to the caller.
TEST_F(Stats, EquippedItemWithoutARowStopsTheTotal) {
  EXPECT_THROW(db->Get_Equipment_Datas_All(K::Weapon, 99), std::out_of_range);
  record().Equiped_1_Wp = 99;
  EXPECT_THROW(db->Get_Ability_Sp_all_ab_by_ab_index(ability::Attack), std::out_of_range);
}

TEST_F(Stats, ItemCountBeyondTheRecordIsCutAndLogged) {
  // The walk is cut to the size of the record's charm arrays, so charm 1 is still found. The scene
  // clears the log after building, so the message checked below comes from this lookup.
  db->MAX_EQ_INDEX[K::Charm] = 100000;
  own(K::Charm, 1, 0, true);
  EXPECT_EQ(db->Get_Data_13_EQ_ab_by_index(ability::AttackPercent), 7);
  EXPECT_TRUE(engine.log().contains("MAX_EQ_INDEX[13]"));
}

TEST_F(Stats, BaseValuesAndSecretBookRules) {
  EXPECT_EQ(db->Get_Default_Miss(), 5.0f);
  EXPECT_EQ(db->Get_Default_Regist(), 5.0f);
  EXPECT_EQ(db->Get_Default_Cri_Per(), 5.0f);
  EXPECT_EQ(db->Get_Default_Cri_Dam(), 50.0f);
  EXPECT_EQ(db->Get_Default_Double_Per(), 1.0f);
  EXPECT_EQ(db->Get_Red_Potion_Recovery(), 25);
  EXPECT_EQ(db->Default_Heal_Red_Potion(), 25);
  // Player HP is 200 + 10 per level.
  EXPECT_EQ(db->Get_Hp_Player_by_Lv(1), 210.0);
  EXPECT_EQ(db->Get_Hp_Player_by_Lv(100), 1200.0);
  struct Case {
    int arg, cap, price;
  };
  // The argument is passed to two unrelated lookups. The price follows 1000 + 1500 x n x n, so 3
  // gives 14500 and 7 gives 74500; at 100000 the result no longer fits an int and is held at
  // INT_MAX instead of wrapping round.
  const Case cases[] = {{0, 50, 1000}, {1, 25, 2500}, {3, 50, 14500}, {6, 100, 55000}, {7, 50, 74500},
                        {100000, 50, INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arg);
    EXPECT_EQ(db->Get_Max_Lv_TB(c.arg), c.cap);
    EXPECT_EQ(db->Get_Price_Upgrade_TB(c.arg), c.price);
  }
  EXPECT_EQ(db->Get_Data_TB_Merge_numb(), 5);
}

TEST_F(Stats, GoldBoughtAbilitiesNow) {
  // Attack and potion effect grow by 1 a level and HP by 25 a level, so level 2 gives 50.
  record().Ability_Lv[3] = 7;
  record().Ability_Lv[4] = 2;
  record().Ability_Lv[5] = 9;
  EXPECT_EQ(db->GetData_Ability_Added_Dam_Gold_Now(), 7);
  EXPECT_EQ(db->GetData_Ability_Added_Hp_Gold_Now(), 50);
  EXPECT_EQ(db->GetData_Ability_Added_POTIONUP_Gold_Now(), 9);
}

}  // namespace
}  // namespace rvd
