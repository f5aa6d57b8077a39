// The settings page's cloud save and load in the game's lobby, over the local game services: the
// panels and the input gate along the way, the messages, the record, the cloud counters and the
// lobby's rebuild; the cloud buttons' countdown and lock.
#include <gtest/gtest.h>

#include <string>

#include "LobbyRun.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/io/Prefs.hpp"
#include "scenes/lobby/Page_Settings.hpp"

namespace rvd::testing {
namespace {

class LobbyCloud : public LobbyRun {
 protected:
  /// The settings page open with the cloud buttons live (no load today, the delay passed).
  void open_live_settings() {
    record().Delay_Stream_Cloud = 200;
    open_settings();
    ASSERT_TRUE(shown(names::lobby::kToSSave));
  }
  /// A record's encrypted text, as the cloud keeps it.
  static std::string text_of(const GameData& d) { return PlayerPrefsPro2::GetStringData(DataManager::kRecordKey, d); }
  /// The gold of the record the cloud keeps.
  double cloud_gold() { return PlayerPrefsPro2::GetClass_String<GameData>(DataManager::kRecordKey, cloud_text()).gold; }
  /// A marker object in the loaded lobby: gone once the lobby is rebuilt.
  eng::Obj mark() { return engine.create_object("Marker"); }
};

TEST_F(LobbyCloud, ASaveGoesThroughTheConfirmationAndTheWaitBackToTheMenu) {
  open_live_settings();
  record().gold = 777;
  click(names::lobby::kToSSave);
  EXPECT_EQ(lobby().UI_STATE_ALL, 4);
  EXPECT_TRUE(shown(names::lobby::kUiAllCloudSave));
  EXPECT_TRUE(cloud().Check_Bool_Opend());  // opened while the player reads the confirmation
  click_now(names::lobby::kTosave);
  EXPECT_EQ(lobby().UI_STATE_ALL, 3);
  EXPECT_TRUE(shown(names::lobby::kUiAllCloudWait));
  EXPECT_FALSE(gate());
  EXPECT_EQ(settings::SAVE_INDEX.get(), 1);
  engine.step(kFrame);
  EXPECT_EQ(lobby().UI_STATE_ALL, 1);
  EXPECT_TRUE(gate());
  EXPECT_TRUE(message_shown("Data Save(Complete)"));
  EXPECT_EQ(label(names::lobby::kLabelSavedTime), cloud().Get_String_Saved_Time());
  EXPECT_NE(label(names::lobby::kLabelSavedTime), "");
  EXPECT_EQ(cloud_gold(), 777);
  // A save changes neither cloud counter.
  EXPECT_EQ(record().Cloud_Load_Today, 0);
  EXPECT_TRUE(shown(names::lobby::kUiCloudLive));
}

TEST_F(LobbyCloud, SignedOutTheConfirmationSignsInAndStays) {
  open_live_settings();
  click(names::lobby::kToSSave);
  cloud().SignOut();
  click(names::lobby::kTosave);
  EXPECT_EQ(lobby().UI_STATE_ALL, 4);
  EXPECT_TRUE(gate());
  engine.run_frames(2, kFrame);
  EXPECT_TRUE(cloud().IsLogined());  // the press started the sign-in
  EXPECT_TRUE(cloud_text().empty());
  // Signed in again, the saved game of the old sign-in is closed: the first press opens it, the
  // second writes.
  ASSERT_FALSE(cloud().Check_Bool_Opend());
  click(names::lobby::kTosave);
  EXPECT_EQ(lobby().UI_STATE_ALL, 4);
  EXPECT_TRUE(cloud().Check_Bool_Opend());
  EXPECT_TRUE(cloud_text().empty());
  record().gold = 888;
  click(names::lobby::kTosave);
  EXPECT_EQ(lobby().UI_STATE_ALL, 1);
  EXPECT_EQ(cloud_gold(), 888);

  // The load confirmation behaves the same when signed out.
  click(names::lobby::kToSLoad);
  cloud().SignOut();
  click(names::lobby::kToloadBtn);
  EXPECT_EQ(lobby().UI_STATE_ALL, 5);
  EXPECT_TRUE(gate());
}

TEST_F(LobbyCloud, ALoadReplacesTheRecordAndRebuildsTheLobbyHalfASecondLater) {
  GameData cloud_record = DataManager::Instance()->gameData;
  cloud_record.gold = 4321;
  cloud_record.UserName = "FromCloud";
  open_live_settings();
  put_cloud(text_of(cloud_record));
  record().gold = 5;
  click(names::lobby::kToSLoad);
  EXPECT_EQ(lobby().UI_STATE_ALL, 5);
  const eng::Obj marker = mark();
  click_now(names::lobby::kToloadBtn);
  EXPECT_EQ(lobby().UI_STATE_ALL, 3);
  EXPECT_FALSE(gate());
  engine.step(kFrame);
  EXPECT_EQ(lobby().UI_STATE_ALL, 0);
  EXPECT_TRUE(gate());
  EXPECT_TRUE(message_shown("Data Load(Complete)"));
  EXPECT_EQ(record().gold, 4321);
  EXPECT_EQ(record().UserName, "FromCloud");
  EXPECT_EQ(record().Cloud_Load_Today, 1);
  EXPECT_EQ(record().Cloud_Load_Total_Numb, 1);
  EXPECT_EQ(lobby().Now_Gold(), 4321);  // the wallet follows, so no commit writes the old gold back
  EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey).gold, 4321);
  engine.run_frames(31, kFrame);
  EXPECT_TRUE(marker);
  engine.step(kFrame);
  EXPECT_FALSE(marker);
  engine.step(kFrame);
  // The rebuilt lobby locks the cloud buttons until the daily reset; the label counts down again.
  EXPECT_EQ(record().gold, 4321);
  EXPECT_FALSE(object(names::lobby::kUiCloudLive)->active_self());
  EXPECT_EQ(label(names::lobby::kLabelCloudDelayTime).substr(0, 7), "00:01:5");
  record().Delay_Stream_Cloud = 125;
  engine.step(kFrame);
  EXPECT_EQ(label(names::lobby::kLabelCloudDelayTime), "0:00");
  EXPECT_FALSE(object(names::lobby::kUiCloudLive)->active_self());
  DataManager::Instance()->Reset_All_Daily_Quest();
  engine.step(kFrame);
  EXPECT_TRUE(object(names::lobby::kUiCloudLive)->active_self());
  EXPECT_FALSE(object(names::lobby::kUiCloudLocked)->active_self());
}

