/*
 * Draws rolls and list positions from the engine's random stream and maps a roll to its band.
 */
#include "rules/ChanceRoll.hpp"

#include "engine/core/Current.hpp"
#include "engine/io/Random.hpp"

namespace rvd {

float roll_percent() { return eng::random().range(0.0f, kRollMax); }

int pick_band(float r, std::span<const ChanceBand> bands, int otherwise) {
  for (const ChanceBand& b : bands) {
    if (b.from <= r && r < b.to) return b.result;
  }
  return otherwise;
}

// An empty list draws nothing, so the random stream does not advance.
int pick_position(int size) { return size > 0 ? eng::random().range(0, size) : 0; }

}  // namespace rvd
