#include "data/clock/DataStreamManager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/GameScript_Adv_MMS.hpp"
#include "data/record/DataManager.hpp"
#include "data/clock/DateTime.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/MemoryPrefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "rules/DataBaseScript.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using namespace std::chrono;

using eng::testing::kFrame;
// The device clock of these tests: 2024-03-10 12:00:00 UTC, shown nine hours ahead.
const system_clock::time_point kStart = sys_days(year(2024) / 3 / 10) + hours(12);
constexpr int kOffset = 9 * 60;
constexpr int kRecordTimers = 50;
// Frames until the catch-up 0.5 s after the start has surely run.
constexpr int kPastCatchUp = 40;

std::string stamp_at(system_clock::time_point t) { return DateTime::from_utc(t, kOffset).to_text(); }

struct SceneSetup {
  std::string name = "Fixture";
  State_Manager::STATE_SCENE kind = State_Manager::STATE_SCENE::LOBBY;
  bool battle = false;
  std::function<void(GameData&)> record = nullptr;
};

class Countdown : public ::testing::Test {
 protected:
  Countdown() {
    eng::Config c = eng::testing::config();
    auto clock = std::make_unique<eng::FakeClock>(kStart, kOffset);
    clock_ = clock.get();
    c.clock = std::move(clock);
    engine_.emplace(std::move(c));
  }

  eng::Engine& e() { return *engine_; }

  // Stores a record and builds the managers' object (and a battle manager when asked) into a scene
  // and loads it; the owner loads that record when it starts. A magic shop that is already filled
  // keeps the start-up from saving unless a test asks for it.
  void load(SceneSetup s) {
    DataManager::init_store();
    GameData g;
    g.Magic_Shop_Index[0] = 1;
    if (s.record) s.record(g);
    PlayerPrefsPro2::SetClass(DataManager::kRecordKey, g);
    stored_at_load_ = PlayerPrefsPro2::get_string(DataManager::kRecordKey);
    e().scenes().define(s.name, [s](eng::SceneBuilder& b) {
      eng::Obj o = b.object("Managers");
      b.add<State_Manager>(o).State_Scene_This = s.kind;
      b.add<DataManager>(o);
      b.add<DataBaseScript>(o);
      b.add<DataStreamManager>(o).Time_Ticket_T.assign(kRecordTimers, 0.0f);
      if (s.battle) b.add<GameScript_Adv_MMS>(b.object("Battle"));
    });
    e().scenes().load_now(s.name);
  }

  void frames(int n) { e().run_frames(n, kFrame); }
  DataStreamManager& dsm() { return *DataStreamManager::instance; }
  GameData& rec() { return DataManager::Instance()->gameData; }
  /// True when the record was saved since load() stored it.
  bool saved() { return PlayerPrefsPro2::get_string(DataManager::kRecordKey) != stored_at_load_; }

  std::optional<eng::Engine> engine_;
  eng::FakeClock* clock_ = nullptr;
  std::string stored_at_load_;
};

TEST_F(Countdown, StartSubtractsTheTimeSpentAwayFromRunningSlots) {
  settings::TIME_SAVE.set(stamp_at(kStart - seconds(250)));
  load({.record = [](GameData& d) {
    d.LastTime_Buff[15] = 600;
    d.LastTime_Buff[4] = 30;
  }});
  frames(1);
  EXPECT_TRUE(dsm().BuffBool[15]);
  EXPECT_FALSE(dsm().BuffBool[3]);
  frames(kPastCatchUp);
  // 600 s less 250 s away less the game time played since the start.
  EXPECT_FLOAT_EQ(dsm().TimeBuff[15], 350.0f - static_cast<float>(e().time().now()));
  EXPECT_NEAR(dsm().TimeBuff[15], 350.0f, 1.0f);
  // A slot with less left than the time away has ended and is cleared on a following frame.
  frames(1);
  EXPECT_FALSE(dsm().BuffBool[4]);
  EXPECT_EQ(dsm().TimeBuff[4], 0.0f);
  EXPECT_FALSE(dsm().BuffBool[3]);
  EXPECT_EQ(dsm().TimeBuff[3], 0.0f);
}

