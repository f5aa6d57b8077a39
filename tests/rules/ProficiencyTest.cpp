// Proficiency of monsters, weapons and skins over the fixture tables of CollectionsScene.hpp:
// requirements, experience and levels, red dots, bonus arrays and bonus lines.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "CollectionsScene.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {
namespace {

using ProficiencyTest = testing::CollectionsScene;
using ProBonus = DB_Equipment_Manager::ProBonus;

/// The save arrays of each kind 0..2, to check what the writes touch.
struct KindArrays {
  int kind;
  std::vector<std::int32_t> GameData::*level;
  std::vector<float> GameData::*exp;
};
constexpr KindArrays kKinds[] = {
    {0, &GameData::Pro_Level_Monster, &GameData::Pro_Exp_Monster},
    {1, &GameData::Pro_Level_Wp, &GameData::Pro_Exp_Wp},
    {2, &GameData::Pro_Level_Skin, &GameData::Pro_Exp_Skin},
};

TEST(ProficiencyRequirements, ExperienceGrowsWithTheCubeAndMaterialLinearly) {
  const DB_Equipment_Manager pro;
  struct Case {
    int level;
    int exp;
    int material;
  };
  const Case cases[] = {{0, 10, 5}, {1, 20, 10}, {2, 90, 15}, {5, 1260, 30}, {9, 7300, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(pro.Get_Data_Need_Exp_WpSd_Pro_upgrade(10, c.level), c.exp);
    EXPECT_EQ(pro.Get_Data_Need_Material_WpSd_Pro_upgrade(5, c.level), c.material);
  }
  // A broken record's level gives the int limit, never an overflow.
  EXPECT_EQ(pro.Get_Data_Need_Exp_WpSd_Pro_upgrade(10, 2000000), INT32_MAX);
  EXPECT_EQ(pro.Get_Data_Need_Exp_WpSd_Pro_upgrade(10, -2000000), INT32_MIN);
  EXPECT_EQ(pro.Get_Data_Need_Material_WpSd_Pro_upgrade(INT32_MAX, 3), INT32_MAX);
  EXPECT_EQ(pro.Get_Data_WpSd_Pro_Plus_By_Lv(7, 3), 21);
  EXPECT_EQ(pro.Get_Max_Lv_WpSd_Pro(1, 2), 10);
}

TEST_F(ProficiencyTest, ExperienceAndLevelsGoToTheKindsOwnArrays) {
  for (const KindArrays& k : kKinds) {
    SCOPED_TRACE(k.kind);
    record() = GameData{};
    pro->toGetExp_Pro(k.kind, 2, 7);
    pro->toGetExp_Pro(k.kind, 2, 18);
    EXPECT_FLOAT_EQ((record().*k.exp)[2], 25.0f);
    EXPECT_EQ(pro->Get_Now_Pro_Data(k.kind, 2), (std::array<float, 10>{0, 25}));
    // A level-up from 25 at a requirement of 20 leaves nothing over.
    pro->toLvup_Pro(k.kind, 2);
    EXPECT_EQ((record().*k.level)[2], 1);
    EXPECT_EQ((record().*k.exp)[2], 0.0f);
    EXPECT_EQ(pro->Get_Now_Pro_Data(k.kind, 2), (std::array<float, 10>{1, 0}));
    for (const KindArrays& other : kKinds) {
      if (other.kind == k.kind) continue;
      EXPECT_EQ((record().*other.level)[2], 0);
    }
  }
}

TEST_F(ProficiencyTest, NoItemOrAnotherKindChangesNothing) {
  const GameData before = record();
  pro->toGetExp_Pro(1, 0, 50);  // no weapon equipped
  pro->toGetExp_Pro(2, -1, 50);
  pro->toGetExp_Pro(3, 1, 50);
  pro->toGetExp_Pro(0, 500, 50);  // beyond the record
  pro->toLvup_Pro(5, 1);
  pro->toLvup_Pro(0, 500);
  EXPECT_TRUE(record() == before);
  EXPECT_EQ(pro->Get_Now_Pro_Data(5, 1), (std::array<float, 10>{}));
  EXPECT_EQ(pro->Get_Pro_Csv_Data(5, 1), (std::array<int, 10>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(pro->Get_Pro_Csv_Data(1, 9), (std::array<int, 10>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(pro->Get_Data_Eq_Pro_Data_All(5), ProBonus{});
  EXPECT_EQ(pro->Get_Data_Eq_Pro_Data_All(-1), ProBonus{});
  EXPECT_FALSE(pro->Check_Red_On_Eq_Pro(3, 1));
}

TEST_F(ProficiencyTest, RowDataInItsFixedOrder) {
  EXPECT_EQ(pro->Get_Pro_Csv_Data(0, 3), (std::array<int, 10>{4, 3, 20, 77, 5, 1, 6, 0, 0, 0}));
  EXPECT_EQ(pro->Get_Pro_Csv_Data(2, 2), (std::array<int, 10>{3, 2, 10, 62, 2, 5, 7, 0, 0, 0}));
}

TEST_F(ProficiencyTest, RedDotLightsAtTheRequirementAndNeverAtTheTopLevel) {
  GameData& g = record();
  // Weapon 2 (rarity 4, base 10) at level 1 needs 20.
  g.Pro_Level_Wp[2] = 1;
  g.Pro_Exp_Wp[2] = 19.5f;
  EXPECT_FALSE(pro->Check_Red_On_Eq_Pro(1, 4));
  g.Pro_Exp_Wp[2] = 20.0f;
  EXPECT_TRUE(pro->Check_Red_On_Eq_Pro(1, 4));
  EXPECT_FALSE(pro->Check_Red_On_Eq_Pro(1, 1));  // weapon 1's rarity
  // Level 9 still rises; level 10 is the top, whatever the experience.
  g.Pro_Level_Wp[2] = 9;
  g.Pro_Exp_Wp[2] = 7300.0f;
  EXPECT_TRUE(pro->Check_Red_On_Eq_Pro(1, 4));
  g.Pro_Level_Wp[2] = 10;
  g.Pro_Exp_Wp[2] = 1.0e9f;
  EXPECT_FALSE(pro->Check_Red_On_Eq_Pro(1, 4));

  // Monsters by element: monster 3 (element 1, base 20) with 20 experience at level 0.
  g.Pro_Exp_Monster[3] = 20.0f;
  EXPECT_TRUE(pro->Check_Red_On_Monster_Pro_by_Elemental(1));
  EXPECT_FALSE(pro->Check_Red_On_Monster_Pro_by_Elemental(2));
  EXPECT_TRUE(pro->Check_Red_On_Eq_Pro(0, 4));
  g.Pro_Level_Monster[3] = 10;
  EXPECT_FALSE(pro->Check_Red_On_Monster_Pro_by_Elemental(1));
}

TEST_F(ProficiencyTest, BonusArraySumsLevelTimesValueOverTheKindsItems) {
  GameData& g = record();
  g.Pro_Level_Monster[1] = 2;  // 3 at ability 2
  g.Pro_Level_Monster[2] = 1;  // 4 at ability 2
  g.Pro_Level_Monster[3] = 1;  // 6 at ability 1
  g.Pro_Exp_Monster[4] = 9.0f;  // experience alone adds nothing
  ProBonus monsters{};
  monsters[1] = 6;
  monsters[2] = 10;
  EXPECT_EQ(pro->Get_Data_Eq_Pro_Data_All(0), monsters);
  EXPECT_EQ(pro->Get_Data_Eq_Pro_Data_All(1), ProBonus{});

  // Items beyond MAX_EQ_INDEX of the kind are not walked.
  g.Pro_Level_Skin[3] = 4;  // 2 at ability 2
  EXPECT_EQ(pro->Get_Data_Eq_Pro_Data_All(2)[2], 8);
  db->MAX_EQ_INDEX[2] = 2;
  EXPECT_EQ(pro->Get_Data_Eq_Pro_Data_All(2)[2], 0);
}

TEST_F(ProficiencyTest, LevelledItemWithoutRowAddsNothingAndIsReported) {
  db->MAX_EQ_INDEX[1] = 3;
  record().Pro_Level_Wp[3] = 2;
  EXPECT_EQ(pro->Get_Data_Eq_Pro_Data_All(1), ProBonus{});
  EXPECT_TRUE(engine.log().contains("proficiency of item 3 of kind 1 has no row"));
  // A count beyond the record stops at its end.
  db->MAX_EQ_INDEX[0] = 100000;
  EXPECT_EQ(pro->Get_Data_Eq_Pro_Data_All(0), ProBonus{});
  EXPECT_FALSE(pro->Check_Red_On_Monster_Pro_by_Elemental(1));
}

TEST_F(ProficiencyTest, AttackPercentTotalReadsEntryTwoOfTheThreeKinds) {
  const int before = db->Get_Total_2_Dam_Per();  // the collections' share
  GameData& g = record();
  g.Pro_Level_Monster[1] = 2;  // 3 per level at ability 2
  EXPECT_EQ(db->Get_Total_2_Dam_Per(), before + 6);
  g.Pro_Level_Wp[2] = 1;  // 5
  g.Pro_Level_Skin[1] = 3;  // 1 per level
  EXPECT_EQ(db->Get_Total_2_Dam_Per(), before + 6 + 5 + 3);
  EXPECT_FLOAT_EQ(db->Get_Total_Ab_up(2), static_cast<float>(before + 14));

  // Bonuses the rows put on other abilities are shown but enter no total.
  const int attack = db->Get_Total_1_Dam_Plus();
  const int hp = db->Get_Total_5_Hp_Plus();
  g.Pro_Level_Monster[3] = 4;  // ability 1
  g.Pro_Level_Skin[2] = 2;     // ability 5
  EXPECT_EQ(pro->Get_Data_Eq_Pro_Data_All(0)[1], 24);
  EXPECT_EQ(db->Get_Total_1_Dam_Plus(), attack);
  EXPECT_EQ(db->Get_Total_5_Hp_Plus(), hp);
}

TEST_F(ProficiencyTest, BonusLineShowsTheValueGreenOnRequest) {
  EXPECT_EQ(pro->Get_String_Collection_Data_One(2, 6, false), "Attack +6%");
  EXPECT_EQ(pro->Get_String_Collection_Data_One(2, 6, true), "Attack +[99ff00]6[-]%");
  EXPECT_EQ(pro->Get_String_Collection_Data_One(5, 14, true), "HP +[99ff00]14[-]");
  EXPECT_EQ(pro->Get_String_Collection_Data(2, 3, 6), "Attack +3([99ff00]+6[-])%");
}

}  // namespace
}  // namespace rvd
