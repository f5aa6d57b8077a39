// The quest screen's rows and claims, pressed through the rows' buttons: what each family's row
// shows, what a claim grants, records, saves and plays in its order, the video claims that pay
// double when the offer reports back, and the reports that come too late.
#include <gtest/gtest.h>

#include <string>

#include "QuestsScene.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;
using QuestClaims = QuestsScene;

TEST_F(QuestClaims, ADungeonClaimPaysItsLevelsGemsAndTheRowAsksForTheNext) {
  record().Max_Dungeon_Clear[1] = 5;
  enter_quests();
  open_tab(2);
  const std::string row = n::kQuestDungeon(1);
  EXPECT_EQ(label(part(row, n::kPartName)), "t63 (t573 5)");
  EXPECT_EQ(label(part(row, n::kPartValue)), "5 / 5");
  EXPECT_EQ(label(part(row, n::kPartGetGem)), "+100");
  const int gems = lobby->GEM;
  click(part(row, n::kPartClaim));
  EXPECT_EQ(stored().gem, gems + 100);
  EXPECT_EQ(stored().QuestLv_Normal[1], 1);
  EXPECT_EQ(label(part(row, n::kPartName)), "t63 (t573 10)");
  EXPECT_EQ(label(part(row, n::kPartValue)), "5 / 10");
  EXPECT_EQ(engine.find_by_name(part(row, n::kPartBar))->find<eng::ui::ProgressBar>()->value(), 0.5f);
  EXPECT_EQ(shown("Gem_Line"), std::optional<std::string>("+100"));
  EXPECT_EQ(played("sfx_success"), 1u);
  // The tap effect plays before the gem popup opens.
  EXPECT_LT(made_at("Tap_0"), made_at("Gem_Line"));
  // Below the new target the claim does nothing.
  click(part(row, n::kPartClaim));
  EXPECT_EQ(stored().gem, gems + 100);
  EXPECT_EQ(record().QuestLv_Normal[1], 1);
}

TEST_F(QuestClaims, AtItsLastLevelADungeonRowShowsItsAllClearSign) {
  record().Max_Dungeon_Clear[6] = 40;
  record().QuestLv_Normal[6] = 29;  // the fixture's mode 6 has 30 stages
  enter_quests();
  open_tab(2);
  const std::string row = n::kQuestDungeon(6);
  click(part(row, n::kPartClaimVideo));  // the video pays double
  EXPECT_EQ(stored().QuestLv_Normal[6], 30);
  EXPECT_FALSE(visible(part(row, n::kPartClaim)));
  EXPECT_TRUE(visible(part(row, n::kPartAllClear)));
  EXPECT_EQ(label(part(row, n::kPartValue)), "t383");
  EXPECT_EQ(shown("Gem_Line"), std::optional<std::string>("+400"));
}

TEST_F(QuestClaims, ARepeatQuestAtTwiceItsTargetClaimsTwiceInARow) {
  record().Infor_ClearNumber = 40;
  record().Infor_KillMonster = 1234;
  record().Infor_PlayTime = 1850.7;
  enter_quests();
  open_tab(3);
  const std::string row = n::kQuestRepeat(2);
  EXPECT_EQ(label(part(n::kQuestRepeat(3), n::kPartValue)), "1,234 / 200");
  EXPECT_EQ(label(part(n::kQuestRepeat(1), n::kPartValue)), "1,850 t250 / 900 t250");
  const int gems = lobby->GEM;
  click(part(row, n::kPartClaim));
  EXPECT_EQ(label(part(row, n::kPartValue)), "20 / 20");
  // The gem popup opens before the tap effect plays.
  EXPECT_LT(made_at("Gem_Line"), made_at("Tap_0"));
  click(part(row, n::kPartClaim));
  EXPECT_EQ(stored().gem, gems + 6);
  EXPECT_EQ(stored().Infor_ClearNumber, 0);
  EXPECT_EQ(stored().QuestLv[2], 0);  // repeat quests never gain a level
  click(part(row, n::kPartClaim));   // nothing left to claim
  EXPECT_EQ(record().Infor_ClearNumber, 0);
  EXPECT_EQ(lobby->GEM, gems + 6);
}

