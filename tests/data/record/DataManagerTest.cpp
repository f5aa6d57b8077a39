/*
 * Runs the save-record owner, DataManager, inside a small engine and checks what reaches the
 * store, the settings, the log and the fake cloud service. The Owner fixture defines the scenes,
 * and launch() loads one and steps a single frame, after which the owner has loaded or created its
 * record. Tests then change the live gameData, call the owner directly and compare the result with
 * stored(), which decodes the saved entry afresh. Running counters grow on every stepped frame, so
 * exact comparisons are made with no frame between save and check, or with those counters cleared.
 * Store and settings survive a second launch() within a test, which is how later app starts are
 * played.
 */
#include "data/record/DataManager.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/clock/DataStreamManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugGui.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "shell/globals/Event_Main.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/services/ScriptedGameServices.hpp"
#include "shell/globals/Global_GameData.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
constexpr const char* kFirstScene = "2_Main";

/// The record with the counters that grow every frame set back to their constructor values.
GameData without_counters(GameData g) {
  // The argument is a copy, so clearing these fields leaves the owner's live record as it was.
  g.Delay_Stream_7Day = g.Delay_Stream_Mine = g.Delay_Stream_Cloud = 0;
  g.Infor_PlayTime = 0;
  return g;
}

/// An engine with the first scene's managers on one object: the state, the globals, the event flags,
/// the fake game services and the record owner whose new-game scene is "2_Main".
class Owner : public ::testing::Test {
 protected:
  // All three scenes are built alike and differ only by name. "Other" stands for any scene that is
  // not the new-game one, and "0_Logo" has to exist because the debug Save button ends there.
  Owner() : engine_(eng::testing::config()) {
    for (const char* name : {kFirstScene, "Other", "0_Logo"}) {
      engine_.scenes().define(name, [this](eng::SceneBuilder& b) { build(b); });
    }
  }

  // ThisScene stays "2_Main" whichever scene is being built, so a launch in "Other" or "0_Logo"
  // finds no match and creates no new game. The fake services object is shared with the fixture,
  // so a test can sign in or count writes on the very object the scene uses.
  void build(eng::SceneBuilder& b) {
    eng::Obj root = b.object("Managers");
    b.add<State_Manager>(root);
    b.add<Global_GameData>(root).Version = "1.0.0";
    b.add<Event_Main>(root);
    b.add<GPC_SaveLoad>(root).services = services_;
    b.add<DataManager>(root).ThisScene = kFirstScene;
  }

  /// Loads `scene` and runs its first frame, in which the owner loads or creates the record.
  DataManager& launch(const char* scene = kFirstScene) {
    // load_now builds the scene, but the record is handled only in the frame that follows. The
    // owner is looked up after that frame, so the reference is to the scene just loaded; take a
    // new one after every launch.
    engine_.scenes().load_now(scene);
    engine_.step(kFrame);
    return *engine_.find_first<DataManager>();
  }

  // Decodes the stored text on each call, so it shows what was really saved and not what the live
  // record holds.
  GameData stored() { return PlayerPrefsPro2::GetClass<GameData>("gameData"); }
  GPC_SaveLoad& cloud() { return *engine_.find_first<GPC_SaveLoad>(); }

  eng::Engine engine_;
  std::shared_ptr<ScriptedGameServices> services_ = std::make_shared<ScriptedGameServices>();
};

