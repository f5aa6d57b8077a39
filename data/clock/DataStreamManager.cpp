#include "data/clock/DataStreamManager.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/GameScript_Adv_MMS.hpp"
#include "data/record/DataManager.hpp"
#include "data/clock/DateTime.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/DataBaseScript.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {

eng::Ref<DataStreamManager> DataStreamManager::instance;

namespace {

// Scenes in which an expired slot saves and a ticket timer grants its ticket. None of the game's
// scenes bears these names, so there an expired slot is only cleared and a ticket timer restarts.
constexpr std::string_view kSceneVuz = "Gameplay_VUZ";
constexpr std::string_view kSceneLobby4 = "4_Lobby";
constexpr std::string_view kSceneSelect7 = "7_Select";

// The magic shop's goods of a record that never had any.
constexpr std::array<int32_t, 6> kFirstMagicShop{1, 2, 3, 4, 5, 11};
constexpr int kSwordSoulPack = 7;  // shop pack that comes with sword soul 17
constexpr int kPackSwordSoul = 17;

int saturate_int(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

GameData& record() { return DataManager::Instance()->gameData; }

}  // namespace

void DataStreamManager::on_created() {
  instance = this;
  if (State_Manager* state = State_Manager::instance.get()) state->ON_DataStreamManager = true;
}

void DataStreamManager::on_start() {
  Added_Playtime = 0;
  SetTimeData_Research_data();
  GetData_First();
  // The stamp of the last session, taken now: a save or a pause in the next 0.5 s stamps anew, and
  // the time away must still be measured from the old one.
  start_stamp_ = settings::TIME_SAVE.get();
  Check_Data_Season_Version();
  catch_up_ = start_routine(wait_catch_up(), "wait_catch_up");
}

eng::Routine DataStreamManager::wait_catch_up() {
  co_await eng::seconds(kCatchUpDelay);
  caught_up_since_start_ = true;
  catch_up_from(start_stamp_);
}

void DataStreamManager::on_frame() { StreamTime(); }

void DataStreamManager::on_app_pause(bool paused) {
  if (!paused) {
    GetTimeDiff();
    return;
  }
  // Paused before the delayed catch-up ran: the resume counts from the pause stamp, so the delayed
  // catch-up would count the time in the background again. Catch up the last session now, once.
  if (started() && !caught_up_since_start_) {
    catch_up_.stop();
    caught_up_since_start_ = true;
    catch_up_from(start_stamp_);
  }
  // A paused game is often ended by the system without another call: the remainders go into the
  // record and are saved with the stamp, so the catch-up at the next start counts from them.
  Save_Time_Data_no_Save();
  Save_Time_BR_Added();
  DataManager::Instance()->SaveData();
  State_Manager* state = State_Manager::instance.get();
  if (state && state->State_Scene_This == State_Manager::STATE_SCENE::GAME_BATTLE) {
    if (GameScript_Adv_MMS* battle = GameScript_Adv_MMS::instance.get()) battle->topause_game();
  }
}

void DataStreamManager::SetTimeData_Research_data() {
  max_ticket_ins.fill(1);
  if (DataBaseScript* rules = DataBaseScript::instance.get()) {
    for (int i = 0; i <= 3; ++i) max_ticket_ins[static_cast<std::size_t>(i)] = rules->Max_Dungeon_Ticket(i);
  }
}

void DataStreamManager::GetData_First() {
  const GameData& d = record();
  const std::size_t slots = std::min<std::size_t>(kSlotCount, d.LastTime_Buff.size());
  for (std::size_t i = 0; i < slots; ++i) {
    TimeBuff[i] = d.LastTime_Buff[i];
    if (TimeBuff[i] > 0) BuffBool[i] = true;
  }
  const std::size_t timers = std::min({d.Now_Ticket.size(), d.Ticket_Time.size(), Time_Ticket_T.size()});
  for (std::size_t k = 0; k < timers; ++k) Time_Ticket_T[k] = d.Ticket_Time[k];
}

void DataStreamManager::Check_Data_Season_Version() {
  GameData& d = record();
  if (d.Magic_Shop_Index.size() >= kFirstMagicShop.size() && d.Magic_Shop_Index[0] == 0) {
    std::copy(kFirstMagicShop.begin(), kFirstMagicShop.end(), d.Magic_Shop_Index.begin());
    DataManager::Instance()->SaveData();
  }
  if (d.INAPP.size() > kSwordSoulPack && d.INAPP[kSwordSoulPack] > 0 &&
      d.Eq_17_Swordsoul_Bool.size() > kPackSwordSoul && !d.Eq_17_Swordsoul_Bool[kPackSwordSoul]) {
    d.Eq_17_Swordsoul_Bool[kPackSwordSoul] = true;
    DataManager::Instance()->SaveData();
  }
}

void DataStreamManager::Save_Time_Data_no_Save() {
  GameData& d = record();
  const std::size_t slots = std::min<std::size_t>(kSlotCount, d.LastTime_Buff.size());
  for (std::size_t i = 0; i < slots; ++i) d.LastTime_Buff[i] = TimeBuff[i];
  const std::size_t timers = std::min({d.Now_Ticket.size(), d.Ticket_Time.size(), Time_Ticket_T.size()});
  for (std::size_t k = 0; k < timers; ++k) d.Ticket_Time[k] = Time_Ticket_T[k];
}

void DataStreamManager::Save_Time_Data() {
  Save_Time_Data_no_Save();
  DataManager::Instance()->SaveData();
}

void DataStreamManager::Save_Time_BR_Added() {
  const auto& clock = engine().clock();
  settings::TIME_SAVE.set(DateTime::from_utc(clock.now_utc(), clock.utc_offset_minutes()).to_text());
}

void DataStreamManager::GetTimeDiff() { catch_up_from(settings::TIME_SAVE.get()); }

void DataStreamManager::catch_up_from(const std::string& saved) {
  if (saved.empty()) return;
  const auto then = DateTime::parse(saved);
  if (!then) {
    engine().log().error("DataStreamManager GetTimeDiff: unreadable TIME_SAVE \"" + saved +
                         "\"; nothing caught up");
    return;
  }
  const auto& clock = engine().clock();
  const DateTime now = DateTime::from_utc(clock.now_utc(), clock.utc_offset_minutes());
  Time_Diffence = now.ticks() - then->ticks();
  // Whole seconds, the fraction dropped toward zero; decades away still fit, beyond that it saturates.
  AddedRaidTime(saturate_int(Time_Diffence / DateTime::kTicksPerSecond));
}

void DataStreamManager::AddedRaidTime(int AddedTime_) {
  Plus_Ticket_Time_Added(AddedTime_);
  for (int i = 0; i < kSlotCount; ++i) {
    if (BuffBool[static_cast<std::size_t>(i)])
      TimeBuff[static_cast<std::size_t>(i)] -= static_cast<float>(AddedTime_);
  }
}

void DataStreamManager::Plus_Ticket_Time_Added(int Added_Time) {
  if (Added_Time <= 0) return;
  DataBaseScript* rules = DataBaseScript::instance.get();
  if (!rules) return;
  const int timers = std::min<int>(kTicketSlots, static_cast<int>(Time_Ticket_T.size()));
  for (int k = 0; k < timers; ++k) {
    float& timer = Time_Ticket_T[static_cast<std::size_t>(k)];
    // 64-bit throughout: the timer comes from the record and the time away may be near the int limit.
    const int64_t t = static_cast<int64_t>(rules->Max_Ticket_Time(k));
    if (t <= 0) {
      timer = 0;
      continue;
    }
    const int64_t max = rules->Max_Dungeon_Ticket(k);
    int64_t now = rules->Now_Dungeon_Ticket(k);
    if (now >= max) {
      timer = static_cast<float>(t);
      continue;
    }
    const int64_t whole_timer =
        std::isfinite(timer) ? static_cast<int64_t>(std::clamp(timer, -1e15f, 1e15f)) : 0;
    const int64_t left = whole_timer - Added_Time;
    const int64_t due = left > 0 ? 0 : std::llabs(left) / t + 1;
    const int64_t plus = std::min(due, max - now);
    int64_t next = left;
    if (plus >= 1) {
      Plus_Ticket(k, saturate_int(plus));
      now += plus;
      next = left + t * plus;
    }
    next = std::clamp<int64_t>(next, 0, t);
    if (now >= max) next = t;
    timer = static_cast<float>(next);
  }
}

bool DataStreamManager::in_ticket_scene(std::string_view scene) {
  return scene == kSceneVuz || scene == kSceneLobby4 || scene == kSceneSelect7;
}

void DataStreamManager::Plus_Ticket(int mode_, int plus_numb_) {
  if (!in_ticket_scene(engine().scenes().active_name())) return;
  GameData& d = record();
  if (mode_ < 0 || static_cast<std::size_t>(mode_) >= d.Now_Ticket.size()) return;
  int32_t& held = d.Now_Ticket[static_cast<std::size_t>(mode_)];
  held = saturate_int(int64_t{held} + plus_numb_);
  Save_Time_Data();
}

void DataStreamManager::StreamTime() {
  const float dt = engine().time().delta();
  Added_Playtime += dt;
  const std::string_view scene = engine().scenes().active_name();

  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (!BuffBool[i]) continue;
    if (TimeBuff[i] > 0) {
      TimeBuff[i] -= dt;
      continue;
    }
    TimeBuff[i] = 0;
    BuffBool[i] = false;
    if (scene == kSceneVuz) {
      Save_Time_Data();
    } else if (scene == kSceneLobby4) {
      Save_Time_Data_no_Save();
    }
  }

  const GameData& d = record();
  DataBaseScript* rules = DataBaseScript::instance.get();
  const std::size_t timers =
      std::min({static_cast<std::size_t>(kTicketSlots), Time_Ticket_T.size(), d.Now_Ticket.size()});
  for (std::size_t k = 0; k < timers; ++k) {
    if (d.Now_Ticket[k] >= max_ticket_ins[k]) continue;
    if (Time_Ticket_T[k] > 0) {
      Time_Ticket_T[k] -= dt;
      continue;
    }
    if (!rules) continue;
    const float interval = rules->Max_Ticket_Time(static_cast<int>(k));
    Time_Ticket_T[k] = interval;
    if (!in_ticket_scene(scene)) continue;
    GameData& w = record();
    w.Now_Ticket[k] = saturate_int(int64_t{w.Now_Ticket[k]} + 1);
    Time_Ticket_T[k] = interval;
    Save_Time_Data();
  }
}

}  // namespace rvd
