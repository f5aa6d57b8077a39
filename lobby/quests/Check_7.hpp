#pragma once
// Check_7: the seven-day check-in. It pays one day a calendar date along a cycle of seven days
// (the shop counter pays each day) and each claim is the game's daily reset. Whether a claim is
// offered is decided once, when the panel starts: the network clock's date must have moved past
// the date of the last claim, whose stamp is the time read at that start (not the moment of the
// claim). Its countdown text is worked out then too and does not tick. No usable time (a year
// before 2000) shows the no-time look and stamps nothing.
//
// The component stands outside its panel so that it starts with the lobby: the badges read whether
// a claim is offered even while the panel is shut.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class Check_7 : public eng::Component {
 public:
  /// The lobby's check-in; set when it is created.
  static eng::Ref<Check_7> instance;

  static constexpr int kDays = 7;
  /// Seconds every countdown takes after the coupon that resets them.
  static constexpr float kResetSeconds = 20;

  // ---- state -------------------------------------------------------------------------------------
  bool Connected_Internet = false;  ///< a usable time was read at the start
  bool firstConnect = false;        ///< the start's reading has been made
  std::string Time_Left;            ///< the countdown text under the button
  std::string Saved_Time;           ///< the last claim's time as text (kept, not shown)
  std::int64_t Nowed_Time_Long = 0;     ///< ticks read at the start
  std::int64_t GetString_Time_Long = 0; ///< ticks of the last claim; 0 = never claimed
  std::array<bool, kDays> GetReward_7{};  ///< day i taken in this cycle
  int Day_7 = 0;                    ///< next day to claim, 0..6
  bool Ready_Get_Reward = false;    ///< the claim button is offered

  // ---- editor values -----------------------------------------------------------------------------
  /// Each day's taken mark.
  std::array<eng::Obj, kDays> UI_REWARD_END;
  /// The claim button, the waiting look and the no-time look.
  eng::Obj BTN_GET;
  eng::Obj BTN_LOCK;
  eng::Obj BTN_NOTCONNECT;
  eng::Ref<eng::ui::Label> Label_LastTime;

  /// The day marks, the next day and the last claim's stamp from the save record.
  void LoadData();
  /// The same three back into the save record (not stored).
  void SaveData();
  /// Reads the time and decides whether a claim is offered; once per component.
  void FirstConnect();
  void SetUI_CheckIn();
  /// The claim button: signed in, and at least 90 s of play since the last day's reward.
  void GetReward();
  /// A coupon's claim of the next day, without those checks.
  void GetReward_Coupon();
  /// A coupon's reset of every countdown and ticket timer to 20 s.
  void GetReward_Reset();

  void on_created() override;
  void on_start() override;

 private:
  /// The claim of the next day, shared by the button and the coupon.
  void claim();
  /// The stamp of a claim: the time read at the start; the old stamp when none was usable, since 0
  /// would mean "never claimed" and start the cycle again.
  void stamp();
};

}  // namespace rvd
