#pragma once
// How many potions and eggs the trainer can carry: the total carrying weight divided by the weight of
// one unit of the kind, rounded down, and never below one; and whether a refill would add anything.
// The total weight comes from the ability totals; everything else is read from the save record.
#include <array>

#include "data/record/GameData.hpp"

namespace eng {
class DebugLog;
}

namespace rvd {

class CarryCapacity {
 public:
  /// Potion kinds the refill looks at (0..6).
  static constexpr int kPotionKinds = 7;

  /// `total_weight` is the trainer's carrying weight (ability 13 plus the strength weight; 30 for a
  /// new hero without items); `log` (may be null) hears of a kind outside the record's arrays.
  CarryCapacity(const GameData& record, int total_weight, eng::DebugLog* log = nullptr)
      : g_(record), total_weight_(total_weight), log_(log) {}

  /// Weight of one potion of a kind: 3, 10, 15, 30, 10, 20, 50 for kinds 0..6; 1 for any other kind.
  static int potion_weight(int kind);
  /// Weight of one egg of a kind: 10, 25, 25, 25, 25, 25 for kinds 0..5; 1 for any other kind.
  static int egg_weight(int kind);
  /// `total_weight` / `unit_weight`, truncated toward zero; below 2 it is 1 (one always fits).
  static int capacity(int total_weight, int unit_weight);

  /// How many potions of `kind` fit.
  int potion_capacity(int kind) const { return capacity(total_weight_, potion_weight(kind)); }
  /// How many eggs of `kind` fit.
  int egg_capacity(int kind) const { return capacity(total_weight_, egg_weight(kind)); }
  /// True when some potion kind 0..6 holds fewer than fit.
  bool potion_refill_adds() const;
  /// True when egg kind `kind` holds fewer than fit (false for a kind outside the record).
  bool egg_refill_adds(int kind) const;

 private:
  bool below_capacity(const std::vector<std::int32_t>& held, int kind, int cap, const char* what) const;

  const GameData& g_;
  int total_weight_;
  eng::DebugLog* log_;
};

}  // namespace rvd
