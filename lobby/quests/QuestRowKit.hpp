#pragma once
// The small steps the quest rows share: the bar's fraction, the numbers as the rows print them and
// the services they draw from.
#include <cstddef>
#include <string>

#include "data/record/DataManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd::quest_rows {

/// The fraction a progress bar shows: min(progress / target, 1); full for a target of 0 or less,
/// which every progress has reached.
inline float fraction(int progress, int target) {
  if (target <= 0) return 1.0f;
  const float f = static_cast<float>(progress) / static_cast<float>(target);
  return f < 1.0f ? f : 1.0f;
}

/// A number with thousands separators, as the dungeon, repeat and daily rows print them.
inline std::string grouped(const DataBaseScript& db, int n) { return db.Get_String_Number_Gold(n); }

inline GameData& record() { return DataManager::Instance()->gameData; }

/// Entry `i` of a record array; the neutral value outside it.
template <class Array>
typename Array::value_type entry(const Array& a, int i) {
  using T = typename Array::value_type;
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? static_cast<T>(a[static_cast<std::size_t>(i)]) : T{};
}

/// Sets entry `i` of a record array; nothing outside it.
template <class Array, class T>
void set_entry(Array& a, int i, T value) {
  if (i >= 0 && static_cast<std::size_t>(i) < a.size()) a[static_cast<std::size_t>(i)] = value;
}

}  // namespace rvd::quest_rows
