#pragma once
// ProgressRun: one player's path through the shipped content, played headless on one profile kept in
// memory. Every battle is the real one (BattleRun, as `rividudo battle` plays it, with the automatic
// taming on); after each battle the player enters the lobby, whose entry levels the hero up, closes
// what pops up, and makes the choices a player makes between battles: the automatic team choice,
// the rarest owned item of every kind put on, stat points spent and gold spent on the hero's gold
// rows. Where the lobby has no screen for a choice yet, the game's own operation is called.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Engine;
}

namespace rvd {

class BattleRun;

namespace progress {

/// How one battle ended.
struct BattleEnd {
  bool cleared = false;
  /// Game seconds the battle took.
  double seconds = 0;
};

/// What the player has after a lobby visit.
struct PlayerState {
  int level = 0;
  int power = 0;
};

class ProgressRun {
 public:
  /// A new game on `seed` whose first partner is of element area `partner` (1 to 5).
  ProgressRun(std::uint64_t seed, int partner);
  ~ProgressRun();
  ProgressRun(const ProgressRun&) = delete;
  ProgressRun& operator=(const ProgressRun&) = delete;

  /// Whether `mode` has a stage `stage`.
  bool has_stage(int mode, int stage) const;
  /// Plays one battle of `mode` and `stage`, then visits the lobby.
  BattleEnd play(int mode, int stage);
  /// The hero's level and the team's power as the last lobby visit left them.
  PlayerState state() const;
  /// Game seconds played so far, battles and lobby visits.
  double game_seconds() const;

 private:
  /// Enters the lobby (its entry levels the hero up), closes the popups and makes the choices.
  void visit_lobby();
  void close_popups();
  void equip_rarest();
  void spend_stat_points();
  void spend_gold();

  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<BattleRun> run_;
};

}  // namespace progress
}  // namespace rvd
