/*
 * Runs the check-in from the save record and one clock reading. At the start the record is loaded,
 * the time is compared with the last stamp, and the buttons are drawn from the outcome, in this
 * order because each step uses the one before. A claim, by button or coupon, marks the day,
 * advances the cycle, takes the start's reading as its stamp and copies the fields to the record
 * before the shop counter is called with the day's index. Changes to the day marks, the next day
 * and the stamp reach the record only through SaveData.
 */
#include "lobby/quests/Check_7.hpp"

#include <algorithm>
#include <cstddef>

#include "data/clock/DataStreamManager.hpp"
#include "data/clock/DateTime.hpp"
#include "data/clock/Time_Manager_Main.hpp"
#include "data/record/DataManager.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "shop/counter/Shop_Script.hpp"

namespace rvd {

eng::Ref<Check_7> Check_7::instance;

namespace {

constexpr std::int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

GameData& record() { return DataManager::Instance()->gameData; }

void play_error() {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Error(0);
}

/// "H:M:S" left of a day after `span` ticks, from the span's own hour, minute and second parts
/// (negative for a clock set back), each without leading zeros: 2:05:09 reads "21:55:51".
std::string time_left(std::int64_t span) {
  const std::int64_t hours = span / kTicksPerHour % 24;
  const std::int64_t minutes = span / kTicksPerMinute % 60;
  const std::int64_t seconds = span / DateTime::kTicksPerSecond % 60;
  return std::to_string(23 - hours) + ":" + std::to_string(60 - minutes) + ":" + std::to_string(60 - seconds);
}

}  // namespace

void Check_7::on_created() { instance = this; }

void Check_7::on_start() {
  LoadData();
  FirstConnect();
  SetUI_CheckIn();
}

void Check_7::LoadData() {
  const GameData& g = record();
  // A record with fewer than seven flags leaves the remaining days untaken.
  for (std::size_t i = 0; i < GetReward_7.size(); ++i) GetReward_7[i] = i < g.Get_Reward_7_Day.size() && g.Get_Reward_7_Day[i];
  // A day outside the cycle (a damaged record) starts the cycle again.
  Day_7 = g.Now_Day >= 0 && g.Now_Day < kDays ? g.Now_Day : 0;
  GetString_Time_Long = g.Saved_7_Day_Time_long;
}

void Check_7::SaveData() {
  GameData& g = record();
  for (std::size_t i = 0; i < GetReward_7.size() && i < g.Get_Reward_7_Day.size(); ++i) g.Get_Reward_7_Day[i] = GetReward_7[i];
  g.Now_Day = Day_7;
  g.Saved_7_Day_Time_long = GetString_Time_Long;
}

void Check_7::FirstConnect() {
  // Only a usable reading sets the flag, so after a missing clock or an unusable year a later call
  // tries again.
  if (firstConnect) return;
  Time_Manager_Main* clock = Time_Manager_Main::instance.get();
  if (!clock) {
    Connected_Internet = false;
    return;
  }
  const DateTime now = clock->GetNetworkTime();
  Connected_Internet = true;
  if (now.year() < Time_Manager_Main::kFirstUsableYear) {
    Connected_Internet = false;
    return;
  }
  if (GetString_Time_Long == 0) {
    // Never claimed: the cycle begins at day 0 with a claim offered, and the countdown text is
    // left as it was.
    Nowed_Time_Long = GetString_Time_Long = now.ticks();
    Day_7 = 0;
    Ready_Get_Reward = true;
  } else {
    // A stamp beyond the calendar (a damaged record) is read as its nearest end.
    const DateTime last = DateTime::from_ticks_clamped(GetString_Time_Long);
    // Each time is cut to whole days before subtracting, so dates are compared and not spans of 24
    // hours: 23:50 to 00:10 gives 1 and offers a claim, 00:10 to 23:50 of the same date gives 0. A
    // clock set back to an earlier date gives a negative number and offers none.
    const std::int64_t days = now.ticks() / DateTime::kTicksPerDay - last.ticks() / DateTime::kTicksPerDay;
    Time_Left = time_left(now.ticks() - last.ticks());
    Saved_Time = last.to_text();
    Nowed_Time_Long = now.ticks();
    Ready_Get_Reward = days > 0;
  }
  firstConnect = true;
}

void Check_7::SetUI_CheckIn() {
  for (std::size_t i = 0; i < UI_REWARD_END.size(); ++i) show(UI_REWARD_END[i], GetReward_7[i]);
  if (Connected_Internet) {
    show(BTN_GET, Ready_Get_Reward);
    show(BTN_LOCK, !Ready_Get_Reward);
    show(BTN_NOTCONNECT, false);
  } else {
    show(BTN_GET, false);
    show(BTN_LOCK, false);
    show(BTN_NOTCONNECT, true);
  }
  set_text(Label_LastTime, Time_Left);
}

void Check_7::GetReward() {
  DataBaseScript* db = DataBaseScript::instance.get();
  if (!db || !db->Check_Bool_Social_Pass(true)) {  // the need-login message and a sign-in attempt
    play_error();
    return;
  }
  if (!DataManager::Instance()->Check_Can_Get_7day()) {
    if (EffectManager* hub = EffectManager::instance.get()) hub->SYS_MSG_NEED_WAIT();
    play_error();
    return;
  }
  claim();
}

void Check_7::GetReward_Coupon() { claim(); }

void Check_7::claim() {
  // Kept before the advance, since the shop needs the day just claimed: with Day_7 at 6, index
  // stays 6 while Day_7 goes to 7 and wraps to 0.
  const int index = Day_7;
  GetReward_7[static_cast<std::size_t>(index)] = true;
  Day_7 += 1;
  if (Day_7 >= kDays) {
    Day_7 = 0;
    GetReward_7.fill(false);  // the next cycle starts at once
  }
  stamp();
  record().DAY7_GET_NUM += 1;
  DataManager::Instance()->Reset_All_Daily_Quest();
  SaveData();
  Ready_Get_Reward = false;
  if (Shop_Script* shop = Shop_Script::instance.get()) shop->Get_Day_7(index);
}

void Check_7::stamp() {
  // With a start at 23:50 and a claim at 00:10 the stamp carries the earlier date, so another
  // start later on the new date offers the next day.
  if (firstConnect) GetString_Time_Long = Nowed_Time_Long;
}

void Check_7::GetReward_Reset() {
  if (DataStreamManager* countdowns = DataStreamManager::instance.get()) {
    countdowns->TimeBuff.fill(kResetSeconds);
    countdowns->BuffBool.fill(true);
    std::fill(countdowns->Time_Ticket_T.begin(), countdowns->Time_Ticket_T.end(), kResetSeconds);
    countdowns->Save_Time_Data_no_Save();
  }
  // The stamp moves but Day_7 and the day marks do not, so the cycle continues where it stood.
  stamp();
  SaveData();
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA();
  SetUI_CheckIn();
}

}  // namespace rvd
