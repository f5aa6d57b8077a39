#pragma once
// Time_Lobby: the lobby's idle gold mine. Once started it gathers one gold a second of network time
// since its stamp (`Saved_Time_Offline`), up to the mine's cap, also while the game is closed; the
// amount is always worked out from the stamp, nothing accumulates in memory. A collection pays once
// `Reward_Min_Time` seconds have passed, plainly or doubled through the rewarded video, and restamps
// the mine. The clock is read without waiting for the network, so the row may ask every frame.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/Animator.hpp"

namespace rvd {

class Btn_Frame_Mine;

class Time_Lobby : public eng::Component {
 public:
  /// The lobby's mine; set when it is created.
  static eng::Ref<Time_Lobby> instance;
  /// The rewarded offer that doubles a collection.
  static constexpr int kRewardDouble = 19;
  /// The most one collection pays.
  static constexpr double kMostPaid = 1'000'000;

  /// Seconds a collection waits for; the mine's minimum from creation on.
  int Reward_Min_Time = 60;
  /// The mine row; may be empty.
  eng::Ref<Btn_Frame_Mine> Frame_UI_Mine;
  /// The miner figure; its bool "Mine" is on while it works.
  eng::Ref<eng::Animator> Ani_Miner;

  /// Gold gathered now: 0 without a usable time or before the first start.
  double Now_Get_Gold();
  double Now_Get_Gold_Video();
  /// A collection would pay now.
  bool Can_Get_Gold();
  /// The gathered gold has reached the mine's cap.
  bool Check_On_Mine_Max();

  /// The start button: stamps the mine (dropping what it gathered), saves, redraws, miner on.
  void Start_Mine();
  /// The stamp and the save alone.
  void Start_Mine_ExitGame();
  /// The collect buttons: the sign-in and 120-second gates, then the plain or the video payout.
  void Get_Reward_Mine();
  void Get_Reward_Mine_Video();
  /// The finished video of the doubling offer.
  void Reward_2x_End();
  /// Pays what was gathered (when the wait is over; doubled for the video), restamps and saves.
  void Get_Offline_Reward_End(bool bool_2x_);
  void SetMiner(bool bool_working);

  void on_created() override;
  void on_start() override;

 private:
  /// Whether the sign-in and the 120-second gate let a collection through.
  bool collection_allowed();
  /// Redraws the row, when there is one.
  void redraw_row();

  double Get_Gold = 0;
};

}  // namespace rvd