TEST_F(LobbyCloud, AnEmptySavedGameRebuildsTheLobbyAndKeepsTheRecord) {
  open_live_settings();
  put_cloud("");
  record().gold = 55;
  click(names::lobby::kToSLoad);
  const eng::Obj marker = mark();
  click(names::lobby::kToloadBtn);
  EXPECT_EQ(lobby().UI_STATE_ALL, 0);
  EXPECT_TRUE(gate());
  EXPECT_FALSE(message_shown("Data Load(Complete)"));
  engine.run_frames(32, kFrame);
  EXPECT_FALSE(marker);
  EXPECT_EQ(record().gold, 55);
  EXPECT_EQ(record().Cloud_Load_Today, 0);
}

TEST_F(LobbyCloud, ACorruptTextFailsAndKeepsTheRecordAndTheCounters) {
  open_live_settings();
  put_cloud("not a saved game");
  record().gold = 66;
  const float delay = record().Delay_Stream_Cloud;
  click(names::lobby::kToSLoad);
  const eng::Obj marker = mark();
  click(names::lobby::kToloadBtn);
  EXPECT_EQ(lobby().UI_STATE_ALL, 1);
  EXPECT_TRUE(gate());
  EXPECT_TRUE(message_shown("Fail"));
  EXPECT_FALSE(message_shown("Data Load(Complete)"));
  engine.run_frames(64, kFrame);
  EXPECT_TRUE(marker);  // no rebuild
  EXPECT_EQ(record().gold, 66);
  EXPECT_EQ(record().Cloud_Load_Today, 0);
  EXPECT_EQ(record().Cloud_Load_Total_Numb, 0);
  EXPECT_GT(record().Delay_Stream_Cloud, delay);  // still counting from where it was
}

