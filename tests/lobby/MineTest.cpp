// The lobby's gold mine on a fake device clock: the row's gathered gold and looks, the badge of a
// full mine, the plain and the doubled collection, the sign-in and 120-second gates, a restart, no
// usable time, and the network clock left alone by the row's reads. Also the pot row of one pot.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "LobbyScene.hpp"
#include "data/clock/Time_Manager_Main.hpp"
#include "engine/io/Clock.hpp"
#include "engine/net/FakeSntp.hpp"
#include "engine/net/SntpPacket.hpp"
#include "lobby/hub/Lobby_UI_Script.hpp"
#include "lobby/world/Btn_Cristal_Elemental.hpp"
#include "lobby/world/Btn_Frame_Mine.hpp"
#include "lobby/world/Time_Lobby.hpp"
#include "shell/services/FullAD_Ingame.hpp"

namespace rvd::testing {
namespace {

class Mine : public LobbyScene {
 protected:
  /// Enters the lobby with the clock (the device's when `offline`), the mine with its row, the
  /// video service and the badges' main-button list.
  void enter(bool offline = true) {
    after_lobby = [this, offline](eng::SceneBuilder& b) {
      b.add<Time_Manager_Main>(b.object("clock")).OFFLINE_REWARD = offline;
      b.add<FullAD_Ingame>(b.object("ads"));
      mine = &b.add<Time_Lobby>(b.object("mine"));
      const eng::Obj o = b.object("row");
      row = &b.add<Btn_Frame_Mine>(o);
      row->OB_START = b.object("start", o);
      row->OB_WAIT = b.object("wait", o);
      row->OB_GET = b.object("get", o);
      row->OB_WORKING_ON = b.object("working", o);
      row->Label_GetGold = &b.add<eng::ui::Label>(b.object("gold", o));
      row->Label_Max_Gold = &b.add<eng::ui::Label>(b.object("max", o));
      mine->Frame_UI_Mine = row;
      badges = &b.add<Lobby_UI_Script>(b.object("badges"));
      for (int i = 0; i < 20; ++i) badges->RedIcon_Btn.push_back(b.object("badge_" + std::to_string(i)));
    };
    enter_lobby();
    services_fake->signed_in = true;
  }
  eng::FakeClock& device() { return dynamic_cast<eng::FakeClock&>(engine.clock()); }
  /// Which of the start button, the waiting look and the collect buttons show.
  std::string looks() const {
    std::string s;
    if (row->OB_START->active_self()) s += "start ";
    if (row->OB_WAIT->active_self()) s += "wait ";
    if (row->OB_GET->active_self()) s += "get ";
    return s;
  }
  std::string gold_label() const { return row->Label_GetGold->text; }

