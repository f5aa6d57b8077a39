#pragma once
// Reads the committed tables of assets/tables for the content checks: a plain split of each file
// (lines at LF, fields at commas), with lookups by column name.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace content_test {

/// One table file as text.
struct TableText {
  std::string asset;
  std::string raw;                              ///< the whole file
  std::vector<std::string> header;              ///< line 0, split
  std::vector<std::vector<std::string>> rows;   ///< every later line, split

  /// Index of column `name`; fails the calling test (and returns -1) when the header lacks it.
  int col(const std::string& name) const;
  /// The int in column `name` of row `r` (0 when it does not parse).
  int num(std::size_t r, const std::string& name) const;
  /// The float in column `name` of row `r`.
  float real(std::size_t r, const std::string& name) const;
  /// The text in column `name` of row `r`.
  const std::string& text(std::size_t r, const std::string& name) const;
  /// The key of row `r`.
  int key(std::size_t r) const { return num(r, header.at(0)); }
  /// Every key, in file order.
  std::vector<int> keys() const;
  /// The row with key `key`, or -1.
  int find(int key) const;
};

/// The folder of the committed tables.
std::string tables_dir();

/// Every committed table, read once, by asset name.
const std::map<std::string, TableText>& shipped();

/// One committed table; fails the calling test when it is missing.
const TableText& table(const std::string& asset);

/// The keys of a table as a set.
std::set<int> key_set(const std::string& asset);

/// The 53 asset names in the loader's order (the game's own list, data/tables/DataTables.inc).
const std::vector<std::string>& loader_order();

}  // namespace content_test
