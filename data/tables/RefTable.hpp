#pragma once
// One data table in memory: the rows of one table text, looked up by the integer key of column 0.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace rvd {

/// A map from row key to row record. Rows are added once by the loader and only read afterwards, so a
/// reference to a row stays valid for the table's lifetime and every reader shares the same record.
template <class Row>
class RefTable {
 public:
  /// `name` is the map's name ("refRividudo"), used in lookup errors.
  explicit RefTable(std::string name) : name_(std::move(name)) {}

  /// The row under `key`, or nullptr when the table holds none.
  const Row* find(int key) const {
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
  }

  /// The row under `key`; a key the table lacks throws std::out_of_range naming the table and key.
  const Row& at(int key) const {
    if (const Row* row = find(key)) return *row;
    throw std::out_of_range(name_ + " has no row " + std::to_string(key));
  }

  /// Whether a row is stored under `key`.
  bool contains(int key) const { return rows_.count(key) != 0; }

  /// Stores `row` under `key`; false (and nothing stored) when the key is taken already.
  bool add(int key, Row row) { return rows_.try_emplace(key, std::move(row)).second; }

  /// A new default row under `key` for the loader to fill in place; nullptr when the key is taken.
  Row* add_empty(int key) {
    auto [it, added] = rows_.try_emplace(key);
    return added ? &it->second : nullptr;
  }

  /// Drops the row under `key` (the loader's undo of a row it could not fill).
  void erase(int key) { rows_.erase(key); }

  /// Number of rows.
  std::size_t size() const { return rows_.size(); }

  /// Whether the table holds no row.
  bool empty() const { return rows_.empty(); }

  /// Drops every row (only the loader does this, before it fills the table anew).
  void clear() { rows_.clear(); }

  /// The map's name, e.g. "refStage1".
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::unordered_map<int, Row> rows_;
};

}  // namespace rvd