TEST_F(QuestClaims, ADailyClaimedThroughTheVideoPaysDoubleOnceAndHidesItsButtons) {
  struct Case {
    int quest;
    int paid;
  };
  const Case cases[] = {{1, 10}, {7, 10}, {8, 22}, {10, 22}};
  record().Quest_Daily_Value[1] = 100;
  record().Quest_Daily_Value[7] = 10;
  enter_quests();
  open_tab(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    const std::string row = n::kQuestDaily(c.quest);
    const double boxes = lobby->Now_Material(151);
    const int views = record().Infor_ViewVideo;
    click(part(row, n::kPartClaimVideo));
    EXPECT_EQ(lobby->Now_Material(151), boxes + c.paid);
    EXPECT_EQ(shown("Material_Full"), std::optional<std::string>("+" + std::to_string(c.paid)));
    // The view was counted before the pay-out saved.
    EXPECT_EQ(stored().Infor_ViewVideo, views + 1);
    EXPECT_TRUE(stored().Quest_Daily_End[static_cast<std::size_t>(c.quest)]);
    EXPECT_FALSE(visible(part(row, n::kPartClaimVideo)));
    EXPECT_FALSE(visible(part(row, n::kPartClaim)));
    EXPECT_TRUE(visible(part(row, n::kPartAllClear)));
    close_popup();
  }
  // The same offer reported again pays nothing more.
  const double boxes = lobby->Now_Material(151);
  ads().Show_Video_Ads_Admob(Quest_Script::kRewardDaily, 8);
  EXPECT_EQ(lobby->Now_Material(151), boxes);
}

TEST_F(QuestClaims, APlainDailyClaimPaysItsBoxesAndAQuestBelowItsTargetNothing) {
  record().Quest_Daily_Value[2] = 9;  // one upgrade short
  enter_quests();
  open_tab(1);
  EXPECT_EQ(label(part(n::kQuestDaily(2), n::kPartValue)), "9 / 10");
  EXPECT_EQ(label(part(n::kQuestDaily(9), n::kPartName)), "t11 (t479-1)");
  click(part(n::kQuestDaily(2), n::kPartClaim));
  EXPECT_FALSE(saved());
  click(part(n::kQuestDaily(9), n::kPartClaim));
  EXPECT_EQ(stored().Material_Have[151], 11);
  // The tap effect plays before the boxes' popup opens.
  EXPECT_LT(made_at("Tap_0"), made_at("Material_Full"));
  EXPECT_EQ(engine.find_by_name(part(n::kQuestDaily(9), n::kPartIconReward))->find<eng::ui::Sprite>()->sprite_name,
            "m151");
}

TEST_F(QuestClaims, ALateVideoReportForAQuestNoLongerReachedPaysNothing) {
  record().Infor_ClearNumber = 5;   // repeat quest 2 needs 20
  record().Max_Dungeon_Clear[2] = 5;  // the fixture's mode 2 has no stages: quest 2 is at its end
  enter_quests();
  const int gems = lobby->GEM;
  ads().Show_Video_Ads_Admob(Quest_Script::kRewardDungeon, 1);  // stage 5 not cleared
  ads().Show_Video_Ads_Admob(Quest_Script::kRewardDungeon, 2);
  ads().Show_Video_Ads_Admob(Quest_Script::kRewardRepeat, 2);
  EXPECT_EQ(lobby->GEM, gems);
  EXPECT_EQ(record().QuestLv_Normal[1], 0);
  EXPECT_EQ(record().QuestLv_Normal[2], 0);
  EXPECT_EQ(record().Infor_ClearNumber, 5);  // never below zero
  EXPECT_FALSE(saved());
  // Reached, the same reports pay double and skip the input gate.
  record().Max_Dungeon_Clear[1] = 5;
  record().Infor_ClearNumber = 20;
  State_Manager::instance->UI_ACTIVE = false;
  ads().Show_Video_Ads_Admob(Quest_Script::kRewardDungeon, 1);
  ads().Show_Video_Ads_Admob(Quest_Script::kRewardRepeat, 2);
  EXPECT_EQ(stored().gem, gems + 200 + 6);
  EXPECT_EQ(stored().QuestLv_Normal[1], 1);
  EXPECT_EQ(stored().Infor_ClearNumber, 0);
}

