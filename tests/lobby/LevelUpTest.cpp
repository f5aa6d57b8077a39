// The hero's level-up on entering the lobby: one level at most per entry (each told to the
// analytics hook), the cap, the gifts of the craft and shop levels and of every later level, the
// achievements, and the input gate held closed for 1.25 s before the level-up popup.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "LobbyScene.hpp"

namespace rvd::testing {
namespace {

using LevelUp = LobbyScene;

TEST_F(LevelUp, AnEntryRaisesOneLevelAtMost) {
  struct Case {
    int level;
    double exp;
    int level_after;
    bool commits;
  };
  const Case cases[] = {
      {0, 199, 0, false},     // one short of the need of level 0
      {0, 200, 1, true},      // exactly enough
      {0, 400, 1, true},      // enough for two levels: still one, and the rest is dropped
      {3, 2000, 4, true},     // 200 x 3^2 + 200
      {100, 1e9, 100, true},  // at the cap: no level, the experience is cleared and saved
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.exp));
    PlayerPrefsPro2::DeleteAll();
    record() = GameData{};
    record().playerLevel = c.level;
    record().playerExp = c.exp;
    record().Sp = 2;
    enter_lobby();
    EXPECT_EQ(record().playerLevel, c.level_after);
    EXPECT_EQ(saved(), c.commits);
    EXPECT_EQ(analytics->levels_reached(),
              c.level_after > c.level ? std::vector<int>{c.level_after} : std::vector<int>{});
    if (!c.commits) continue;
    EXPECT_EQ(record().playerExp, 0);
    EXPECT_EQ(stored().playerLevel, c.level_after);
    EXPECT_EQ(stored().playerExp, 0);
    EXPECT_EQ(stored().Sp, c.level_after > c.level ? 3 : 2);  // a stat point with each level
  }
}

void craft_at_3_shop_at_5(Unlock_Lv_Manager& u) {
  u.LV_3_CRAFT_BTN = 3;
  u.LV_4_Shop_BTN = 5;
}

TEST_F(LevelUp, GiftsFollowTheSceneUnlockLevels) {
  struct Case {
    int old_level;
    bool armour;
    double m1, m2, m3, m6, m12, m151, m152, gold, souls;
  };
  // Before each level-up: material 1 = 50, 2 = 0, 3 = 1, 6 = 7, 12 = 0, gold 100, no soul pieces.
  const Case cases[] = {
      {0, false, 50, 0, 1, 7, 0, 0, 0, 100, 0},      // level 1: no gift
      {2, true, 10, 10, 26, 2, 4, 0, 0, 11100, 10},  // level 3, the craft level: bases set, armour 1
      {4, false, 50, 0, 1, 7, 0, 0, 11, 100, 0},     // level 5, the shop level: 11 boxes of 152
      {5, false, 50, 0, 1, 7, 0, 1, 0, 100, 0},      // every later level: one box of 151
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.old_level);
    record() = GameData{};
    GameData& d = record();
    d.playerLevel = c.old_level;
    d.playerExp = DataBaseScript::Need_Exp(c.old_level);
    d.Material_Have[1] = 50;
    d.Material_Have[3] = 1;
    d.Material_Have[6] = 7;
    d.gold = 100;
    enter_lobby({}, craft_at_3_shop_at_5);
    const GameData s = stored();
    EXPECT_EQ(s.playerLevel, c.old_level + 1);
    EXPECT_EQ(s.Eq_5_Armor_Bool[1], c.armour);
    EXPECT_EQ(s.Material_Have[1], c.m1);
    EXPECT_EQ(s.Material_Have[2], c.m2);
    EXPECT_EQ(s.Material_Have[3], c.m3);
    EXPECT_EQ(s.Material_Have[6], c.m6);
    EXPECT_EQ(s.Material_Have[12], c.m12);
    EXPECT_EQ(s.Material_Have[151], c.m151);
    EXPECT_EQ(s.Material_Have[152], c.m152);
    EXPECT_EQ(s.gold, c.gold);
    EXPECT_EQ(s.Mon_Soul[1], c.souls);
  }
}

