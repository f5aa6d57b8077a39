// The seven-day check-in on the network clock (here the device's, a fake one): the first claim and
// its day, the date that offers the next, the end of a cycle, a clock set back, the countdown text,
// the sign-in and wait checks, no usable time, and the coupon's claim without one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "LobbyScene.hpp"
#include "data/clock/DateTime.hpp"
#include "data/clock/Time_Manager_Main.hpp"
#include "engine/io/Clock.hpp"
#include "lobby/quests/Check_7.hpp"
#include "shop/counter/Shop_Script.hpp"

namespace rvd::testing {
namespace {

class CheckIn : public LobbyScene {
 protected:
  /// Sets the device's clock (the clock answers with it) to that local time.
  void at(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    const std::optional<DateTime> t = DateTime::from_civil(year, month, day, hour, minute, second);
    ASSERT_TRUE(t);
    auto& device = dynamic_cast<eng::FakeClock&>(engine.clock());
    device.set_utc_offset_minutes(0);
    device.set(std::chrono::system_clock::time_point{} +
               std::chrono::microseconds((t->ticks() - DateTime::kTicks1970) / 10));
  }
  static std::int64_t ticks(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    return DateTime::from_civil(year, month, day, hour, minute, second)->ticks();
  }
  /// Enters the lobby with the clock, the check-in and the shop counter that pays its days.
  void enter() {
    after_lobby = [](eng::SceneBuilder& b) {
      b.add<Time_Manager_Main>(b.object("clock")).OFFLINE_REWARD = true;
      const eng::Obj panel = b.object("check_in");
      Check_7& c = b.add<Check_7>(panel);
      for (eng::Obj& mark : c.UI_REWARD_END) mark = b.object("mark", panel);
      c.BTN_GET = b.object("get", panel);
      c.BTN_LOCK = b.object("lock", panel);
      c.BTN_NOTCONNECT = b.object("no_time", panel);
      c.Label_LastTime = &b.add<eng::ui::Label>(b.object("last_time", panel));
      b.add<Shop_Script>(b.object("shop"));
    };
    enter_lobby();
    services_fake->signed_in = true;
  }
  Check_7& check_in() { return *Check_7::instance; }
  /// Which of the claim button, the waiting look and the no-time look show.
  std::string looks() {
    std::string s;
    if (check_in().BTN_GET->active_self()) s += "get ";
    if (check_in().BTN_LOCK->active_self()) s += "lock ";
    if (check_in().BTN_NOTCONNECT->active_self()) s += "no-time ";
    return s;
  }
};

TEST_F(CheckIn, TheFirstStartOffersTheClaimAndTheFirstClaimPaysDayOneWithoutADailyReset) {
  record().Quest_Daily_Value[4] = 3;
  at(2024, 3, 1, 9, 30);
  enter();
  EXPECT_TRUE(check_in().Ready_Get_Reward);
  EXPECT_EQ(looks(), "get ");
  at(2024, 3, 1, 9, 45);  // the stamp is the time the panel started
  check_in().GetReward();
  EXPECT_EQ(lobby->Now_Material(12), 10);
  EXPECT_EQ(record().Quest_Daily_Value[4], 3);  // the save's first daily reset only marks itself
  EXPECT_TRUE(record().First_Day7_Get);
  EXPECT_EQ(looks(), "lock ");
  const GameData s = stored();
  EXPECT_EQ(s.Now_Day, 1);
  EXPECT_TRUE(s.Get_Reward_7_Day[0]);
  EXPECT_EQ(s.Saved_7_Day_Time_long, ticks(2024, 3, 1, 9, 30));
  EXPECT_EQ(s.DAY7_GET_NUM, 1);
  EXPECT_EQ(s.Delay_Stream_7Day, 0);
}

TEST_F(CheckIn, TheNextDateOffersTheNextDayAndItsClaimIsTheDailyReset) {
  struct Case {
    int day, hour, minute;
    bool offered;
    const char* left;
  };
  const Case cases[] = {
      {1, 23, 59, false, "23:60:60"},  // the same start
      {2, 0, 1, true, "23:58:60"},     // two minutes later, on the next date
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
    record() = GameData{};
    record().Saved_7_Day_Time_long = ticks(2024, 3, 1, 23, 59);
    record().Now_Day = 2;
    at(2024, 3, c.day, c.hour, c.minute);
    enter();
    EXPECT_EQ(check_in().Ready_Get_Reward, c.offered);
    EXPECT_EQ(looks(), c.offered ? "get " : "lock ");
    EXPECT_EQ(check_in().Label_LastTime->text, c.left);
  }
  // The offered claim pays day 3 and runs the daily reset.
  record() = GameData{};
  record().Saved_7_Day_Time_long = ticks(2024, 3, 1, 23, 59);
  record().Now_Day = 2;
  record().First_7Day = true;
  record().First_Day7_Get = true;
  record().Delay_Stream_7Day = 91;
  record().Quest_Daily_Value[4] = 3;
  record().TICKET_DAILY_USED[2] = 1;
  at(2024, 3, 2, 0, 1);
  enter();
  check_in().GetReward();
  EXPECT_EQ(lobby->Now_Gem(), 300);
  EXPECT_EQ(record().Quest_Daily_Value[4], 0);
  EXPECT_EQ(record().TICKET_DAILY_USED[2], 0);
  EXPECT_EQ(stored().Now_Day, 3);
  EXPECT_EQ(stored().Saved_7_Day_Time_long, ticks(2024, 3, 2, 0, 1));
}

TEST_F(CheckIn, AClockSetBackNeverOffersTheClaim) {
  record().Saved_7_Day_Time_long = ticks(2024, 3, 10);
  record().Now_Day = 1;
  at(2024, 3, 9, 23, 0);
  enter();
  EXPECT_FALSE(check_in().Ready_Get_Reward);
  EXPECT_EQ(looks(), "lock ");
  at(2024, 3, 11, 0, 0);  // readiness is decided at the start only
  engine.step(kFrame);
  EXPECT_FALSE(check_in().Ready_Get_Reward);
}

TEST_F(CheckIn, TheCountdownTextIsTheRestOfADayAfterTheSpansParts) {
  struct Case {
    int hours, minutes, seconds;
    const char* text;
  };
  const Case cases[] = {{2, 5, 9, "21:55:51"}, {0, 0, 0, "23:60:60"}, {23, 59, 59, "0:1:1"}, {30, 0, 0, "17:60:60"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    record() = GameData{};
    record().Saved_7_Day_Time_long = ticks(2024, 3, 1, 0, 0);
    const DateTime start =
        *DateTime::from_ticks(ticks(2024, 3, 1, 0, 0) + (c.hours * 3600LL + c.minutes * 60 + c.seconds) * DateTime::kTicksPerSecond);
    at(start.year(), start.month(), start.day(), start.hour(), start.minute(), start.second());
    enter();
    EXPECT_EQ(check_in().Time_Left, c.text);
    EXPECT_EQ(check_in().Label_LastTime->text, c.text);
    EXPECT_EQ(check_in().Saved_Time, "2024-03-01 00:00:00");
  }
}

TEST_F(CheckIn, AfterTheSeventhDayTheMarksClearAndTheCycleStartsAgain) {
  record().Saved_7_Day_Time_long = ticks(2024, 3, 1);
  record().Now_Day = 6;
  for (int d = 0; d < 6; ++d) record().Get_Reward_7_Day[static_cast<std::size_t>(d)] = true;
  record().First_7Day = true;
  record().Delay_Stream_7Day = 100;
  at(2024, 3, 2);
  enter();
  check_in().GetReward();
  EXPECT_EQ(lobby->Now_Material(15), 10);
  EXPECT_EQ(stored().Now_Day, 0);
  for (int d = 0; d < Check_7::kDays; ++d) EXPECT_FALSE(stored().Get_Reward_7_Day[static_cast<std::size_t>(d)]);
  for (const eng::Obj& mark : check_in().UI_REWARD_END) EXPECT_FALSE(mark->active_self());
}

TEST_F(CheckIn, AClaimNeedsTheSignInAndNinetySecondsSinceTheLastDay) {
  record().First_7Day = true;
  record().Delay_Stream_7Day = 100;
  at(2024, 3, 1);
  enter();
  services_fake->signed_in = false;
  check_in().GetReward();
  EXPECT_EQ(shown("SystemMessage_10"), "t923");
  EXPECT_EQ(services_fake->sign_ins_started, 1);
  EXPECT_EQ(played("sfx_error"), 1u);
  EXPECT_EQ(check_in().Day_7, 0);
  EXPECT_TRUE(check_in().Ready_Get_Reward);

  engine.destroy(engine.find_by_name("SystemMessage_10"));
  services_fake->signed_in = true;
  record().Delay_Stream_7Day = 50;
  check_in().GetReward();
  EXPECT_EQ(shown("SystemMessage_10"), "t912");
  EXPECT_EQ(played("sfx_error"), 2u);
  EXPECT_EQ(check_in().Day_7, 0);
  EXPECT_FALSE(saved());
}

TEST_F(CheckIn, WithoutAUsableTimeThePanelShowsTheNoTimeLookAndACouponClaimKeepsTheStamp) {
  record().Saved_7_Day_Time_long = ticks(2024, 3, 1);
  record().Now_Day = 2;
  at(1900, 1, 1);
  enter();
  EXPECT_FALSE(check_in().Connected_Internet);
  EXPECT_FALSE(check_in().firstConnect);
  EXPECT_EQ(looks(), "no-time ");
  check_in().GetReward_Coupon();
  EXPECT_EQ(lobby->Now_Gem(), 300);  // day 3
  EXPECT_EQ(stored().Now_Day, 3);
  EXPECT_EQ(stored().Saved_7_Day_Time_long, ticks(2024, 3, 1));
}

}  // namespace
}  // namespace rvd::testing