// Checks the starting values of a new game in the stored copy, then the settings written beside
// it.
TEST_F(Owner, FirstLaunchInItsSceneStoresANewGame) {
  // Set before the launch, since the language setting is derived from it while the new game is
  // created: "Korean" gives 1 below.
  engine_.device().system_language = "Korean";
  DataManager& owner = launch();

  ASSERT_TRUE(PlayerPrefsPro2::HasKey("gameData"));
  const GameData g = stored();
  for (std::size_t i = 0; i < g.Eq_0_Mon_Level.size(); ++i) {
    ASSERT_EQ(g.Eq_0_Mon_Level[i], 1) << i;
    ASSERT_EQ(g.Eq_0_Mon_Grade[i], 1) << i;
  }
  EXPECT_EQ(g.Equiped_0_Mon, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(g.Skill_Bool[1]);
  EXPECT_TRUE(g.Skin_Bool[1]);
  EXPECT_TRUE(g.Skin_Book[1]);
  EXPECT_EQ(g.Potion_Have[0], 10);
  EXPECT_EQ(g.Potion_Have[1], 1);
  EXPECT_EQ(g.Egg_Have, (std::vector<std::int32_t>{5, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(g.Now_Ticket[4], 1);
  EXPECT_EQ(g.Now_Ticket[5], 0);
  EXPECT_EQ(g.Ticket_Time[4], 600.0f);
  // Exactly 90 although this counter grows with every frame: the stored copy keeps the value it
  // had when the new game was saved.
  EXPECT_EQ(g.Delay_Stream_Cloud, 90.0f);
  EXPECT_EQ(g.User_ID, Text{"456789ABCDEF"});  // the device id's last 12 characters
  EXPECT_EQ(g.playerLevel, 0);

  EXPECT_EQ(settings::USERID.get(), "456789ABCDEF");
  EXPECT_EQ(settings::Language.get(), 1);
  EXPECT_EQ(settings::Potion_float.get(), 0.35f);
  EXPECT_EQ(settings::EGG_USE_ON.get(), 1);
  EXPECT_EQ(settings::AUTO_TAME.get(), 0);
  EXPECT_EQ(settings::WideCam.get(), 1);
  EXPECT_TRUE(State_Manager::instance->ON_DataManager);
  EXPECT_TRUE(engine_.log().contains("NotFound : gameData Key"));
  EXPECT_TRUE(engine_.log().contains("Data Create : 데이터 생성"));

  // The new-game record, null texts and all 1000 stars included, reads back equal.
  owner.SaveData();
  // first_difference gives an empty text when two records agree. No frame runs between the save
  // and this line, so even the growing counters must match.
  EXPECT_EQ(first_difference(stored(), owner.gameData), "");
}

TEST_F(Owner, TallScreenStartsWithTheWideCamera) {
  struct Case {
    int w, h, wide_cam;
  };
  // The height to width ratios are about 1.78, 2.0 and 2.22. Exactly 2.0 still gets camera 1, so
  // the switch to 2 lies somewhere above it.
  const Case cases[] = {{1080, 1920, 1}, {1080, 2160, 1}, {1080, 2400, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    // Without an empty store the second and third launches would find a record, load it and leave
    // WideCam as the case before had set it.
    eng::prefs().erase_all();
    engine_.device().screen_w = c.w;
    engine_.device().screen_h = c.h;
    launch();
    EXPECT_EQ(settings::WideCam.get(), c.wide_cam);
  }
}

TEST_F(Owner, FirstLaunchElsewhereStoresNothingUntilItsScene) {
  DataManager& elsewhere = launch("Other");
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  EXPECT_EQ(settings::USERID.get(), "");
  // One frame has already run, so the counters are no longer at zero and have to be cleared before
  // comparing with a freshly constructed record.
  EXPECT_EQ(first_difference(without_counters(elsewhere.gameData), GameData{}), "");
  // The ready flag goes up even though nothing was stored, so whoever waits for it is not held up
  // in such a scene.
  EXPECT_TRUE(State_Manager::instance->ON_DataManager);

  launch(kFirstScene);
  EXPECT_TRUE(PlayerPrefsPro2::HasKey("gameData"));
  EXPECT_EQ(stored().Equiped_0_Mon[0], 1);
}

TEST_F(Owner, LaterLaunchLoadsAndLeavesTheSettingsAlone) {
  DataManager& first = launch();
  first.gameData.gold = 5000;
  first.SaveData();
  settings::Language.set(5);
  settings::USERID.set("KEPT");
  // Drops the first launch's "Data Create" line, which would otherwise make the check for its
  // absence fail.
  engine_.log().clear();

  DataManager& later = launch();
  EXPECT_EQ(later.gameData.gold, 5000.0);
  EXPECT_TRUE(engine_.log().contains("Data Load : 기존데이터"));
  EXPECT_FALSE(engine_.log().contains("Data Create"));
  EXPECT_EQ(settings::Language.get(), 5);
  EXPECT_EQ(settings::USERID.get(), "KEPT");
}

// Needs no engine, as language_of works from the name alone. The match is on the exact name:
// "korean" in lower case, an unlisted language and an empty name all fall back to 0, the same id
// as English.
TEST(DataManagerLanguage, SystemLanguageNames) {
  struct Case {
    const char* name;
    int id;
  };
  const Case cases[] = {{"English", 0},
                        {"Korean", 1},
                        {"Japanese", 2},
                        {"Chinese", 3},
                        {"ChineseSimplified", 3},
                        {"ChineseTraditional", 4},
                        {"French", 5},
                        {"Spanish", 6},
                        {"German", 7},
                        {"Portuguese", 8},
                        {"Russian", 9},
                        {"Italian", 0},
                        {"korean", 0},
                        {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DataManager::language_of(c.name), c.id);
  }
}

TEST_F(Owner, CheckIdKeepsAStoredIdAndCutsTheDeviceId) {
  DataManager& owner = launch("Other");
  struct Case {
    const char* stored;
    const char* device;
    const char* id;
  };
  // With no stored id, the last 12 characters of the device id are taken in upper case: 19
  // characters ending in "123456789xyz" give "123456789XYZ". An id shorter than 12 is used whole,
  // and a stored id wins over the device's.
  const Case cases[] = {{"", "abcdef0123456789xyz", "123456789XYZ"},
                        {"", "short-id", "SHORT-ID"},
                        {"MINE00000000", "abcdef0123456789", "MINE00000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    settings::USERID.set(c.stored);
    engine_.device().unique_id = c.device;
    EXPECT_EQ(owner.CheckID(), c.id);
    EXPECT_EQ(settings::USERID.get(), c.id);
  }
}

// Covers the two reward gates, then the rule for showing full-screen ads. No frame is stepped
// after the launch, so the delays keep exactly the values set here.
TEST_F(Owner, GatesOpenOnTheFirstCallThenOnlyAfterTheirDelay) {
  DataManager& owner = launch();
  GameData& g = owner.gameData;
  g.Delay_Stream_7Day = 0;
  g.Delay_Stream_Mine = 0;
  EXPECT_TRUE(owner.Check_Can_Get_7day());  // the very first claim needs no wait
  EXPECT_TRUE(owner.Check_Can_Get_Mine());
  EXPECT_TRUE(g.First_7Day);
  EXPECT_TRUE(g.First_Mine);
  struct Case {
    float seven_day, mine;
    bool seven_day_open, mine_open;
  };
  // The first calls have set the First_ flags, so from here the delays decide. Both limits are
  // strict: 90 for the seven-day gate and 120 for the mine. Exactly 90 and 120 stay shut, while
  // the last row swaps the two values to show that each gate reads its own counter and limit.
  const Case cases[] = {{0, 0, false, false},
                        {90, 120, false, false},
                        {90.0001f, 120.0001f, true, true},
                        {120, 90, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seven_day);
    g.Delay_Stream_7Day = c.seven_day;
    g.Delay_Stream_Mine = c.mine;
    EXPECT_EQ(owner.Check_Can_Get_7day(), c.seven_day_open);
    EXPECT_EQ(owner.Check_Can_Get_Mine(), c.mine_open);
  }

  struct Ads {
    int level, videos;
    bool shown;
  };
  // Ads need level 8 or more and fewer than 200 viewed videos: 199 still shows one, 200 does not.
  const Ads ads[] = {{7, 0, false}, {8, 0, true}, {8, 199, true}, {8, 200, false}, {50, 10, true}};
  for (const Ads& a : ads) {
    // Packs both inputs into one number for the failure message: level 8 with 199 videos reads
    // 8199.
    SCOPED_TRACE(a.level * 1000 + a.videos);
    g.playerLevel = a.level;
    g.Infor_ViewVideo = a.videos;
    EXPECT_EQ(owner.Check_Fullads_View(), a.shown);
  }
}

TEST_F(Owner, CloudUploadNeedsSignInAndAnOpenSavedGame) {
  DataManager& owner = launch();
  ScriptedGameServices& fake = *services_;

  owner.SaveData_Cloud(1);  // not signed in: only the index is kept
  EXPECT_EQ(settings::SAVE_INDEX.get(), 1);
  EXPECT_EQ(fake.opens_started, 0);
  EXPECT_TRUE(fake.writes.empty());

  fake.signed_in = true;
  owner.SaveData_Cloud(1);  // no saved game open: start opening it, upload nothing
  EXPECT_EQ(fake.opens_started, 1);
  EXPECT_TRUE(fake.writes.empty());
  // The fake answers an open only in a later frame, so without this step the next upload would
  // still find no saved game open.
  engine_.step(kFrame);  // the open is answered
  ASSERT_TRUE(cloud().Check_Bool_Opend());

  owner.gameData.gold = 77;
  owner.SaveData_Cloud(1);
  ASSERT_EQ(fake.writes.size(), 1u);
  // The upload must be the same encoded text that the local store would hold for the live record,
  // compared byte by byte. Gold 77 is in it, while the local entry keeps its old amount.
  const std::string text = PlayerPrefsPro2::GetStringData("gameData", owner.gameData);
  EXPECT_EQ(std::string(fake.writes[0].begin(), fake.writes[0].end()), text);
  EXPECT_FALSE(PlayerPrefsPro2::GetClass<GameData>("gameData").gold == 77);  // no local save

  // The draw variant uploads only above level 10: level 10 adds no write and level 11 adds the
  // second. It also leaves SAVE_INDEX at 0 where the direct calls had put 1.
  owner.gameData.playerLevel = 10;
  owner.SaveData_Cloud_Draw();
  EXPECT_EQ(fake.writes.size(), 1u);
  owner.gameData.playerLevel = 11;
  owner.SaveData_Cloud_Draw();
  EXPECT_EQ(fake.writes.size(), 2u);
  EXPECT_EQ(settings::SAVE_INDEX.get(), 0);
}

TEST_F(Owner, CloudUploadWithoutGameServicesDoesNothing) {
  // This scene holds the record owner alone, so the upload finds no GPC_SaveLoad component. It
  // must return without failing, yet still keep the index.
  engine_.scenes().define("Bare", [](eng::SceneBuilder& b) { b.add<DataManager>(b.object("owner")); });
  DataManager& owner = launch("Bare");
  owner.SaveData_Cloud(1);
  EXPECT_EQ(settings::SAVE_INDEX.get(), 1);
}

TEST_F(Owner, CloudDownloadReplacesTheRecordOnlyWhenItDecodes) {
  DataManager& owner = launch();
  settings::bgmoff.set(1);
  owner.gameData.gold = 10;
  owner.gameData.Delay_Stream_Cloud = 500;
  owner.SaveData();
  // Snapshot taken right after the save, so it equals both the live and the stored record. Each
  // failing download is measured against it on both sides.
  const GameData before = owner.gameData;

  GameData cloud_record;
  cloud_record.gold = 99999;
  cloud_record.Cloud_Load_Today = 2;
  cloud_record.Cloud_Load_Total_Numb = 7;
  cloud_record.Delay_Stream_Cloud = 300;
  const std::string good = PlayerPrefsPro2::GetStringData("gameData", cloud_record);
  std::string bad = good;
  // Picks a replacement that always differs from the character in the middle, so the text is
  // damaged but keeps its length.
  bad[bad.size() / 2] = bad[bad.size() / 2] == 'A' ? 'B' : 'A';

  struct Case {
    const char* what;
    std::string text;
  };
  const Case failing[] = {{"empty", ""}, {"one character changed", bad}, {"not Base64", "%%%%"}};
  for (const Case& c : failing) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(owner.LoadData_Cloud(c.text));
    EXPECT_EQ(first_difference(owner.gameData, before), "");
    EXPECT_EQ(first_difference(stored(), before), "");
  }
  EXPECT_TRUE(engine_.log().contains("LoadData_Cloud: "));

  EXPECT_TRUE(owner.LoadData_Cloud(good));
  EXPECT_EQ(owner.gameData.gold, 99999.0);
  // Neither the old 500 nor the downloaded 300 survives: the cloud delay restarts at 0. The
  // download counts itself in the record it brought, so today's 2 becomes 3 and the total goes
  // from 7 to 8.
  EXPECT_EQ(owner.gameData.Delay_Stream_Cloud, 0.0f);
  EXPECT_EQ(owner.gameData.Cloud_Load_Today, 3);
  EXPECT_EQ(owner.gameData.Cloud_Load_Total_Numb, 8);
  EXPECT_EQ(first_difference(stored(), owner.gameData), "");  // saved at once
  EXPECT_EQ(settings::bgmoff.get(), 1);                       // settings are not part of the record
}

TEST_F(Owner, SavesCarryTheRunningCountdowns) {
  DataManager& without = launch();  // no countdown component in this scene
  without.SaveData();
  EXPECT_EQ(settings::TIME_SAVE.get(), "");

  engine_.scenes().define("Countdowns", [](eng::SceneBuilder& b) {
    eng::Obj root = b.object("Managers");
    b.add<State_Manager>(root);
    b.add<DataManager>(root).ThisScene = kFirstScene;
    b.add<DataStreamManager>(root);
  });
  DataManager& owner = launch("Countdowns");
  DataStreamManager& countdowns = *DataStreamManager::instance;
  // Set on the countdown component and not on the record: SaveData has to copy it into
  // LastTime_Buff. No frame runs in between, so it arrives as exactly 42.
  countdowns.TimeBuff[3] = 42;
  owner.SaveData();
  EXPECT_EQ(stored().LastTime_Buff[3], 42.0f);
  EXPECT_NE(settings::TIME_SAVE.get(), "");

  // A downloaded record takes the timers that are running now, not the ones it carried.
  settings::TIME_SAVE.set("");
  GameData cloud_record;
  cloud_record.LastTime_Buff[3] = 5;
  ASSERT_TRUE(owner.LoadData_Cloud(PlayerPrefsPro2::GetStringData("gameData", cloud_record)));
  EXPECT_EQ(owner.gameData.LastTime_Buff[3], 42.0f);
  EXPECT_EQ(stored().LastTime_Buff[3], 42.0f);
  EXPECT_NE(settings::TIME_SAVE.get(), "");
}

TEST_F(Owner, DailyResetOnlyMarksTheFirstTimeThenClears) {
  DataManager& owner = launch();
  GameData& g = owner.gameData;
  // Fills entries at index 0 and at high indexes, so a reset that clears only part of an array is
  // caught. INAPP[4] lies between daily packs 3 and 5 and must come through both resets.
  auto fill = [&] {
    g.Quest_Daily_Value[0] = 4;
    g.Quest_Daily_Value[99] = 4;
    g.Quest_Daily_End[99] = true;
    for (int i : {3, 5, 6, 8, 12, 15}) g.INAPP[i] = 1;
    g.INAPP[4] = 1;  // not a daily pack
    g.TICKET_DAILY_USED[49] = 2;
    g.TICKET_DAILY_BUYED[0] = 2;
    g.Oneday_Shop_Buyed[99] = true;
    g.Cloud_Load_Today = 3;
  };
  fill();
  // The first call sets First_Day7_Get and leaves quests, packs and shop entries alone. Only
  // Cloud_Load_Today is cleared on both calls, which is why everything is filled again before the
  // second.
  owner.Reset_All_Daily_Quest();
  EXPECT_TRUE(g.First_Day7_Get);
  EXPECT_EQ(g.Quest_Daily_Value[99], 4);
  EXPECT_TRUE(g.Oneday_Shop_Buyed[99]);
  EXPECT_EQ(g.INAPP[3], 1);
  EXPECT_EQ(g.Cloud_Load_Today, 0);

  fill();
  owner.Reset_All_Daily_Quest();
  EXPECT_EQ(g.Quest_Daily_Value[0], 0);
  EXPECT_EQ(g.Quest_Daily_Value[99], 0);
  EXPECT_FALSE(g.Quest_Daily_End[99]);
  for (int i : {3, 5, 6, 8, 12, 15}) EXPECT_EQ(g.INAPP[i], 0) << i;
  EXPECT_EQ(g.INAPP[4], 1);
  EXPECT_EQ(g.TICKET_DAILY_USED[49], 0);
  EXPECT_EQ(g.TICKET_DAILY_BUYED[0], 0);
  EXPECT_FALSE(g.Oneday_Shop_Buyed[99]);
  EXPECT_EQ(g.Cloud_Load_Today, 0);
}

TEST_F(Owner, CountersGrowInScaledGameTime) {
  DataManager& owner = launch();
  GameData& g = owner.gameData;
  g.Delay_Stream_7Day = g.Delay_Stream_Mine = g.Delay_Stream_Cloud = 0;
  g.Infor_PlayTime = 0;
  owner.Play_Time_Stream = 0;
  struct Case {
    float scale;
    int frames;
    float grows_by;
  };
  // 64 frames at scale 1 make one second, so a frame is 1/64 s. Growth is frames / 64 * scale: 32
  // frames at 1.25 give 0.625. The counters are not reset between rows, so the expected totals run
  // 1, 2.5, 2.5 and 3.125, and a scale of 0 stops them all.
  const Case cases[] = {{1.0f, 64, 1.0f}, {1.5f, 64, 1.5f}, {0.0f, 640, 0.0f}, {1.25f, 32, 0.625f}};
  float expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    engine_.time().set_scale(c.scale);
    engine_.run_frames(c.frames, kFrame);
    expected += c.grows_by;
    EXPECT_FLOAT_EQ(g.Delay_Stream_7Day, expected);
    EXPECT_FLOAT_EQ(g.Delay_Stream_Mine, expected);
    EXPECT_FLOAT_EQ(g.Delay_Stream_Cloud, expected);
    EXPECT_FLOAT_EQ(static_cast<float>(g.Infor_PlayTime), expected);
    EXPECT_FLOAT_EQ(owner.Play_Time_Stream, expected);
  }
}

TEST_F(Owner, EventsExpireAfterFortyEightHoursOfPlay) {
  DataManager& owner = launch();
  settings::EVENT1.set(2);
  Event_Main::instance->ON_Event_Gold2x = true;
  Event_Main::instance->ON_Event_Drop2x = true;

  // 172800 is 48 * 3600 seconds. Floats of this size lie 1/64 apart, so one frame less is the
  // nearest value below the limit. It must keep the events, while the limit itself ends them.
  owner.Play_Time_Stream = 172800.0f - kFrame;
  owner.Check_Delete_Event();
  EXPECT_EQ(settings::EVENT1.get(), 2);
  EXPECT_TRUE(Event_Main::instance->ON_Event_Gold2x);

  owner.Play_Time_Stream = 172800.0f;
  owner.Check_Delete_Event();
  EXPECT_EQ(settings::EVENT1.get(), 0);
  EXPECT_FALSE(Event_Main::instance->ON_Event_Gold2x);
  EXPECT_FALSE(Event_Main::instance->ON_Event_Drop2x);
}

TEST_F(Owner, EachUndecodableTextIsKeptOnceInTheNextFreeBackup) {
  launch();                                   // a first launch stores a record
  const std::string broken = "AAAAAAAAAAAA";  // Base64 of bytes that do not decrypt
  // Overwrites the encoded record with raw text, so the next launch finds an entry that exists but
  // cannot be decoded.
  PlayerPrefsPro2::set_string("gameData", broken);
  launch();
  EXPECT_EQ(settings::gameData_backup_1.get(), broken);

  // The same text again takes no second slot; another one takes the next.
  PlayerPrefsPro2::set_string("gameData", broken);
  launch();
  EXPECT_EQ(settings::gameData_backup_2.get(), "");
  // Fails at an earlier stage than the first text, which was at least valid Base64, yet is kept
  // whole in the same way.
  PlayerPrefsPro2::set_string("gameData", "not Base64 at all");
  launch();
  EXPECT_EQ(settings::gameData_backup_1.get(), broken);
  EXPECT_EQ(settings::gameData_backup_2.get(), "not Base64 at all");
}

TEST_F(Owner, LoadingAnUndecodableRecordThrowsAndKeepsTheRecordInUse) {
  DataManager& owner = launch();
  owner.gameData.gold = 55;
  const GameData before = owner.gameData;
  PlayerPrefsPro2::set_string("gameData", "AAAAAAAAAAAA");
  // A direct LoadData reports the failure to its caller by throwing, whereas a launch with the
  // same text carries on. The live record, with its unsaved gold of 55, must be untouched, and the
  // text is backed up before the exception leaves.
  EXPECT_THROW(owner.LoadData(), std::runtime_error);
  EXPECT_EQ(first_difference(owner.gameData, before), "");
  EXPECT_EQ(settings::gameData_backup_1.get(), "AAAAAAAAAAAA");
}

TEST_F(Owner, AnEmptyStoredEntryIsAnErrorWithNothingToKeep) {
  launch();
  // The key exists but has no text, which differs from a missing key: that would be an ordinary
  // first launch and no error. With no text there is nothing to copy into a backup slot.
  PlayerPrefsPro2::set_string("gameData", "");
  ASSERT_TRUE(PlayerPrefsPro2::HasKey("gameData"));
  // Makes the error count below cover the second launch only.
  engine_.log().clear();
  DataManager& owner = launch();
  EXPECT_EQ(engine_.log().count(eng::Level::Error), 1u);
  EXPECT_FALSE(engine_.log().contains("kept in"));
  EXPECT_TRUE(engine_.log().contains("gameData could not be read (its entry holds no text)"));
  EXPECT_TRUE(owner.ready());  // a new game in its place
  EXPECT_TRUE(State_Manager::instance->ON_DataManager);
  EXPECT_EQ(stored().Equiped_Skin, 1);
}

TEST_F(Owner, DebugButtonsOnlyInTestMode) {
  DataManager& owner = launch();
  engine_.step(kFrame);
  EXPECT_TRUE(engine_.gui().draws().empty());

  owner.TestMode = true;
  engine_.step(kFrame);
  const auto& draws = engine_.gui().draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].text, "Delete");
  EXPECT_EQ(draws[0].rect.x, 540.0f);
  EXPECT_EQ(draws[0].rect.w, 100.0f);
  EXPECT_EQ(draws[0].rect.h, 50.0f);
  EXPECT_EQ(draws[1].text, "Save");
  EXPECT_EQ(draws[1].rect.x, 0.0f);
  EXPECT_EQ(draws[1].rect.h, 100.0f);

  owner.gameData.gold = 321;
  // A queued click is taken up in the next frame. Save stores the live record, gold 321 included,
  // and then moves on to "0_Logo".
  engine_.gui().queue_click("Save");
  engine_.step(kFrame);
  EXPECT_EQ(stored().gold, 321.0);
  EXPECT_EQ(engine_.scenes().active_name(), "0_Logo");

  // The scene has changed, so its own owner is looked up and needs TestMode switched on again.
  DataManager& again = *engine_.find_first<DataManager>();
  again.TestMode = true;
  settings::bgmoff.set(1);
  engine_.step(kFrame);
  engine_.gui().queue_click("Delete");
  engine_.step(kFrame);
  // Delete removes the record and also puts bgmoff back to 0, unlike a cloud download, which
  // leaves settings alone.
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  EXPECT_EQ(settings::bgmoff.get(), 0);
}

}  // namespace
}  // namespace rvd
