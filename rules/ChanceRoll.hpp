#pragma once
// Rolls and picks shared by the draw, drop and taming rules. A roll is one uniform real number in
// the closed range 0..100 from the engine's random stream; a rule with bands walks them from the
// rarest result down, each band half-open, so a roll that lands on a boundary belongs to the more
// common side and only a roll of exactly 100 can miss every band that ends at 100.
#include <span>

namespace rvd {

/// Upper end of a roll, in percent.
inline constexpr float kRollMax = 100.0f;

/// One roll: a uniform real number from 0 to 100, both ends possible.
float roll_percent();

/// One band of a banded roll: rolls r with `from` <= r < `to` give `result`.
struct ChanceBand {
  float from;  ///< lower end, included (percent)
  float to;    ///< upper end, excluded (percent)
  int result;  ///< what a roll inside gives
};

/// The result of the first band holding `r`, bands listed from the rarest result down;
/// `otherwise` when none holds it.
int pick_band(float r, std::span<const ChanceBand> bands, int otherwise);

/// A uniformly chosen position 0 .. size - 1 of a list of `size` entries; 0 for an empty list.
int pick_position(int size);

}  // namespace rvd
