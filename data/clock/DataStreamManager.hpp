#pragma once
// The game's cool-downs: twenty countdown slots that the shop and the lobby start when the player
// takes a free or video-paid offer or empties a lobby pot, and the dungeon ticket timers.
//
// The slots run in scaled game time while the game runs and keep counting while it is closed or in
// the background: their remainders travel in the save record, and the wall-clock time spent away
// (since the "TIME_SAVE" stamp of the last save or pause, on the device's clock) is subtracted in one
// step 0.5 s after the start and at every resume. No frames run while the application is paused, so
// the catch-up is the only thing that counts time away. A pause saves the remainders with the record
// and the stamp, since a paused game may be ended by the system without any further call.
//
// The component lives on the manager object that is carried across scene changes, so it runs in
// every scene; the shop, the lobby and the check-in reach it through `instance`.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class DataStreamManager : public eng::Component {
 public:
  /// Number of countdown slots.
  static constexpr int kSlotCount = 20;
  /// Number of ticket timers that count down (ticket slots 0..9).
  static constexpr int kTicketSlots = 10;
  /// Entries of `Time_Ticket_T` a newly constructed component holds; the scene gives it the record's 50.
  static constexpr int kDefaultTicketTimers = 10;
  /// Game seconds between the start and the catch-up of the time spent away.
  static constexpr float kCatchUpDelay = 0.5f;

  /// The countdown component of the running game; set when it is created.
  static eng::Ref<DataStreamManager> instance;

  /// Seconds of game time since the component started; nothing reads it.
  float Added_Playtime = 0;
  /// Remaining seconds of each countdown slot (may dip below 0 for one frame before it is cleared).
  std::array<float, kSlotCount> TimeBuff{};
  /// True while the slot runs.
  std::array<bool, kSlotCount> BuffBool{};
  /// Ticket timers in seconds, one per entry of the record's `Now_Ticket`; only the first ten count down.
  std::vector<float> Time_Ticket_T = std::vector<float>(kDefaultTicketTimers);
  /// Nothing uses it.
  std::array<bool, kTicketSlots> Ticket_T_Bool{};

  /// Ticket caps: 1 for every ticket slot, then slots 0..3 take the daily allowance of modes 0..3.
  void SetTimeData_Research_data();
  /// Takes the slot remainders and ticket timers from the record; a slot above 0 starts running.
  void GetData_First();
  /// Record repairs: an empty magic shop gets its first goods; shop pack 7 brings sword soul 17.
  void Check_Data_Season_Version();
  /// Copies the slot remainders and ticket timers into the record; no save.
  void Save_Time_Data_no_Save();
  /// The same copy, then a save.
  void Save_Time_Data();
  /// Preference "TIME_SAVE" = the device's local date and time as text.
  void Save_Time_BR_Added();
  /// Subtracts the whole seconds since the "TIME_SAVE" stamp (nothing when it is empty or unreadable).
  void GetTimeDiff();
  /// Catches the ticket timers up by `AddedTime_` seconds, then takes them off every running slot.
  void AddedRaidTime(int AddedTime_);
  /// Ticket catch-up: timers run down by `Added_Time` seconds, granting what fell due; nothing for 0 or less.
  void Plus_Ticket_Time_Added(int Added_Time);
  /// Grants `plus_numb_` tickets of ticket slot `mode_` (only in the scenes that grant tickets).
  void Plus_Ticket(int mode_, int plus_numb_);
  /// The per-frame countdown of the slots and the ticket timers.
  void StreamTime();

  void on_created() override;
  void on_start() override;
  void on_frame() override;
  /// Paused: the slots and ticket timers go into the record, which is saved with the "TIME_SAVE"
  /// stamp; in a battle the battle pauses too. Resumed: the time away is caught up.
  void on_app_pause(bool paused) override;

 private:
  eng::Routine wait_catch_up();
  /// Subtracts the whole seconds since the stamp `saved` (nothing when it is empty or unreadable).
  void catch_up_from(const std::string& saved);
  /// True when the active scene is one of those that grant tickets.
  static bool in_ticket_scene(std::string_view scene);

  /// The last measured time away, in ticks of 100 ns.
  int64_t Time_Diffence = 0;
  std::array<int32_t, kTicketSlots> max_ticket_ins{};
  /// The time away since the last session has been subtracted (or was found nothing to subtract).
  bool caught_up_since_start_ = false;
  eng::RoutineHandle catch_up_;
  /// "TIME_SAVE" as it was when the component started: the end of the last session.
  std::string start_stamp_;
};

}  // namespace rvd