TEST_F(Countdown, SaveBeforeTheStartCatchUpKeepsTheTimeAway) {
  settings::TIME_SAVE.set(stamp_at(kStart - seconds(250)));
  load({.record = [](GameData& d) { d.LastTime_Buff[15] = 600; }});
  frames(2);
  clock_->advance(0.25);
  dsm().Save_Time_BR_Added();  // what every save does
  frames(kPastCatchUp);
  // Measured from the stamp of the last session, to the device time of the catch-up.
  EXPECT_FLOAT_EQ(dsm().TimeBuff[15], 350.0f - static_cast<float>(e().time().now()));
}

TEST_F(Countdown, SavedRemainderDecidesWhetherASlotRunsAtStart) {
  struct Case {
    float saved;
    bool running;
  };
  const Case cases[] = {{0.0f, false}, {0.5f, true}, {-3.0f, false}, {7200.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    load({.record = [c](GameData& d) { d.LastTime_Buff[15] = c.saved; }});
    frames(1);
    EXPECT_EQ(dsm().BuffBool[15], c.running);
  }
}

TEST_F(Countdown, SlotReachingZeroIsClearedOnTheFollowingFrame) {
  load({});
  frames(1);
  dsm().TimeBuff[3] = 2 * kFrame;
  dsm().BuffBool[3] = true;
  frames(2);
  EXPECT_EQ(dsm().TimeBuff[3], 0.0f);
  EXPECT_TRUE(dsm().BuffBool[3]);  // reached 0 on this frame: still running
  frames(1);
  EXPECT_FALSE(dsm().BuffBool[3]);
  EXPECT_EQ(dsm().TimeBuff[3], 0.0f);
}

TEST_F(Countdown, SlotsTimersGoIntoTheRecordAndComeBack) {
  load({.record = [](GameData& d) {
    for (int k = 0; k < kRecordTimers; ++k) d.Ticket_Time[static_cast<std::size_t>(k)] = 1000.0f + k;
  }});
  frames(1);
  // Every one of the record's 50 timers came over, also those past the ten that count down.
  EXPECT_EQ(dsm().Time_Ticket_T[49], 1049.0f);
  dsm().TimeBuff[16] = 1200;
  dsm().BuffBool[16] = true;
  dsm().Time_Ticket_T[30] = 12.5f;
  dsm().Save_Time_Data();
  EXPECT_EQ(rec().LastTime_Buff[16], 1200.0f);
  EXPECT_EQ(rec().Ticket_Time[30], 12.5f);
  ASSERT_TRUE(saved());
  EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey).LastTime_Buff[16], 1200.0f);
}

TEST_F(Countdown, ShortTicketListCopiesOnlyWhatItHolds) {
  e().scenes().define("Short", [](eng::SceneBuilder& b) {
    eng::Obj o = b.object("Managers");
    b.add<State_Manager>(o);
    b.add<DataManager>(o).gameData.Ticket_Time[20] = 5;
    b.add<DataStreamManager>(o);  // the component's own ten timers
  });
  e().scenes().load_now("Short");
  frames(1);
  ASSERT_EQ(dsm().Time_Ticket_T.size(), static_cast<std::size_t>(DataStreamManager::kDefaultTicketTimers));
  dsm().Time_Ticket_T[9] = 3;
  dsm().Save_Time_Data_no_Save();
  EXPECT_EQ(rec().Ticket_Time[9], 3.0f);
  EXPECT_EQ(rec().Ticket_Time[20], 5.0f);
}

struct TicketCase {
  const char* what;
  int slot;
  int used;        // tickets of the slot's mode used today
  float timer;     // the slot's timer before the catch-up
  int away;        // seconds caught up
  float expected;  // the timer afterwards
};

