#pragma once
// BattleRun: one battle played headless, as `rividudo battle` and the battle benchmark play it. It
// brings up the carried managers (the record loads, or a new game is made), opens "Gameplay_Qel" for
// a mode and stage and steps frames, closing the battle tutorial as a player would (next page, then
// the closing button). Each frame gives the battle's event lines (BattleWatch, what the units do among
// them); the battle is over when it has reached its result (game over or cleared), and the result's
// work 2 s after a clear. A run of a repeat series ("REPEAT_NUM" above 0) loads the next one 5 s after
// its clear; the runner follows the series through its loading scene (a line "scene <name>" for each
// load) and is over at the result of its last run.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleWatch.hpp"
#include "engine/core/Ref.hpp"
#include "scenes/Managers.hpp"

namespace eng {
class Engine;
struct Config;
}  // namespace eng

namespace rvd {

class UI_Tuto_Popup_inBattle;

class BattleRun {
 public:
  /// Frame time of the runner, in real seconds.
  static constexpr float kFrame = 1.0f / 60.0f;
  /// The battle scene.
  static constexpr const char* kBattleScene = "Gameplay_Qel";

  /// An engine on a store in memory (a new game), the shipped tables and `seed`.
  static eng::Config memory_config(std::uint64_t seed);

  /// Defines every scene of the game on `e`, brings up the carried managers and runs one frame.
  explicit BattleRun(eng::Engine& e);

  /// The stage vector of the first wave of `mode` and `stage` exists; otherwise false with the
  /// reason in `why`.
  bool has_stage(int mode, int stage, std::string& why) const;
  /// Makes the first partner of a new game as its first-partner scene does when the player picks
  /// element area `area` (1 to 5) and goes on: the scene is opened, the area and the go button are
  /// tapped, and the record is saved.
  void choose_first_partner(int area);
  /// Writes "MODE" and "STAGE_NUMB" and opens the battle scene.
  void open(int mode, int stage);
  /// One frame of `kFrame`; returns its event lines. An open battle tutorial is tapped on.
  std::vector<std::string> step();
  /// The battle has reached its result (the frame of the result's one-time work has run).
  bool ended() const;
  /// The result's work is over: computed and saved, and after a clear refilled and saved again; a
  /// clear in a repeat series is over only with the series.
  bool finished() const;
  /// The debug log's line of the exception that ended the start of the battle's manager or
  /// controller ("GameScript_Adv_Battle on_start: refRividudo has no row 100000"), or empty. A
  /// battle whose start failed never reaches its result.
  const std::string& start_failure() const { return start_failure_; }
  /// "hash " and the battle's state hash as 16 hexadecimal digits.
  std::string hash_line() const;

  eng::Engine& engine() { return e_; }

 private:
  void close_tutorial();
  void note_start_failure();

  eng::Engine& e_;
  Managers managers_;
  BattleWatch watch_;
  bool tutorial_closed_ = false;
  /// The battle tutorial's popup, once found.
  eng::Ref<UI_Tuto_Popup_inBattle> tutorial_popup_;
  std::uint64_t seen_loads_ = 0;
  /// Debug-log lines written up to the last look for a failed start.
  std::uint64_t seen_log_ = 0;
  std::string start_failure_;
};

}  // namespace rvd
