#pragma once
// Counts what the player does into the save record: the lifetime statistics, today's daily-quest
// progress and the current fast quest's progress, which the quest screens compare with their goals.
// Nothing here saves; the callers save afterwards.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class TrackingManager : public eng::Component {
 public:
  /// Daily-quest counters (entries of `Quest_Daily_Value`).
  enum DailyCounter : int {
    kDailyKills = 1,
    kDailyUpgrades = 2,
    kDailyDraws = 3,
    kDailyMerges = 4,
    kDailyCrafts = 5,
    kDailyTames = 6,
    kDailyVideos = 7,
  };
  /// Fast-quest counters (entries of `Fast_Quest_Now_Value`).
  enum FastCounter : int {
    kFastKills = 1,
    kFastBossKills = 2,
    kFastItemsDrawn = 3,
    kFastVideos = 4,
  };

  /// The counters of the running game; set when the component starts.
  static eng::Ref<TrackingManager> instance;

  /// Monsters tamed: `Infor_Tame` + numb_; the daily tame counter + 1 (one per call).
  void TRK_TAMING(int numb_);
  /// Seconds played in a battle: `Infor_PlayTime` + numb_.
  void TRK_PlayTime(int numb_);
  /// A stage cleared: `Infor_ClearNumber` + 1.
  void TRK_CLEAR_STAGE_Number();
  /// Enemies defeated: `Infor_KillMonster`, the daily and the fast kill counters + n.
  void TRK_KILL_ENEMY(int kill_enemy_);
  /// Bosses defeated: `Infor_KillMonster` and the fast boss counter + n; no daily counter.
  void TRK_KILL_ENEMY_BOSS(int kill_enemy_);
  /// An equipment upgrade: `Infor_Upgrade_Eq` + 1; the daily upgrade counter + 1.
  void TRK_UPGRADE();
  /// Items broken: `Infor_Break` + numb_.
  void TRK_BREAK(int numb_);
  /// A draw of numb_ items: the daily draw counter + 1; the fast items-drawn counter and `Infor_Draw` +
  /// numb_.
  void TRK_DRAW_EQUIPMENT(int numb_);
  /// Skins merged: `Infor_Merge` and the daily merge counter + numb_.
  void TRK_MERGE_SKIN(int numb_);
  /// Equipment crafted: `Infor_Craft` and the daily craft counter + numb_.
  void TRK_CRAFT_EQ(int numb_);
  /// A rewarded video watched: `Infor_ViewVideo`, the daily and the fast video counters + 1.
  void TRK_ADS_VIEW();
  /// A shop pack granted: `INAPP_BUY` + 1.
  void TRK_INAPP_BUY();

  void on_start() override;
};

}  // namespace rvd