TEST_F(LevelUp, AchievementsUnlockAtTheirLevels) {
  struct Case {
    int new_level;
    bool signed_in;
    std::vector<std::string> unlocked;
  };
  const Case cases[] = {{4, true, {}},           {5, true, {"level5"}},   {10, true, {"level10"}},
                        {15, true, {"level15"}}, {25, true, {"level25"}}, {30, true, {}},
                        {50, true, {"level50"}}, {5, false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.new_level) + (c.signed_in ? " signed in" : " signed out"));
    record() = GameData{};
    record().playerLevel = c.new_level - 1;
    record().playerExp = DataBaseScript::Need_Exp(c.new_level - 1);
    open_lobby();
    services_fake->signed_in = c.signed_in;
    engine.step(kFrame);
    EXPECT_EQ(record().playerLevel, c.new_level);
    EXPECT_EQ(services_fake->achievements, c.unlocked);
  }
}

TEST_F(LevelUp, TheGateStaysClosedForItsTimeBeforeThePopup) {
  record().playerLevel = 6;
  record().playerExp = DataBaseScript::Need_Exp(6);
  enter_lobby();
  ASSERT_EQ(record().playerLevel, 7);
  EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);
  // 1.25 s is 80 frames from the frame of the level-up.
  engine.run_frames(79, kFrame);
  EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);
  EXPECT_EQ(shown("Lv_Now"), std::nullopt);
  engine.step(kFrame);
  // The gate opens and the level-up popup, made by the hub, closes it again while it is open.
  EXPECT_EQ(shown("Lv_Now"), "Lv.6");
  EXPECT_EQ(shown("Lv_Next"), "Lv.7");
  EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);
}

TEST_F(LevelUp, RunsAndSavesInALobbyWithoutNeighbours) {
  record().playerLevel = 0;
  record().playerExp = 200;
  enter_lobby({.state = false, .unlock = false, .social = false, .hub = false, .bar = false});
  EXPECT_EQ(stored().playerLevel, 1);
  // Without an unlock manager the default levels hold: the shop is open from level 0.
  EXPECT_EQ(stored().Material_Have[151], 1);
  engine.run_frames(80, kFrame);  // the popup sequence ends without a hub to show anything
  EXPECT_EQ(shown("Lv_Now"), std::nullopt);
}

void unlock_texts_levels(Unlock_Lv_Manager& u) {
  u.LV_1_Trainer_BTN = 5;
  u.LV_0_Equipment_BTN = 5;  // the trainer comes first at a shared level
  u.LV_2_Monster_BTN = 6;
  u.LV_3_CRAFT_BTN = 7;
  u.LV_4_Shop_BTN = 8;
  u.LV_5_Mine_BTN = 9;
  u.LV_Potion_On = 10;
  u.LV_Weapon_On = 11;
  u.LV_BTN_BREAK = 12;
  u.LV_UNLOCK_MODE[1] = 13;
  u.LV_UNLOCK_MODE[2] = 14;
  u.Tap_MagicShop = 15;
}

TEST_F(LevelUp, UnlockTextsNameTheFirstFeatureOpeningAtALevel) {
  open_lobby({}, unlock_texts_levels);
  struct Case {
    int level;
    const char* name;  // nullptr: nothing opens
  };
  const Case cases[] = {{5, "t78"},   {6, "t86"},   {7, "t19"},   {8, "t24"},   {9, "t64"},   {10, "t88"},
                        {11, "t721"}, {12, "t168"}, {13, "t863"}, {14, "t862"}, {15, "t599"}, {16, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const std::array<std::string, 3> texts = unlock->Get_Unlock_String_By_Level(c.level);
    if (c.name) {
      EXPECT_EQ(texts, (std::array<std::string, 3>{"[t542]", c.name, ""}));
    } else {
      EXPECT_EQ(texts, (std::array<std::string, 3>{}));
    }
  }
}

}  // namespace
}  // namespace rvd::testing
