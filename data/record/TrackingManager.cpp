/*
 * Adds gameplay events to counters in the record owned by DataManager. Each event method fetches
 * the record and raises a lifetime total, and many also raise daily or fast quest entries through
 * two small helpers. The amount differs by counter: some grow by the reported number, others by
 * one per call.
 */
#include "data/record/TrackingManager.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "data/record/DataManager.hpp"

namespace rvd {

eng::Ref<TrackingManager> TrackingManager::instance;

namespace {

// Fetched on each call, so no reference to the record is held between events.
GameData& record() { return DataManager::Instance()->gameData; }

// Counters stop at the int limit instead of wrapping to a negative count.
void add(int32_t& counter, int n) {
  // The sum is made in 64 bits before clamping, so 2147483647 + 1 stays at 2147483647 instead of
  // overflowing.
  counter = static_cast<int32_t>(std::clamp<int64_t>(int64_t{counter} + n, INT32_MIN, INT32_MAX));
}

// An entry outside the vector is ignored, so a record with a shorter counter list loses that count
// but is not written out of bounds.
void add_at(std::vector<int32_t>& counters, int entry, int n) {
  if (entry >= 0 && static_cast<std::size_t>(entry) < counters.size())
    add(counters[static_cast<std::size_t>(entry)], n);
}

}  // namespace

void TrackingManager::on_start() { instance = this; }

void TrackingManager::TRK_TAMING(int numb_) {
  GameData& d = record();
  add(d.Infor_Tame, numb_);
  add_at(d.Quest_Daily_Value, kDailyTames, 1);
}

void TrackingManager::TRK_PlayTime(int numb_) { record().Infor_PlayTime += numb_; }

void TrackingManager::TRK_CLEAR_STAGE_Number() { add(record().Infor_ClearNumber, 1); }

void TrackingManager::TRK_KILL_ENEMY(int kill_enemy_) {
  GameData& d = record();
  add(d.Infor_KillMonster, kill_enemy_);
  add_at(d.Quest_Daily_Value, kDailyKills, kill_enemy_);
  add_at(d.Fast_Quest_Now_Value, kFastKills, kill_enemy_);
}

// Shares the lifetime total with TRK_KILL_ENEMY, so reporting one boss through both methods would
// count it twice there.
void TrackingManager::TRK_KILL_ENEMY_BOSS(int kill_enemy_) {
  GameData& d = record();
  add(d.Infor_KillMonster, kill_enemy_);
  add_at(d.Fast_Quest_Now_Value, kFastBossKills, kill_enemy_);
}

void TrackingManager::TRK_UPGRADE() {
  GameData& d = record();
  add(d.Infor_Upgrade_Eq, 1);
  add_at(d.Quest_Daily_Value, kDailyUpgrades, 1);
}

void TrackingManager::TRK_BREAK(int numb_) { add(record().Infor_Break, numb_); }

// A draw of 10 items adds 1 to the daily counter but 10 to the fast counter and to the lifetime
// total.
void TrackingManager::TRK_DRAW_EQUIPMENT(int numb_) {
  GameData& d = record();
  add_at(d.Quest_Daily_Value, kDailyDraws, 1);
  add_at(d.Fast_Quest_Now_Value, kFastItemsDrawn, numb_);
  add(d.Infor_Draw, numb_);
}

void TrackingManager::TRK_MERGE_SKIN(int numb_) {
  GameData& d = record();
  add(d.Infor_Merge, numb_);
  add_at(d.Quest_Daily_Value, kDailyMerges, numb_);
}

void TrackingManager::TRK_CRAFT_EQ(int numb_) {
  GameData& d = record();
  add(d.Infor_Craft, numb_);
  add_at(d.Quest_Daily_Value, kDailyCrafts, numb_);
}

void TrackingManager::TRK_ADS_VIEW() {
  GameData& d = record();
  add(d.Infor_ViewVideo, 1);
  add_at(d.Quest_Daily_Value, kDailyVideos, 1);
  add_at(d.Fast_Quest_Now_Value, kFastVideos, 1);
}

void TrackingManager::TRK_INAPP_BUY() { add(record().INAPP_BUY, 1); }

}  // namespace rvd