  Time_Lobby* mine = nullptr;
  Btn_Frame_Mine* row = nullptr;
  Lobby_UI_Script* badges = nullptr;
};

TEST_F(Mine, TheRowCountsTheSecondsAndOffersTheCollectionAfterARedraw) {
  record().playerLevel = 20;  // past the mine button's level
  enter();
  EXPECT_EQ(mine->Reward_Min_Time, 600);
  EXPECT_EQ(looks(), "start ");
  EXPECT_TRUE(badges->Bool_RedIcon_Btn[5]);  // a mine never started
  mine->Start_Mine();
  EXPECT_TRUE(stored().Offline_Working);
  EXPECT_EQ(looks(), "wait ");

  device().advance(599);
  engine.step(kFrame);
  EXPECT_EQ(gold_label(), "599");
  EXPECT_EQ(looks(), "wait ");
  device().advance(1);
  engine.step(kFrame);
  EXPECT_EQ(looks(), "wait ");  // the buttons change only on a redraw
  row->SetUI();
  EXPECT_EQ(looks(), "get ");
  EXPECT_EQ(row->Label_Max_Gold->text, "Max : 50,000");

  badges->Check_Red_Icon();
  EXPECT_FALSE(badges->Bool_RedIcon_Btn[5]);  // started and not full
  device().advance(20.0 * 3600);
  engine.step(kFrame);
  EXPECT_EQ(gold_label(), "50,000");
  badges->Check_Red_Icon();
  EXPECT_TRUE(badges->Bool_RedIcon_Btn[5]);
}

TEST_F(Mine, ACollectionPaysTheFullMinePlainOrDoubledAndRestampsIt) {
  struct Case {
    const char* name;
    bool video;
    double paid;
  };
  const Case cases[] = {{"plain", false, 50000}, {"video", true, 100000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record() = GameData{};
    enter();
    mine->Start_Mine();
    device().advance(20.0 * 3600);
    const double before = lobby->Now_Gold();
    if (c.video) {
      mine->Get_Reward_Mine_Video();  // the video service reports the finished video at once
    } else {
      mine->Get_Reward_Mine();
    }
    EXPECT_EQ(lobby->Now_Gold() - before, c.paid);
    EXPECT_EQ(stored().gold, before + c.paid);
    EXPECT_EQ(mine->Now_Get_Gold(), 0);
    EXPECT_EQ(record().Delay_Stream_Mine, 0);
  }
}

TEST_F(Mine, TheSecondCollectionWithinTwoMinutesOfPlayWaitsAndTheFirstEverDoesNot) {
  enter();
  mine->Start_Mine();
  EXPECT_FALSE(record().First_Mine);
  mine->Get_Reward_Mine();  // the first ever skips the play-time check (and pays 0 so early)
  EXPECT_TRUE(record().First_Mine);
  EXPECT_EQ(shown("SystemMessage_10"), std::nullopt);
  device().advance(700);
  for (int i = 0; i < 60; ++i) engine.step(kFrame);  // one second of play
  const double before = lobby->Now_Gold();
  mine->Get_Reward_Mine();
  EXPECT_EQ(lobby->Now_Gold(), before);
  EXPECT_EQ(looks(), "wait ");
  EXPECT_TRUE(shown("SystemMessage_10") || shown("SystemMessage_0") || shown("SystemMessage_1"));
}

TEST_F(Mine, WithoutTheSignInNothingIsCollected) {
  enter();
  mine->Start_Mine();
  device().advance(700);
  services_fake->signed_in = false;
  const double before = lobby->Now_Gold();
  mine->Get_Reward_Mine();
  EXPECT_EQ(lobby->Now_Gold(), before);
  EXPECT_FALSE(record().First_Mine);  // the 120-second gate was not even asked
}

TEST_F(Mine, AStartWhileRunningDropsTheGatheredGold) {
  enter();
  mine->Start_Mine();
  device().advance(1000);
  EXPECT_EQ(mine->Now_Get_Gold(), 1000);
  mine->Start_Mine_ExitGame();
  EXPECT_EQ(mine->Now_Get_Gold(), 0);
  EXPECT_EQ(stored().Saved_Time_Offline, record().Saved_Time_Offline);
}

TEST_F(Mine, WithNoUsableTimeTheAmountIsZeroAndStartAndCollectDoNothing) {
  enter();
  device().set(std::chrono::system_clock::time_point{} - std::chrono::hours(24 * 365 * 100));  // 1870
  mine->Start_Mine();
  EXPECT_FALSE(record().Offline_Working);
  EXPECT_EQ(record().Saved_Time_Offline, 0);
  record().Saved_Time_Offline = 1;  // a stamp from long ago
  record().Offline_Working = true;
  EXPECT_EQ(mine->Now_Get_Gold(), 0);
  EXPECT_FALSE(mine->Can_Get_Gold());
  row->SetUI();
  EXPECT_EQ(looks(), "wait ");
  const double before = lobby->Now_Gold();
  mine->Get_Offline_Reward_End(false);
  EXPECT_EQ(lobby->Now_Gold(), before);
  EXPECT_EQ(record().Saved_Time_Offline, 1);
}

TEST_F(Mine, TheRowsReadsInAFrameStartNoNetworkExchange) {
  auto& sntp = dynamic_cast<eng::net::FakeSntp&>(engine.sntp());
  sntp.reply({3957724800u, 0});  // 2025-06-01
  enter(false);
  mine->Start_Mine();
  for (int i = 0; i < 10; ++i) engine.step(kFrame);
  const std::size_t asked = sntp.queries().size();
  for (int i = 0; i < 600; ++i) {
    engine.step(kFrame);
    row->SetUI();
    badges->Check_Red_Icon();
  }
  EXPECT_EQ(sntp.queries().size(), asked);
  EXPECT_EQ(sntp.pending(), 0u);
}

TEST_F(Mine, ThePotRowCountsTheOwnedMonstersOfItsElement) {
  // Fixture monsters 7 to 10 are of element 3; all four owned.
  for (int i = 7; i <= 10; ++i) record().Eq_0_Mon_Bool[static_cast<std::size_t>(i)] = true;
  Btn_Cristal_Elemental* pot = nullptr;
  after_lobby = [&pot](eng::SceneBuilder& b) {
    const eng::Obj o = b.object("pot");
    Btn_Cristal_Elemental& r = b.add<Btn_Cristal_Elemental>(o);
    r.Pot_Index = 8;
    r.Label_Number = &b.add<eng::ui::Label>(b.object("number", o));
    r.Label_Gold = &b.add<eng::ui::Label>(b.object("gold", o));
    r.Label_Get_Potion = &b.add<eng::ui::Label>(b.object("potions", o));
    r.Label_Time = &b.add<eng::ui::Label>(b.object("time", o));
    pot = &r;
  };
  enter_lobby();
  pot->SetUI();
  EXPECT_EQ(pot->Elemental, 3);
  EXPECT_EQ(pot->Label_Number->text, "4 / 4");
  EXPECT_EQ(pot->Label_Gold->text, "500");
  EXPECT_EQ(pot->Label_Get_Potion->text, "4");
  EXPECT_EQ(pot->Label_Time->text, "600t250");
}

}  // namespace
}  // namespace rvd::testing
