/*
 * Runs the idle mine from one saved stamp: the amount, the readiness test and the payout are each
 * worked out anew from Saved_Time_Offline and the clock. Both collect buttons pass
 * collection_allowed first and end in Get_Offline_Reward_End; the video path gets there later,
 * through the handler registered in on_created. A clock reading of 0 means no usable time, and
 * both the start and the payout then return before touching the record.
 */
#include "lobby/world/Time_Lobby.hpp"

#include <algorithm>
#include <cmath>

#include "data/clock/Time_Manager_Main.hpp"
#include "data/record/DataManager.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/world/Btn_Frame_Mine.hpp"
#include "rules/DataBaseScript.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/services/RewardHandlers.hpp"

namespace rvd {

eng::Ref<Time_Lobby> Time_Lobby::instance;

namespace {

GameData& record() { return DataManager::Instance()->gameData; }

/// The mine's clock read: now in ticks, 0 without a usable time (or without a clock).
std::int64_t now_ticks() {
  Time_Manager_Main* clock = Time_Manager_Main::instance.get();
  return clock ? clock->Check_Now_Time() : 0;
}

/// Seconds since the stamp; 0 without a usable time.
double seconds_since(std::int64_t stamp) {
  Time_Manager_Main* clock = Time_Manager_Main::instance.get();
  return clock ? clock->Check_Change_Time(stamp) : 0;
}

void save() {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA();
}

}  // namespace

void Time_Lobby::on_created() {
  instance = this;
  if (const DataBaseScript* db = DataBaseScript::instance.get()) Reward_Min_Time = db->Get_Mine_Min_Time();
  // Get_Reward_Mine_Video only asks for the ad; the doubled payout is run by this handler, which
  // ignores its int argument.
  RewardHandlers::current().add(kRewardDouble, *this, [this](int) { Reward_2x_End(); });
}

void Time_Lobby::on_start() { SetMiner(record().Offline_Working); }

double Time_Lobby::Now_Get_Gold() {
  Get_Gold = 0;
  const std::int64_t stamp = record().Saved_Time_Offline;
  // A stamp of 0 marks a mine that was never started, so there is no moment to measure from.
  if (stamp == 0 || now_ticks() == 0) return 0;
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return 0;
  Get_Gold = db->Get_Gold_With_Time_Mine(seconds_since(stamp));
  return Get_Gold;
}

// Doubles only the returned amount; Get_Gold keeps the plain figure.
double Time_Lobby::Now_Get_Gold_Video() { return Now_Get_Gold() * 2; }

bool Time_Lobby::Can_Get_Gold() {
  const std::int64_t stamp = record().Saved_Time_Offline;
  if (stamp == 0 || now_ticks() == 0) return false;
  return seconds_since(stamp) >= Reward_Min_Time;
}

bool Time_Lobby::Check_On_Mine_Max() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db && Now_Get_Gold() >= db->Get_Mine_Max_Gold();
}

void Time_Lobby::Start_Mine_ExitGame() {
  const std::int64_t now = now_ticks();
  // Writing a 0 stamp would turn a running mine into one that was never started.
  if (now == 0) return;
  record().Saved_Time_Offline = now;
  record().Offline_Working = true;
  save();
}

void Time_Lobby::Start_Mine() {
  // Tested here as well because Start_Mine_ExitGame returns without a sign when there is no time,
  // and the sound and the working miner would then announce a start that did not happen.
  if (now_ticks() == 0) return;
  Start_Mine_ExitGame();
  redraw_row();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Upgrade(0);
  SetMiner(true);
}

bool Time_Lobby::collection_allowed() {
  DataBaseScript* db = DataBaseScript::instance.get();
  // The sign-in test comes first, so the wait message and the row lock appear only for a player
  // who passed it and is held back by the time gate.
  if (!db || !db->Check_Bool_Social_Pass(true)) return false;
  if (DataManager::Instance()->Check_Can_Get_Mine()) return true;
  if (EffectManager* hub = EffectManager::instance.get()) hub->SYS_MSG_NEED_WAIT();
  if (Btn_Frame_Mine* row = Frame_UI_Mine.get()) row->SETUI_LOCK();
  return false;
}

void Time_Lobby::Get_Reward_Mine() {
  if (collection_allowed()) Get_Offline_Reward_End(false);
}

void Time_Lobby::Get_Reward_Mine_Video() {
  if (!collection_allowed()) return;
  if (FullAD_Ingame* ads = FullAD_Ingame::instance.get()) ads->Show_Video_Ads_Admob(kRewardDouble, 0);
}

void Time_Lobby::Reward_2x_End() { Get_Offline_Reward_End(true); }

void Time_Lobby::Get_Offline_Reward_End(bool bool_2x_) {
  const std::int64_t now = now_ticks();
  GameData& g = record();
  if (now == 0 || g.Saved_Time_Offline == 0) return;
  double gold = 0;
  if (seconds_since(g.Saved_Time_Offline) >= Reward_Min_Time) {
    // The ceiling applies after doubling: 600,000 gathered gives 1,200,000 with the video and pays
    // 1,000,000. The amount is measured from the old stamp, so this has to run before the restamp
    // below.
    gold = std::min(bool_2x_ ? Now_Get_Gold_Video() : Now_Get_Gold(), kMostPaid);
    if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->Plus_Gold(gold);
  }
  // Reached whether or not gold was paid, so a collection before the wait is over starts the count
  // again from zero.
  g.Saved_Time_Offline = now;
  g.Delay_Stream_Mine = 0;
  save();
  redraw_row();
  // The cast to int fits because gold is at most kMostPaid.
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_GOLD_FULL(static_cast<int>(gold));
  SetMiner(false);
}

void Time_Lobby::SetMiner(bool bool_working) {
  if (eng::Animator* miner = Ani_Miner.get()) miner->set_bool("Mine", bool_working);
}

void Time_Lobby::redraw_row() {
  if (Btn_Frame_Mine* row = Frame_UI_Mine.get()) row->SetUI();
}

}  // namespace rvd
