#pragma once
// Checked reads of the two inputs every formula stands on: entries of the save record's arrays and
// the table owner (its rows and texts). A record array read beyond its end gives the neutral value instead of
// reaching past the vector; a formula that must have a row asks the table owner through `rule_tables`, which
// throws when there is none, like a row lookup that finds nothing. A read that falls back says so
// through `rule_warning`.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/tables/DataTableManager.hpp"

namespace rvd {

/// Entry `i` of a record array (or of any other array the rules index by a number they were
/// handed, such as a bonus array by ability index); the value-initialised element (0, false) for
/// an index outside it.
template <class Array>
typename Array::value_type record_entry(const Array& v, int i) {
  using T = typename Array::value_type;
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? static_cast<T>(v[static_cast<std::size_t>(i)]) : T{};
}

/// Entry `i` of a constant table whose first entry stands for `first` (a rarity, a grade, a kind
/// number); `fallback` for a number the table does not cover.
template <class T, std::size_t N>
T table_entry(const std::array<T, N>& table, int first, int i, T fallback) {
  if (i < first || i - first >= static_cast<int>(N)) return fallback;
  return table[static_cast<std::size_t>(i - first)];
}

/// Row `key` of one of the table owner's tables (`&DataTableManager::refMaterial`); nullptr when
/// the scene has no table owner or the table holds no such row.
template <class Row>
const Row* rule_row(RefTable<Row> DataTableManager::*table, int key) {
  const DataTableManager* t = DataTableManager::Instance.get();
  return t ? (t->*table).find(key) : nullptr;
}

/// Language text `id` in the current language; "" when the scene has no table owner.
inline std::string rule_text(int id) {
  const DataTableManager* t = DataTableManager::Instance.get();
  return t ? t->GetLanguageData(id) : std::string();
}

/// Name text `id` in the current language; "" when the scene has no table owner.
inline std::string rule_name(int id) {
  const DataTableManager* t = DataTableManager::Instance.get();
  return t ? t->Get_Name_Data(id) : std::string();
}

/// Writes `text` as a warning line of the current engine's debug log; nothing when no engine runs (a
/// rule called from a plain unit test). The rules' fallbacks (a missing row, an index past a limit)
/// say so through here.
void rule_warning(const std::string& text);

/// The table owner; throws std::runtime_error when the scene has none.
inline const DataTableManager& rule_tables() {
  const DataTableManager* t = DataTableManager::Instance.get();
  if (!t) throw std::runtime_error("DataTableManager is missing");
  return *t;
}

}  // namespace rvd