TEST_F(Countdown, TicketCatchUpRunsTimersDownAndFillsToTheAllowance) {
  // Slot 2 is mode 2: 4 tickets a day, so `used` 1 leaves room for one more, `used` 3 for three.
  const TicketCase cases[] = {
      {"one due fills up and rests at the interval", 2, 1, 100, 1300, 600},
      {"nothing due runs down", 2, 1, 100, 50, 50},
      {"exactly used up restarts", 2, 1, 100, 100, 600},
      {"one due of three with room", 2, 3, 100, 650, 50},
      {"two due land on a whole interval", 2, 3, 100, 700, 600},
      {"more used than allowed still fills", 2, 10, 100, 1300, 600},
      {"full slot rests at the interval", 0, 0, 17, 30, 600},
      {"no time away changes nothing", 2, 1, 100, 0, 100},
      {"negative time away leaves timers alone", 2, 1, 100, -500, 100},
      {"time away at the int limit", 2, 3, 100, INT_MAX, 600},
      {"corrupt negative timer", 2, 3, -1e30f, 10, 600},
  };
  load({});
  frames(1);
  ASSERT_TRUE(DataBaseScript::instance);
  for (const TicketCase& c : cases) {
    SCOPED_TRACE(c.what);
    rec().TICKET_DAILY_USED.assign(rec().TICKET_DAILY_USED.size(), 0);
    rec().TICKET_DAILY_USED[static_cast<std::size_t>(c.slot)] = c.used;
    const auto held_before = rec().Now_Ticket;
    dsm().Time_Ticket_T[static_cast<std::size_t>(c.slot)] = c.timer;
    dsm().Plus_Ticket_Time_Added(c.away);
    EXPECT_EQ(dsm().Time_Ticket_T[static_cast<std::size_t>(c.slot)], c.expected);
    // Outside the ticket scenes a catch-up grants nothing.
    EXPECT_EQ(rec().Now_Ticket, held_before);
  }
}

TEST_F(Countdown, NegativeTimeAwayLengthensRunningSlotsOnly) {
  // The device clock was set back: the stamp lies 100 s in the future.
  settings::TIME_SAVE.set(stamp_at(kStart + seconds(100)));
  load({.record = [](GameData& d) {
    d.LastTime_Buff[1] = 420;
    d.Ticket_Time[2] = 300;
  }});
  frames(kPastCatchUp);
  const float played = static_cast<float>(e().time().now());
  EXPECT_FLOAT_EQ(dsm().TimeBuff[1], 520.0f - played);
  EXPECT_FALSE(dsm().BuffBool[5]);
  EXPECT_EQ(dsm().TimeBuff[5], 0.0f);
  EXPECT_FLOAT_EQ(dsm().Time_Ticket_T[2], 300.0f - played);
}

TEST_F(Countdown, TimeAwayBeyondTheIntRangeEndsSlotsWithoutNegativeTimers) {
  settings::TIME_SAVE.set("0001-01-01 00:00:00");
  load({.record = [](GameData& d) {
    d.LastTime_Buff[18] = 7200;
    d.Ticket_Time[2] = 300;
    d.TICKET_DAILY_USED[2] = 3;
  }});
  frames(kPastCatchUp);
  EXPECT_FALSE(dsm().BuffBool[18]);
  EXPECT_EQ(dsm().TimeBuff[18], 0.0f);
  for (int k = 0; k < DataStreamManager::kTicketSlots; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GE(dsm().Time_Ticket_T[static_cast<std::size_t>(k)], -1.0f);
    EXPECT_LE(dsm().Time_Ticket_T[static_cast<std::size_t>(k)], 600.0f);
  }
}

TEST_F(Countdown, UnreadableOrEmptyStampSkipsTheCatchUp) {
  for (const char* stamp : {"", "3/10/2024 8:55:00 PM", "2024-02-30 10:00:00"}) {
    SCOPED_TRACE(stamp);
    e().log().clear();
    settings::TIME_SAVE.set(stamp);
    load({.record = [](GameData& d) { d.LastTime_Buff[15] = 600; }});
    frames(kPastCatchUp);
    EXPECT_FLOAT_EQ(dsm().TimeBuff[15], 600.0f - dsm().Added_Playtime);
    EXPECT_EQ(e().log().contains("unreadable TIME_SAVE"), *stamp != '\0');
  }
}

TEST_F(Countdown, PauseInBattlePausesTheBattleAndSavesWithTheStamp) {
  load({.kind = State_Manager::STATE_SCENE::GAME_BATTLE, .battle = true});
  frames(kPastCatchUp);
  GameScript_Adv_MMS::instance->State_UI = 0;  // the fight is on
  dsm().TimeBuff[12] = 70;
  clock_->advance(5);
  e().pause_app();
  EXPECT_EQ(settings::TIME_SAVE.get(), stamp_at(kStart + seconds(5)));
  ASSERT_TRUE(GameScript_Adv_MMS::instance);
  EXPECT_EQ(GameScript_Adv_MMS::instance->State_UI, 1);
  EXPECT_EQ(e().time().scale(), 0.0f);
  EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>("gameData").LastTime_Buff[12], 70.0f);
}

