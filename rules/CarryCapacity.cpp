/*
 * Turns the carrying weight into a count per potion or egg kind and compares it with what the
 * record holds. Both refill tests go through below_capacity, so they treat a kind outside the
 * record alike.
 */
#include "rules/CarryCapacity.hpp"

#include <cstddef>
#include <string>

#include "engine/io/DebugLog.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {
namespace {

constexpr std::array<int, CarryCapacity::kPotionKinds> kPotionWeights = {3, 10, 15, 30, 10, 20, 50};
constexpr std::array<int, 6> kEggWeights = {10, 25, 25, 25, 25, 25};
/// What a kind without a weight of its own weighs.
constexpr int kOtherWeight = 1;

}  // namespace

// A kind the record keeps no entry for can take nothing, so it reads as full.
bool CarryCapacity::below_capacity(const std::vector<std::int32_t>& held, int kind, int cap,
                                   const char* what) const {
  if (kind < 0 || static_cast<std::size_t>(kind) >= held.size()) {
    if (log_) log_->warning(std::string(what) + "[" + std::to_string(kind) + "] is outside the save record");
    return false;
  }
  return held[static_cast<std::size_t>(kind)] < cap;
}

int CarryCapacity::potion_weight(int kind) { return table_entry(kPotionWeights, 0, kind, kOtherWeight); }

int CarryCapacity::egg_weight(int kind) { return table_entry(kEggWeights, 0, kind, kOtherWeight); }

int CarryCapacity::capacity(int total_weight, int unit_weight) {
  // Keeps a zero or negative weight out of the division.
  if (unit_weight < 1) unit_weight = kOtherWeight;
  const int n = total_weight / unit_weight;
  // A total of 30 fits ten potions of weight 3; for weight 50 the division gives 0, which is
  // raised to 1.
  return n < 2 ? 1 : n;
}

bool CarryCapacity::potion_refill_adds() const {
  for (int i = 0; i < kPotionKinds; ++i) {
    // The first kind with room settles the answer, and the kinds after it are not looked at.
    if (below_capacity(g_.Potion_Have, i, potion_capacity(i), "Potion_Have")) return true;
  }
  return false;
}

bool CarryCapacity::egg_refill_adds(int kind) const {
  return below_capacity(g_.Egg_Have, kind, egg_capacity(kind), "Egg_Have");
}

}  // namespace rvd