TEST_F(LobbyCloud, ARecordNamingThingsOutsideTheTablesFailsAndKeepsTheGameAndItsLastGoodCopy) {
  GameData hostile = DataManager::Instance()->gameData;
  hostile.Equiped_0_Mon[0] = 100000;
  hostile.gold = 99999;
  open_live_settings();
  put_cloud(text_of(hostile));
  record().gold = 77;
  const std::int32_t team_lead = record().Equiped_0_Mon[0];
  click("to_s_load");
  const eng::Obj marker = mark();
  click("toload_btn");
  EXPECT_EQ(lobby().UI_STATE_ALL, 1);
  EXPECT_TRUE(gate());
  EXPECT_TRUE(message_shown("Fail"));
  engine.run_frames(64, kFrame);
  EXPECT_TRUE(marker);  // no rebuild on a record that was never taken
  EXPECT_EQ(record().gold, 77);
  EXPECT_EQ(record().Equiped_0_Mon[0], team_lead);
  EXPECT_EQ(record().Cloud_Load_Today, 0);
  const GameData stored = PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey);
  EXPECT_NE(stored.gold, hostile.gold);
  EXPECT_EQ(stored.Equiped_0_Mon[0], team_lead);
  // A pause keeps the game in use, not the cloud's, as the last good record.
  engine.pause_app();
  EXPECT_EQ(PlayerPrefsPro2::GetClass_String<GameData>(DataManager::kRecordKey,
                                                       *engine.prefs().read_beside("last-good")).gold, 77);
}

TEST_F(LobbyCloud, AReadErrorSaysTheSavedGameIsEmpty) {
  open_live_settings();
  // A saved game never written has no data at all.
  click(names::lobby::kToSLoad);
  click(names::lobby::kToloadBtn);
  EXPECT_EQ(lobby().UI_STATE_ALL, 1);
  EXPECT_TRUE(gate());
  EXPECT_TRUE(message_shown("Data Empty"));
}

TEST_F(LobbyCloud, TheButtonsUnlockOnceTheDelayHasPassed) {
  struct Case {
    float delay;  // when the page first counts (one frame after the lobby starts)
    int today;
    bool live;
    const char* left;
  };
  const Case cases[] = {
      {1, 0, false, "00:01:59"},
      {120, 0, true, "0:00"},
      {300, 0, true, "0:00"},
      {300, 1, false, "0:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    record().Delay_Stream_Cloud = c.delay - (c.delay < 120 ? kFrame : 0.0f);
    record().Cloud_Load_Today = c.today;
    open_lobby();
    EXPECT_EQ(label(names::lobby::kLabelCloudDelayTime), c.left);
    EXPECT_EQ(object(names::lobby::kUiCloudLive)->active_self(), c.live);
    EXPECT_EQ(object(names::lobby::kUiCloudLocked)->active_self(), !c.live);
  }
  // Locked at 119 s, live once 120 s have passed.
  record().Delay_Stream_Cloud = 119;
  record().Cloud_Load_Today = 0;
  open_lobby();
  EXPECT_FALSE(object(names::lobby::kUiCloudLive)->active_self());
  engine.run_frames(kSecond, kFrame);
  EXPECT_TRUE(object(names::lobby::kUiCloudLive)->active_self());
}

}  // namespace
}  // namespace rvd::testing