TEST_F(Countdown, PauseOutsideABattleStampsAndSaves) {
  struct Case {
    State_Manager::STATE_SCENE kind;
    bool ui_active;
  };
  // In the lobby the battle hook is not called; in a battle under an open popup it does nothing.
  const Case cases[] = {{State_Manager::STATE_SCENE::LOBBY, true},
                        {State_Manager::STATE_SCENE::GAME_BATTLE, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    load({.kind = c.kind, .battle = true});
    frames(kPastCatchUp);
    GameScript_Adv_MMS::instance->State_UI = 0;  // the fight is on
    State_Manager::instance->State_Scene_This = c.kind;  // the battle manager marked its scene a battle
    State_Manager::instance->UI_ACTIVE = c.ui_active;
    dsm().TimeBuff[12] = 70;
    e().pause_app();
    EXPECT_EQ(settings::TIME_SAVE.get(), stamp_at(kStart));
    EXPECT_EQ(GameScript_Adv_MMS::instance->State_UI, 0);
    EXPECT_EQ(e().time().scale(), 1.0f);
    EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>("gameData").LastTime_Buff[12], 70.0f);
    e().resume_app();
  }
}

TEST_F(Countdown, TimeInTheBackgroundIsCaughtUpOnceAtResume) {
  settings::TIME_SAVE.set(stamp_at(kStart));
  load({.record = [](GameData& d) { d.LastTime_Buff[16] = 1200; }});
  frames(kPastCatchUp);
  const float before = dsm().TimeBuff[16];
  e().pause_app();
  clock_->advance(100);
  e().resume_app();
  EXPECT_FLOAT_EQ(dsm().TimeBuff[16], before - 100.0f);
  frames(kPastCatchUp);
  EXPECT_FLOAT_EQ(dsm().TimeBuff[16], before - 100.0f - kPastCatchUp * kFrame);
}

TEST_F(Countdown, PauseBeforeTheStartCatchUpCountsEveryAbsenceOnce) {
  settings::TIME_SAVE.set(stamp_at(kStart - seconds(250)));
  load({.record = [](GameData& d) { d.LastTime_Buff[16] = 1200; }});
  frames(2);
  e().pause_app();
  clock_->advance(100);
  e().resume_app();
  frames(kPastCatchUp);
  // 250 s since the last session and 100 s in the background, each once.
  EXPECT_FLOAT_EQ(dsm().TimeBuff[16], 1200.0f - 350.0f - static_cast<float>(e().time().now()));
}

TEST_F(Countdown, TicketTimerRestartsAndGrantsOnlyInTicketScenes) {
  struct Case {
    const char* scene;
    int granted;
  };
  const Case cases[] = {{"Fixture", 0}, {"Gameplay_Lobby", 0}, {"7_Select", 1}, {"Gameplay_VUZ", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    load({.name = c.scene, .record = [](GameData& d) {
            d.Ticket_Time[2] = kFrame;
            d.Now_Ticket[2] = 0;
            d.Ticket_Time[5] = kFrame;
            d.Now_Ticket[5] = 1;  // at its cap of 1: stands still
          }});
    frames(2);
    EXPECT_EQ(dsm().Time_Ticket_T[2], 600.0f);
    EXPECT_EQ(rec().Now_Ticket[2], c.granted);
    EXPECT_EQ(dsm().Time_Ticket_T[5], kFrame);
    EXPECT_EQ(saved(), c.granted > 0);
    if (c.granted) {
      EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey).Now_Ticket[2], 1);
    }
    PlayerPrefsPro2::DeleteAll();
  }
}

TEST_F(Countdown, StartRepairsOldRecordsAndSaves) {
  load({.record = [](GameData& d) {
    d.Magic_Shop_Index.assign(6, 0);
    d.INAPP[7] = 1;
  }});
  frames(1);
  EXPECT_EQ(rec().Magic_Shop_Index, (std::vector<int32_t>{1, 2, 3, 4, 5, 11}));
  EXPECT_TRUE(rec().Eq_17_Swordsoul_Bool[17]);
  ASSERT_TRUE(saved());
  const GameData saved = PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey);
  EXPECT_EQ(saved.Magic_Shop_Index[5], 11);
  EXPECT_TRUE(saved.Eq_17_Swordsoul_Bool[17]);
}

