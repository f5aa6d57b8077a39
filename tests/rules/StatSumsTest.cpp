// The sums under the stat totals, taken once for one power check or team choice (StatSums): they
// answer what the walks over the record answer without them, they are kept only while the
// computation that took them lasts, and so every power check and team choice sees the changes made
// before it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CollectionsScene.hpp"
#include "StatsScene.hpp"
#include "rules/AbilityIndex.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/StatSums.hpp"

namespace rvd {
namespace {

using K = EquipmentType;

// ---- the same answers as the walks (the stats fixture) -----------------------------------------

class StatSumsAnswers : public testing::StatsScene {
 protected:
  /// Every fixture item owned at a level of its own, every single slot filled, every charm and
  /// sword soul worn, the monsters at grades of their own, hero stats and bought abilities.
  void own_everything() {
    for (int kind = K::Weapon; kind <= K::AdventurerGrade; ++kind)
      for (int i = 1; i <= db->max_item_index(kind); ++i) own(kind, i, kind + 2 * i, true);
    for (int i = 1; i <= db->max_item_index(K::Pet); ++i)
      record().Eq_15_Pet_Level[static_cast<std::size_t>(i)] = 15;
    for (int m = 1; m <= db->max_item_index(K::Monster); ++m) own_monster(m, 10 * m, m % 4 + 1);
    record().Staus_Abiliy = {3, 4, 5, 6, 0, 0, 0, 0, 0, 0};
    for (int n = 1; n <= 75; ++n) record().Ability_Lv[static_cast<std::size_t>(n)] = n % 4;
  }

