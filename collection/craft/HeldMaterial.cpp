/*
 * Reads one material amount from the save record as an int that can be compared and printed.
 */
#include "collection/craft/HeldMaterial.hpp"

#include <cmath>
#include <cstddef>
#include <limits>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"

namespace rvd {

int held_material(int index) {
  const GameData& g = DataManager::Instance()->gameData;
  if (index < 0 || static_cast<std::size_t>(index) >= g.Material_Have.size()) return 0;
  const double v = g.Material_Have[static_cast<std::size_t>(index)];
  // Tested before the clamp, where fmax would turn NaN into the lowest int.
  if (!std::isfinite(v)) return 0;
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  // Clamped before the cast, since converting an out-of-range double is undefined; 7.9 becomes 7.
  return static_cast<int>(std::fmin(std::fmax(v, kLow), kHigh));
}

}  // namespace rvd
