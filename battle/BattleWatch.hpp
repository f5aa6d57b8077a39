#pragma once
// BattleWatch: follows a running battle from outside, for the headless runner and the tests. After
// each frame it reports what changed as event lines (a new scene state, every unit brought onto the
// field with its numbers, the wave's deaths, every unit that left the field, the result and its
// saves; when it follows the units also every condition switched on or off, every damage-over-time
// tick, heal and skill cast), and it sums the battle up in one 64-bit number: the units' HP, places and conditions, the
// counters of the manager and the controller, the party's statistics, and the random stream's
// position. Two runs of the same stage from the same seed and record end in the same number.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/results/ResultWatch.hpp"
#include "engine/core/Ref.hpp"

namespace eng {
class Engine;
}

namespace rvd {

class BattleUnit;

class BattleWatch {
 public:
  /// From now on also reports what the units of `e` do (UnitEvents).
  void follow_units(eng::Engine& e);
  /// The events of the frame just run, one line each ("frame 151 t=2.517 state 0", "... spawn ...").
  std::vector<std::string> after_frame(eng::Engine& e);
  /// The battle's state as one number (FNV-1a over its values in a fixed order).
  static std::uint64_t state_hash(eng::Engine& e);

 private:
  /// A unit on the field: the unit, its creation number and the words that name it.
  struct Named {
    eng::Ref<BattleUnit> unit;
    std::uint64_t id = 0;
    std::string words;
  };
  /// The words naming the unit of creation number `id` (on the field or gone this frame).
  std::string name_of(std::uint64_t id) const;
  /// The lines of the units' events since the last frame.
  void unit_lines(eng::Engine& e, std::vector<std::string>& out);

  int state_ = -1;
  std::set<std::uint64_t> seen_;
  std::vector<Named> on_field_;
  /// Units that left the field in the frame just run: their last events still name them.
  std::vector<Named> gone_;
  bool follow_units_ = false;
  int enemy_deaths_ = 0;
  int party_deaths_ = 0;
  ResultWatch result_;
};

}  // namespace rvd