TEST_F(QuestClaims, AClaimWhileAPopupHoldsTheGateDoesNothing) {
  record().Max_Dungeon_Clear[1] = 5;
  enter_quests();
  open_tab(2);
  State_Manager::instance->UI_ACTIVE = false;
  click(part(n::kQuestDungeon(1), n::kPartClaim));
  click(part(n::kQuestDungeon(1), n::kPartClaimVideo));
  EXPECT_FALSE(saved());
  EXPECT_FALSE(visible("Tap_0"));
  EXPECT_EQ(record().Infor_ViewVideo, 0);  // not even the video was asked for
}

TEST_F(QuestClaims, AGiftPaysOnceAndShowsItsTakenState) {
  enter_quests();
  open_tab(0, 0);
  const std::string gift = n::kQuestGift(1);
  EXPECT_TRUE(visible(part(gift, n::kPartClaim)));
  EXPECT_FALSE(visible(part(gift, n::kPartLocked)));
  EXPECT_EQ(label(part(gift, n::kPartName)), "t479 1");
  const int gems = lobby->GEM;
  click(part(gift, n::kPartClaim));
  EXPECT_EQ(stored().gem, gems + 200);
  EXPECT_TRUE(stored().Quest_Gift[1]);
  EXPECT_FALSE(visible(part(gift, n::kPartClaim)));
  EXPECT_TRUE(visible(part(gift, n::kPartRewarded)));
  EXPECT_TRUE(visible(part(gift, n::kPartGotReward)));
  EXPECT_EQ(played("sfx_item_2"), 1u);
  // The row's handler passes nothing on once taken; the controller refuses it too.
  lobby->GEM = gems;
  close_popup();
  quests().QuestEnd_Gift(1);
  EXPECT_EQ(lobby->GEM, gems);
  // The soul-piece gift.
  ASSERT_TRUE(input_gate_open());
  click(part(n::kQuestGift(6), n::kPartClaim));
  EXPECT_TRUE(record().Quest_Gift[6]);
  EXPECT_EQ(record().Mon_Soul[119], 100);
  EXPECT_EQ(stored().Mon_Soul[119], 100);
}

TEST_F(QuestClaims, ALevelRowAboveTheHerosLevelIsGreyAndUntouchableAndAtItPaysOnce) {
  record().playerLevel = 10;
  record().Selected_Partner_Monster = 3;
  enter_quests();
  open_tab(0, 1);
  const std::string above = n::kQuestLevel(15);
  EXPECT_EQ(label(part(above, n::kPartValue)), "10 / 15");
  EXPECT_EQ(engine.find_by_name(part(above, n::kPartClaim))->find<eng::ui::Sprite>()->color, db->Get_Color_Gray());
  EXPECT_FALSE(try_click(part(above, n::kPartClaim)));
  EXPECT_FALSE(record().Quest_LV_Quest_End_Level[15]);

  const std::string at = n::kQuestLevel(10);
  EXPECT_EQ(label(part(at, n::kPartValue)), "t383");
  EXPECT_EQ(label(part(at, n::kPartRewardNumb)), "no.3");
  EXPECT_EQ(engine.find_by_name(part(at, n::kPartClaim))->find<eng::ui::Sprite>()->color, db->Get_Color_Green());
  ASSERT_FALSE(record().Eq_0_Mon_Bool[3]);
  click(part(at, n::kPartClaim));
  EXPECT_TRUE(stored().Quest_LV_Quest_End_Level[10]);
  EXPECT_TRUE(stored().Eq_0_Mon_Bool[3]);  // the first partner's copy
  close_popup();
  EXPECT_TRUE(visible(part(at, n::kPartRewardEnd)));
  EXPECT_FALSE(visible(part(at, n::kPartClaim)));
  quests().QuestEnd_Level(10);  // asked again: nothing more
  EXPECT_EQ(record().Eq_0_Mon_Have[3], 0);
}

}  // namespace
}  // namespace rvd::testing