  /// Every sum StatSums keeps, with the ability indexes and elements beside them that it leaves to
  /// the walks (-1, 0 and 43; -1 and 6), and the totals built on them.
  std::vector<std::int64_t> sums() const {
    std::vector<std::int64_t> out;
    for (int ab = -1; ab <= ability::Last + 1; ++ab) {
      out.push_back(db->Get_Ability_Sp_all_ab_by_ab_index(ab));
      for (int e = -1; e <= ability::kElementCount + 1; ++e)
        out.push_back(db->Get_Equipment_all_Elemenntal_Ability(ab, e));
    }
    for (int e = -1; e <= ability::kElementCount + 1; ++e) out.push_back(db->Get_Plus_Damup_Monster_Owned(e));
    for (int bonus : db->Get_All_Collection_Data(0)) out.push_back(bonus);
    for (int t : {db->Get_Total_1_Dam_Plus(), db->Get_Total_2_Dam_Per(), db->Get_Total_3_Def_Plus(),
                  db->Get_Total_4_Def_Per(), db->Get_Total_5_Hp_Plus(), db->Get_Total_6_Hp_Persent()})
      out.push_back(t);
    out.push_back(std::bit_cast<std::int32_t>(db->Get_Total_17_Attack_Speed()));
    return out;
  }
};

TEST_F(StatSumsAnswers, KeptSumsEqualTheWalksOverTheRecord) {
  struct Case {
    const char* what;
    std::function<void()> fill;
  };
  const Case cases[] = {
      {"an empty record", [] {}},
      {"everything owned, levelled and worn", [this] { own_everything(); }},
      {"everything, nothing worn",
       [this] {
         own_everything();
         for (int kind = K::Weapon; kind <= K::SecretBook; ++kind)
           for (int i = 1; i <= db->max_item_index(kind); ++i) items().unequip(kind, i);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record() = GameData{};
    c.fill();
    const std::vector<std::int64_t> walked = sums();
    const StatSums kept(*db);
    EXPECT_EQ(sums(), walked);
    EXPECT_EQ(sums(), walked);  // the second time from what the first one took
  }
}

TEST_F(StatSumsAnswers, EquippedItemWithoutARowStillEndsTheComputation) {
  record().Equiped_1_Wp = 99;
  {
    const StatSums kept(*db);
    EXPECT_THROW(db->Get_Ability_Sp_all_ab_by_ab_index(ability::Attack), std::out_of_range);
    EXPECT_THROW(db->Get_Equipment_all_Elemenntal_Ability(ability::Attack, 1), std::out_of_range);
  }
  record().Equiped_1_Wp = 2;  // attack 10
  EXPECT_EQ(db->Get_Ability_Sp_all_ab_by_ab_index(ability::Attack), 10);
}

TEST_F(StatSumsAnswers, SumsAreKeptUntilTheOuterComputationEnds) {
  own(K::Weapon, 2, 0, true);  // attack 10
  {
    const StatSums outer(*db);
    EXPECT_EQ(db->Get_Total_1_Dam_Plus(), 10);
    { const StatSums inner(*db); }  // a nested computation leaves the outer sums in place
    own(K::Weapon, 1, 0, true);     // attack 30: not for the computation under way
    EXPECT_EQ(db->Get_Total_1_Dam_Plus(), 10);
  }
  EXPECT_EQ(db->Get_Total_1_Dam_Plus(), 30);
}

// ---- every check sees the changes before it (the collections fixture) --------------------------

class StatSumsFreshness : public testing::CollectionsScene {
 protected:
  /// Monster `m` owned at level 100 and grade 8.
  void own_strong(int m) {
    record().Eq_0_Mon_Bool[static_cast<std::size_t>(m)] = true;
    record().Eq_0_Mon_Level[static_cast<std::size_t>(m)] = 100;
    record().Eq_0_Mon_Grade[static_cast<std::size_t>(m)] = 8;
  }
  std::vector<std::int32_t> fighting() {
    const std::vector<std::int32_t>& team = record().Equiped_0_Mon;
    return {team.begin(), team.begin() + ItemKindModel::kFightingSlots};
  }
};

TEST_F(StatSumsFreshness, EveryPowerCheckSeesTheChangesMadeBeforeIt) {
  own_strong(1);
  record().Equiped_0_Mon[0] = 1;
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"monster collection entry completed (attack +5)", [this] { record().MONSTER_COLLECTION[1] = true; }},
      {"its level raised", [this] { record().MONSTER_COLLECTION_LV[1] = 3; }},
      {"equipment collection entry completed", [this] { db->toBool_EqCollection_On(1, 1); }},
      {"skin entry completed by its skins (defence +4)",
       [this] { record().Skin_Bool[1] = record().Skin_Bool[2] = true; }},
      {"soul entry completed and levelled (HP percent)",
       [this] {
         record().Mon_Break_COLLECTION[2] = true;
         record().Mon_Break_COLLECTION_LV[2] = 4;
       }},
      {"proficiency levelled (attack percent +3 a level)",
       [this] {
         for (int n = 0; n < 5; ++n) pro->toLvup_Pro(K::Monster, 1);
       }},
      {"another monster of the element owned (its grade adds flat attack)", [this] { own_strong(3); }},
      {"a stronger weapon equipped", [this] { record().Equiped_1_Wp = 2; }},
  };
  int before = qel->Get_Total_Team_Power();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    const int now = qel->Get_Total_Team_Power();
    EXPECT_GT(now, before);
    EXPECT_EQ(now, qel->Get_Power_Monster_with_Passive(1));
    before = now;
  }
}

TEST_F(StatSumsFreshness, EveryTeamChoiceSeesTheChangesMadeBeforeIt) {
  // Monsters 1, 2 and 4 share their stats and stand in elements 1, 2 and 3: the later index wins.
  own_strong(1);
  own_strong(2);
  own_strong(4);
  qel->ToEquip_Monster_Auto_Select();
  EXPECT_EQ(fighting(), (std::vector<std::int32_t>{4, 2, 1, 0}));
  // Monster 3 (element 1) joins them: the grades of element 1 now add twice as much attack to it
  // and to monster 1.
  own_strong(3);
  qel->ToEquip_Monster_Auto_Select();
  EXPECT_EQ(fighting(), (std::vector<std::int32_t>{3, 1, 4, 2}));
}

}  // namespace
}  // namespace rvd
