// The quests in the game's own lobby: the video claims of the three families paid through the
// rewarded offers, the channel gift's link, and a battle's kills reaching the fast quest.
#include <gtest/gtest.h>

#include <string>

#include "LobbyRun.hpp"
#include "data/record/TrackingManager.hpp"
#include "engine/io/App.hpp"
#include "engine/io/Prefs.hpp"
#include "lobby/quests/FastQuest.hpp"
#include "scenes/battle/BattleRun.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Quests.hpp"

namespace rvd::testing {
namespace {

using LobbyQuests = LobbyRun;
namespace n = names::lobby;

std::string part(const std::string& row, std::string_view p) { return n::quest_part(row, p); }

// The three claims run in one lobby on one record, so progress must be in place before it opens.
// The checks after the loop cover what the claims used up: the 20 clears are back to 0, and three
// videos were counted, one for each case.
TEST_F(LobbyQuests, TheVideoClaimsOfEachFamilyPayDoubleThroughTheOffers) {
  record().playerLevel = 20;  // past every main button's unlock level
  record().Max_Dungeon_Clear[1] = 5;
  record().Infor_ClearNumber = 20;
  open_lobby();
  click(n::kBtnBot(Lobby_Main::kPageQuest));
  struct Case {
    int tab;
    std::string button;
    int gems, boxes;
  };
  // The amounts are the full video payment: the daily row gives 22 boxes and no gems, the other
  // two give gems only.
  const Case cases[] = {
      {1, part(n::kQuestDaily(8), n::kPartClaimVideo), 0, 22},
      {2, part(n::kQuestDungeon(1), n::kPartClaimVideo), 200, 0},
      {3, part(n::kQuestRepeat(2), n::kPartClaimVideo), 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    click(n::group_tab("UI_STATE_8_QUEST", c.tab));
    // Balances carry over from case to case, so each is read just before its own claim.
    const int gems = record().gem;
    const double boxes = record().Material_Have[151];
    click(c.button);
    EXPECT_EQ(record().gem, gems + c.gems);
    EXPECT_EQ(record().Material_Have[151], boxes + c.boxes);
    if (!gate()) click("Btn_Close");
    step(1.0);
  }
  EXPECT_EQ(record().QuestLv_Normal[1], 1);
  EXPECT_EQ(record().Infor_ClearNumber, 0);
  EXPECT_EQ(record().Infor_ViewVideo, 3);
}

TEST_F(LobbyQuests, TheChannelGiftPaysItsGemsAndOpensTheVideoChannel) {
  record().playerLevel = 20;  // past every main button's unlock level
  open_lobby();
  click(n::kBtnBot(Lobby_Main::kPageQuest));
  click(n::group_tab("UI_STATE_8_QUEST", 0));
  click(n::group_tab("UI_STATE_8_1", 0));
  const int gems = record().gem;
  click(part(n::kQuestGift(2), n::kPartClaim));
  EXPECT_EQ(record().gem, gems + 200);
  EXPECT_TRUE(record().Quest_Gift[2]);
  // An assertion that stops the test, because back() on an empty list is undefined.
  ASSERT_FALSE(engine.app().opened_urls().empty());
  EXPECT_EQ(engine.app().opened_urls().back(), editor::URL_YOUTUBE);
}

// Not on the lobby fixture: the battle and the lobby must share one engine, so that the kills in
// the record reach the lobby's quest.
TEST(LobbyQuestsAfterABattle, AWonBattleRaisesTheKillQuestAndTheNextSaveChecksIt) {
  eng::Engine e(BattleRun::memory_config(3));
  BattleRun run(e);
  run.choose_first_partner(1);
  GameData& g = DataManager::Instance()->gameData;
  g.Fast_Quest[1] = true;  // the chain's kill quest is current
  e.prefs().set_int("AUTO_TAME", 1);
  run.open(1, 1);
  // The frame limit makes a battle that never ends fail at the next assertion instead of hanging.
  for (int frame = 0; frame < 36000 && !run.finished(); ++frame) run.step();
  ASSERT_TRUE(run.finished());
  const int kills = g.Fast_Quest_Now_Value[TrackingManager::kFastKills];
  EXPECT_GT(kills, 0);

  e.scenes().load_now("Gameplay_Lobby");
  ScreenDriver driver(e);
  driver.step(2.0);  // the entry's level-up and its popup
  for (int popups = 0; popups < 3 && driver.shown("Btn_Close"); ++popups) driver.click("Btn_Close");
  const int target = 20;  // the shipped chain's second step
  // With 7 kills the label reads "Defeat Monsters ([FF0000]7[-] / 20)". The battle has to give
  // fewer than 20, or the reward would already show.
  EXPECT_EQ(driver.label(n::kFqLabelName),
            "Defeat Monsters ([FF0000]" + std::to_string(kills) + "[-] / " + std::to_string(target) + ")");
  EXPECT_FALSE(driver.shown(n::kFqBtnReward));
  // Reporting 20 more reaches the target whatever the battle left; the reward button is looked for
  // only after the save.
  TrackingManager::instance->TRK_KILL_ENEMY(target);
  Lobby_Main::instance->SAVE_DATA();
  EXPECT_TRUE(driver.shown(n::kFqBtnReward));
  const int gems = g.gem;
  driver.click(n::kFqBtnReward);
  EXPECT_EQ(g.gem, gems + 20);
  // Claiming starts the count again from 0, so surplus kills are not carried over.
  EXPECT_EQ(g.Fast_Quest_Now_Value[TrackingManager::kFastKills], 0);
}

}  // namespace
}  // namespace rvd::testing
