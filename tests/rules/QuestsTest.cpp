// The quest families: targets and progress by level and counter, rewards, names, the consumption of
// a repeat quest's target and the red dots of the quest tabs.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "RulesScene.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/TrackingManager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {
namespace {

/// The rules over the base fixture's texts ("t<n>"), with the counters of the running game.
class QuestRules : public testing::RulesSceneByHand {
 protected:
  void SetUp() override {
    engine.scenes().define("Quests", [this](eng::SceneBuilder& b) {
      const eng::Obj o = b.object("rules");
      tables = &b.add<DataTableManager>(o);
      db = &b.add<DataBaseScript>(o);
      tracking = &b.add<TrackingManager>(o);
    });
    engine.scenes().load_now("Quests");
    engine.step(testing::kFrame);
  }

  GameData& g() { return DataManager::Instance()->gameData; }
  static std::size_t at(int i) { return static_cast<std::size_t>(i); }

  TrackingManager* tracking = nullptr;
};

TEST_F(QuestRules, DungeonTargetsRiseWithTheQuestLevel) {
  g().Max_Dungeon_Clear[1] = 5;
  g().Arena_Point = 44;
  g().Max_Dungeon_Clear[7] = 3;
  struct Case {
    int quest, level, target, progress, gems;
  };
  const Case cases[] = {
      {1, 0, 5, 5, 100},     // the adventure asks for stage 5 first
      {1, 19, 100, 5, 100},  // and stage 100 at its last level
      {11, 0, 20, 44, 200},  // the arena: 20 points, then 25 more a level
      {11, 1, 45, 44, 200},
      {7, 2, 3, 3, 200},     // the other modes: one stage more a level
      {10, 0, 1, 0, 100},
      {0, 4, 10, 100, 3},    // quest 0 is no mode
      {12, 0, 0, 0, 0},      // outside the table
      {-1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quest) + " at level " + std::to_string(c.level));
    const DataBaseScript::QuestRecord q = db->Quest_Data_Normal(c.quest, c.level);
    EXPECT_EQ(q[0], c.target);
    EXPECT_EQ(q[1], c.progress);
    EXPECT_EQ(q[2], c.gems);
  }
  // The saved level picks the record: reached at level 0, not at level 1.
  EXPECT_TRUE(db->Quest_Bool_Normal(1));
  g().QuestLv_Normal[1] = 1;
  EXPECT_FALSE(db->Quest_Bool_Normal(1));
  EXPECT_EQ(db->Quest_Get_Gem_Normal(1), 100);
}

TEST_F(QuestRules, DungeonHighestLevelsFollowTheStageCountsButNotForTheArena) {
  // A new component: the adventure ends at level 20; modes 2 to 4 have no stages until the scene
  // sets them; the arena is 100 whatever the settings; numbers outside the table end at 1.
  const int fresh[] = {1, 20, 0, 0, 0, 100, 30, 30, 30, 11, 100, 100, 1};  // quests 0..12
  for (int n = 0; n <= 12; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(db->Quest_Normal_Max_Level(n), fresh[n]);
  }
  db->MAX_MODE_2_DARKCASTLE = 60;
  db->MAX_MODE_11_ARENA = 7;
  db->MAX_MODE_1_STAGE = 149;
  EXPECT_EQ(db->Quest_Normal_Max_Level(2), 60);
  EXPECT_EQ(db->Quest_Normal_Max_Level(11), 100);
  EXPECT_EQ(db->Quest_Normal_Max_Level(1), 29);
}

TEST_F(QuestRules, DungeonNamesCarryTheTargetOfTheSavedLevel) {
  g().QuestLv_Normal[1] = 2;
  g().QuestLv_Normal[9] = 2;
  g().QuestLv_Normal[11] = 1;
  EXPECT_EQ(db->Quest_Text_Normal(1), "t63 (t573 15)");
  EXPECT_EQ(db->Quest_Text_Normal(2), "t863 (t573 1)");
  EXPECT_EQ(db->Quest_Text_Normal(9), "t1019 (3.t1022)");
  EXPECT_EQ(db->Quest_Text_Normal(10), "t537 (t573 1F)");
  EXPECT_EQ(db->Quest_Text_Normal(11), "t1030 (t1034 : 45)");
  EXPECT_EQ(db->Quest_Text_Normal(0), "");
  EXPECT_EQ(db->Quest_Text_Normal(12), "");
}

