#pragma once
// The English texts of one text table (UI texts by text id, or display names by name id), gathered
// while the other tables are built so that every id a row points to gets its text.

#include <map>
#include <string>
#include <string_view>

#include "tools/content/CsvTable.hpp"

namespace rvd::content {

class TextBook {
 public:
  /// `asset` is "csv_Language" or "csv_Name".
  explicit TextBook(std::string asset) : asset_(std::move(asset)) {}

  /// Sets the English text of `id`. Setting an id twice is allowed only with the same text, so two
  /// tables cannot silently give one id two meanings. Returns `id`.
  int set(int id, std::string_view english);
  /// Whether `id` has a text.
  bool has(int id) const { return texts_.count(id) != 0; }
  /// The English text of `id`; throws std::out_of_range when it has none.
  const std::string& at(int id) const;
  /// Every id with its text, by ascending id.
  const std::map<int, std::string>& texts() const { return texts_; }

  /// The table: the ten language columns, English filled and the nine others empty (their switches
  /// are off, so every player reads the English text).
  CsvTable table() const;

 private:
  std::string asset_;
  std::map<int, std::string> texts_;
};

}  // namespace rvd::content
