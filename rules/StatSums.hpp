#pragma once
// StatSums: the sums under every stat total, taken once for a computation that reads them many
// times. A monster's final attack, HP, defence and attack speed each ask for their own totals, and
// each total walks every collection entry, every equipped and owned item, the charms, the sword
// souls and the proficiency arrays again; a power check does that for four monsters, a team choice
// for every owned one. While a StatSums lives the rules service keeps those sums in it: each is
// taken from the save record and the tables the first time it is asked for and read from here after.
//
// A StatSums is made on the stack by the computation that needs it and ends with it, so no two
// computations share one and a change to the record between two of them is always seen. Nothing
// may change the record or the tables while one lives (the computations that make one only read).
// Sums the rules service answers without one are computed exactly as with one.

#include <array>
#include <cstdint>
#include <optional>

#include "rules/AbilityIndex.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

class StatSums {
 public:
  /// Elements 0..5 that the element-bound sums keep (0: an item or monster without an element).
  static constexpr int kElements = ability::kElementCount + 1;
  /// A value by ability index 1..42 (entry 0, no ability, unused).
  using ByAbility = std::array<int, ability::kArraySize>;
  /// A value by element 0..5.
  using ByElement = std::array<int, kElements>;
  /// A value by ability index 1..42 and element 0..5.
  using ByAbilityElement = std::array<ByElement, ability::kArraySize>;

  /// Serves `db` until it ends; when another StatSums serves `db` already, that one goes on
  /// serving and this one keeps nothing.
  explicit StatSums(const DataBaseScript& db);
  ~StatSums();
  StatSums(const StatSums&) = delete;
  StatSums& operator=(const StatSums&) = delete;

  /// Whether ability index `ab_index` is one the sums by ability keep: 1..42 (0 names no ability).
  static constexpr bool keeps_ability(int ab_index) { return ab_index >= 1 && ab_index <= ability::Last; }
  /// Whether `element` is one the sums by element keep.
  static constexpr bool keeps_element(int element) { return element >= 0 && element < kElements; }

  /// The bonus array of all collections.
  std::optional<DataBaseScript::CollectionBonus> collections;
  /// S(k) (Get_Ability_Sp_all_ab_by_ab_index) of every ability index, taken in one walk over the
  /// equipped items, charms and sword souls.
  std::optional<ByAbility> item_sums;
  /// E(k, e) (Get_Equipment_all_Elemenntal_Ability) of every ability index and element, taken in
  /// one walk over the items.
  std::optional<ByAbilityElement> element_abilities;
  /// The grades of the owned monsters of each element (Get_Plus_Damup_Monster_Owned), summed in one
  /// walk over the monsters.
  std::optional<ByElement> owned_grades;
  /// The team-wide totals T1, T2, T3, T5 and T6 (attack, defence and HP; T2 holds the proficiency
  /// attack percent), by ability index.
  std::array<std::optional<int>, ability::kArraySize> totals;
  /// The team-wide attack-speed total T17.
  std::optional<float> attack_speed_total;

 private:
  const DataBaseScript& db_;
  bool serving_ = false;
};

/// `*slot`, taken from `compute` the first time; `compute()` every time without a slot (when no
/// StatSums serves, or the sum is not one it keeps).
template <class T, class Compute>
T kept_sum(std::optional<T>* slot, Compute&& compute) {
  if (!slot) return compute();
  if (!*slot) *slot = compute();
  return **slot;
}

}  // namespace rvd