TEST_F(QuestRules, RepeatQuestsCountLifetimeStatistics) {
  struct Case {
    int quest, target, name;
    int GameData::*counter;
    std::string text;
  };
  const Case cases[] = {
      {2, 20, 493, &GameData::Infor_ClearNumber, "t493 (t113)"},
      {3, 200, 492, &GameData::Infor_KillMonster, "t492 (t113)"},
      {4, 25, 544, &GameData::Infor_Upgrade_Eq, "t544 (t80)"},
      {5, 25, 518, &GameData::Infor_Tame, "t518 (t113)"},
      {6, 20, 23, &GameData::Infor_ViewVideo, "t23 (t113)"},
      {7, 25, 949, &GameData::Infor_Draw, "t949 (t80)"},
      {8, 25, 19, &GameData::Infor_Craft, "t19 (t80)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    g().*c.counter = c.target - 1;
    EXPECT_FALSE(db->Quest_Bool(c.quest));  // one short
    g().*c.counter = c.target;
    EXPECT_TRUE(db->Quest_Bool(c.quest));  // exactly at the target
    const DataBaseScript::QuestRecord q = db->Quest_Data(c.quest);
    EXPECT_EQ(q[0], c.target);
    EXPECT_EQ(q[1], c.target);
    EXPECT_EQ(q[2], 3);
    EXPECT_EQ(q[4], c.name);
    EXPECT_EQ(db->Quest_Text(c.quest), c.text);
    g().*c.counter = 2 * c.target + 1;
    db->Quest_Minus(c.quest);
    EXPECT_EQ(g().*c.counter, c.target + 1);  // the statistic itself loses the target
  }
  EXPECT_EQ(db->Quest_Text(1), "t60 (t113)");
  // Outside the table: nothing to count, nothing to pay, no name; nothing consumed.
  for (int n : {0, 9, -3}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(db->Quest_Data(n), (DataBaseScript::QuestRecord{0, 0, 0, 0, 0}));
    EXPECT_EQ(db->Quest_Text(n), "");
    db->Quest_Minus(n);
  }
  EXPECT_EQ(db->Get_Max_Lv_Quest_Repeat(), 10000);
}

TEST_F(QuestRules, ThePlayTimeQuestCarriesItsSurplusOverClaims) {
  g().Infor_PlayTime = 1850.7;
  EXPECT_EQ(db->Quest_Data(1)[1], 1850);
  EXPECT_TRUE(db->Quest_Bool(1));
  db->Quest_Minus(1);
  EXPECT_NEAR(g().Infor_PlayTime, 950.7, 1e-9);
  EXPECT_TRUE(db->Quest_Bool(1));
  db->Quest_Minus(1);
  EXPECT_NEAR(g().Infor_PlayTime, 50.7, 1e-9);
  EXPECT_FALSE(db->Quest_Bool(1));
  EXPECT_EQ(g().QuestLv[1], 0);  // a repeat quest never gains a level
}

TEST_F(QuestRules, DailyQuestsByNumber) {
  struct Case {
    int quest, target, count, name;
    std::string text;
  };
  const Case cases[] = {
      {1, 100, 5, 492, "t492 (t464)"}, {2, 10, 5, 347, "t347 (t80)"},   {3, 1, 5, 949, "t949 (t80)"},
      {4, 1, 5, 341, "t341 (t465)"},   {5, 5, 5, 19, "t19 (t80)"},      {6, 1, 5, 518, "t518 (t464)"},
      {7, 10, 5, 806, "t806"},         {8, 1, 11, 11, "t11 (t470)"},    {9, 1, 11, 11, "t11 (t479-1)"},
      {10, 1, 11, 11, "t11 (t479-2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    const DataBaseScript::QuestRecord q = db->Quest_Data_Daily(c.quest);
    EXPECT_EQ(q[0], c.target);
    EXPECT_EQ(q[2], 151);
    EXPECT_EQ(db->Quest_Get_Mat_Index_Daily(c.quest), 151);
    EXPECT_EQ(db->Quest_Get_Mat_Numb_Daily(c.quest), c.count);
    EXPECT_EQ(q[4], c.name);
    EXPECT_EQ(db->Quest_Text_Daily(c.quest), c.text);
    if (c.quest <= 7) {
      g().Quest_Daily_Value[at(c.quest)] = c.target - 1;
      EXPECT_FALSE(db->Quest_Bool_Daily(c.quest));
      g().Quest_Daily_Value[at(c.quest)] = c.target;
    }
    // Quests 8 to 10 are reached from the first moment of the day.
    EXPECT_TRUE(db->Quest_Bool_Daily(c.quest));
  }
  EXPECT_EQ(db->Quest_Data_Daily(11), (DataBaseScript::QuestRecord{0, 0, 1, 1, 15}));
  EXPECT_EQ(db->Quest_Text_Daily(0), "t15");
}

TEST_F(QuestRules, AnElevenDrawIsOneDrawActionButElevenItems) {
  tracking->TRK_DRAW_EQUIPMENT(11);
  EXPECT_EQ(db->Quest_Data_Daily(3)[1], 1);
  EXPECT_EQ(db->Quest_Data(7)[1], 11);
  EXPECT_EQ(g().Fast_Quest_Now_Value[TrackingManager::kFastItemsDrawn], 11);
}

TEST_F(QuestRules, GiftsAreReachedFromTheStart) {
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(db->Quest_Data_Gift(n), (DataBaseScript::QuestRecord{1, 1, 98, 2, 200}));
  EXPECT_EQ(db->Quest_Data_Gift(6), (DataBaseScript::QuestRecord{1, 1, 97, 119, 100}));
  EXPECT_EQ(db->Quest_Data_Gift(7), (DataBaseScript::QuestRecord{1, 1, 0, 1, 1}));
}

TEST_F(QuestRules, EveryFifthLevelGivesAMonsterAndLevelTenThePartner) {
  g().Selected_Partner_Monster = 77;
  const std::array<int, 20> monsters = {53, 77, 54, 82, 15, 16, 41, 66, 91, 116,
                                        20, 45, 70, 95, 120, 21, 46, 71, 96, 121};
  for (std::size_t i = 0; i < monsters.size(); ++i) {
    const int level = 5 * static_cast<int>(i + 1);
    SCOPED_TRACE(level);
    EXPECT_EQ(db->Get_Quest_Level_Item(level), (DataBaseScript::LevelQuestRecord{1, 0, monsters[i], 1}));
  }
  g().Selected_Partner_Monster = 3;
  EXPECT_EQ(db->Get_Quest_Level_Item(10)[2], 3);
  for (int level : {0, 3, 11, 105, -5}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(db->Get_Quest_Level_Item(level), (DataBaseScript::LevelQuestRecord{0, 1, 151, 1}));
  }
}

TEST_F(QuestRules, TheLevelDotSkipsLevelFive) {
  g().playerLevel = 12;
  EXPECT_TRUE(db->Check_Bool_Red_On_Quest_0_1_Level_On());  // level 10 waits
  g().Quest_LV_Quest_End_Level[10] = true;
  EXPECT_FALSE(db->Check_Bool_Red_On_Quest_0_1_Level_On());  // only level 5 is left
  g().playerLevel = 15;
  EXPECT_TRUE(db->Check_Bool_Red_On_Quest_0_1_Level_On());
  db->MAX_HERO_LV = 14;
  EXPECT_FALSE(db->Check_Bool_Red_On_Quest_0_1_Level_On());
}

TEST_F(QuestRules, TheOtherRedDotsLookAtTheirFamiliesUpToTheirSettings) {
  // A new game: both gifts wait, dailies 8 and 9 are reached (10 is past the setting of 9), the
  // dungeon quests wait for a stage and the repeat quests for their counters.
  EXPECT_TRUE(db->Check_Bool_Red_On_Quest_0_0_Gift_On());
  EXPECT_TRUE(db->Check_Bool_Red_On_Quest_1_Daily_On());
  EXPECT_FALSE(db->Check_Bool_Red_On_Quest_2_Dungeon_On());
  EXPECT_FALSE(db->Check_Bool_Red_On_Quest_3_Repeat_On());

  g().Quest_Gift[1] = g().Quest_Gift[2] = true;
  EXPECT_FALSE(db->Check_Bool_Red_On_Quest_0_0_Gift_On());
  db->MAX_GIFT = 3;
  EXPECT_TRUE(db->Check_Bool_Red_On_Quest_0_0_Gift_On());

  g().Quest_Daily_End[8] = g().Quest_Daily_End[9] = true;
  EXPECT_FALSE(db->Check_Bool_Red_On_Quest_1_Daily_On());
  db->Max_Daily_Inven = 10;
  EXPECT_TRUE(db->Check_Bool_Red_On_Quest_1_Daily_On());

  // Mode 6 cleared once: reached until the quest has its last level.
  g().Max_Dungeon_Clear[6] = 30;
  EXPECT_TRUE(db->Check_Bool_Red_On_Quest_2_Dungeon_On());
  g().QuestLv_Normal[6] = 30;
  EXPECT_FALSE(db->Check_Bool_Red_On_Quest_2_Dungeon_On());
  g().Max_Dungeon_Clear[7] = 30;  // quest 7 is past the setting of 6
  EXPECT_FALSE(db->Check_Bool_Red_On_Quest_2_Dungeon_On());

  g().Infor_Craft = 25;
  EXPECT_TRUE(db->Check_Bool_Red_On_Quest_3_Repeat_On());
  g().QuestLv[8] = 10000;
  EXPECT_FALSE(db->Check_Bool_Red_On_Quest_3_Repeat_On());
}

}  // namespace
}  // namespace rvd