TEST_F(Countdown, SoundRecordNeedsNoRepairAndIsNotSaved) {
  load({.record = [](GameData& d) { d.Magic_Shop_Index = {7, 8, 9, 10, 12, 13}; }});
  frames(1);
  EXPECT_EQ(rec().Magic_Shop_Index[0], 7);
  EXPECT_FALSE(rec().Eq_17_Swordsoul_Bool[17]);
  EXPECT_FALSE(saved());
}

// ---- A game paused and then ended by the system, as phones end games in the background.

/// The phone's storage: it outlives the game, and a killed game writes nothing more to it.
class PhoneStorage {
 public:
  /// A backend for one run of the game on this storage.
  std::unique_ptr<eng::PrefsBackend> open() { return std::make_unique<Run>(*this); }
  /// The running game is killed: from now on its writes go nowhere.
  void kill() { ++generation_; }

 private:
  class Run : public eng::PrefsBackend {
   public:
    explicit Run(PhoneStorage& s) : s_(s), generation_(s.generation_) {}
    std::vector<std::pair<std::string, eng::PrefsValue>> load() override { return s_.kept_.load(); }
    void commit(const std::vector<eng::PrefsChange>& changes) override {
      if (alive()) s_.kept_.commit(changes);
    }
    void erase_all() override {
      if (alive()) s_.kept_.erase_all();
    }
    void write_beside(std::string_view name, std::string_view text) override {
      if (alive()) s_.kept_.write_beside(name, text);
    }
    std::optional<std::string> read_beside(std::string_view name) const override { return s_.kept_.read_beside(name); }
    void remove_beside(std::string_view name) override {
      if (alive()) s_.kept_.remove_beside(name);
    }
    std::string beside_location(std::string_view name) const override { return s_.kept_.beside_location(name); }

   private:
    bool alive() const { return generation_ == s_.generation_; }
    PhoneStorage& s_;
    int generation_;
  };

  eng::MemoryPrefs kept_;
  int generation_ = 0;
};

TEST(CountdownOnAPhone, APauseThenAKillLosesNoTimeOfTheRunningSlots) {
  constexpr int kSlot = 15;             // the shop's free gift
  constexpr float kDuration = 900;      // seconds
  constexpr double kPlayed = 300;       // seconds of play after the slot started
  constexpr double kAway = 100;         // seconds between the kill and the next start
  PhoneStorage storage;
  system_clock::time_point device_time = kStart;
  const auto run_game = [&](const std::function<void(eng::Engine&)>& play) {
    eng::Config c = eng::testing::config();
    c.prefs = storage.open();
    auto clock = std::make_unique<eng::FakeClock>(device_time, kOffset);
    clock->advance_with_frames = true;  // the device clock runs with the frames
    eng::FakeClock& device = *clock;
    c.clock = std::move(clock);
    eng::Engine e(std::move(c));
    e.scenes().define("2_Main", [](eng::SceneBuilder& b) {
      const eng::Obj o = b.object("Managers");
      b.add<State_Manager>(o);
      b.add<DataManager>(o).ThisScene = "2_Main";
      b.add<DataStreamManager>(o).Time_Ticket_T.assign(kRecordTimers, 0.0f);
    });
    e.scenes().load_now("2_Main");
    e.step(kFrame);
    play(e);
    device_time = device.now_utc();
  };

  run_game([&](eng::Engine& e) {
    DataStreamManager::instance->TimeBuff[kSlot] = kDuration;  // the player takes the gift ...
    DataStreamManager::instance->BuffBool[kSlot] = true;
    DataManager::Instance()->SaveData();  // ... and the shop saves
    e.run_for(kPlayed, kFrame);
    e.pause_app();
    storage.kill();
  });
  device_time += duration_cast<system_clock::duration>(duration<double>(kAway));

  run_game([&](eng::Engine& e) {
    e.run_frames(kPastCatchUp, kFrame);
    // Paused at 600 s left; since then 100 s away and the time this run has played.
    const double left = kDuration - kPlayed - kAway - e.time().now();
    EXPECT_NEAR(DataStreamManager::instance->TimeBuff[kSlot], left, 1.0);
    EXPECT_TRUE(DataStreamManager::instance->BuffBool[kSlot]);
  });
}

}  // namespace
}  // namespace rvd
