#pragma once
// The texts of one text table (UI texts by text id, or display names by name id) in its ten
// languages, gathered while the other tables are built so that every id a row points to gets its text.

#include <map>
#include <string>

#include "tools/content/CsvTable.hpp"
#include "tools/content/Localised.hpp"

namespace rvd::content {

class TextBook {
 public:
  /// `asset` is "csv_Language" or "csv_Name".
  explicit TextBook(std::string asset) : asset_(std::move(asset)) {}

  /// Sets the texts of `id`. Setting an id twice is allowed only with the same texts, so two tables
  /// cannot silently give one id two meanings. Returns `id`.
  int set(int id, const Localised& texts);
  /// Whether `id` has a text.
  bool has(int id) const { return texts_.count(id) != 0; }
  /// The English text of `id`; throws std::out_of_range when it has none.
  const std::string& at(int id) const { return of(id)[EN]; }
  /// The ten texts of `id`; throws std::out_of_range when it has none.
  const Localised& of(int id) const;
  /// Every id with its texts, by ascending id.
  const std::map<int, Localised>& texts() const { return texts_; }

  /// The table: the ten language columns.
  CsvTable table() const;

 private:
  std::string asset_;
  std::map<int, Localised> texts_;
};

}  // namespace rvd::content
