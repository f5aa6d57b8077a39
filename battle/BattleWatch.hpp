#pragma once
// BattleWatch: follows a running battle from outside, for the headless runner and the tests. After
// each frame it reports what changed as event lines (a new scene state, every unit brought onto the
// field with its numbers, the wave's deaths, every unit that left the field, the result and its
// saves), and it sums the battle up in one 64-bit number: the units' HP, places and conditions, the
// counters of the manager and the controller, the party's statistics, and the random stream's
// position. Two runs of the same stage from the same seed and record end in the same number.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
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
  /// The events of the frame just run, one line each ("frame 151 t=2.517 state 0", "... spawn ...").
  std::vector<std::string> after_frame(eng::Engine& e);
  /// The battle's state as one number (FNV-1a over its values in a fixed order).
  static std::uint64_t state_hash(eng::Engine& e);

 private:
  int state_ = -1;
  std::set<std::uint64_t> seen_;
  /// Units on the field with the words that name them.
  std::vector<std::pair<eng::Ref<BattleUnit>, std::string>> on_field_;
  int enemy_deaths_ = 0;
  int party_deaths_ = 0;
  ResultWatch result_;
};

}  // namespace rvd
