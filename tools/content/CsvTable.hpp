#pragma once
// One shipped table as the generator builds it: the asset name, the typed columns and the rows, and
// the exact text the data layer reads (LF between lines, no final LF, a header, no quoting).

#include <string>
#include <string_view>
#include <vector>

namespace rvd::content {

/// The type of one column, as the row record declares it.
enum class CellType { Int, Float, Text };

/// One column: its header name and type. Column 0, the key, is an Int named "KEY".
struct Column {
  std::string name;
  CellType type = CellType::Int;
};

/// A row under construction: cells are appended in column order.
class CsvRow {
 public:
  /// Appends an int cell.
  CsvRow& i(long long value);
  /// Appends a float cell, written in its shortest exact decimal form.
  CsvRow& f(float value);
  /// Appends a text cell; it may not hold a comma, a line feed or a carriage return.
  CsvRow& t(std::string_view text);
  /// The cells appended so far.
  const std::vector<std::string>& cells() const { return cells_; }

 private:
  std::vector<std::string> cells_;
};

/// A table: columns fixed at construction, rows added one by one with unique keys.
class CsvTable {
 public:
  /// `asset` is the text-asset name ("csv_Rividudo"); `columns` are columns 1..n (the key is added).
  CsvTable(std::string asset, std::vector<Column> columns);

  /// Starts the row with key `key`; fill it with the row's cells before starting another.
  CsvRow& row(int key);

  /// The asset name, which is also the file name without ".csv".
  const std::string& asset() const { return asset_; }
  /// Every column, the key first.
  const std::vector<Column>& columns() const { return columns_; }
  /// The keys in row order.
  std::vector<int> keys() const;
  /// Number of rows.
  int size() const { return static_cast<int>(rows_.size()); }

  /// The table text. Throws std::logic_error when a row has the wrong number of cells, a cell does
  /// not match its column's type, a text holds a comma or a line break, or a key repeats.
  std::string render() const;

 private:
  std::string asset_;
  std::vector<Column> columns_;
  std::vector<std::pair<int, CsvRow>> rows_;
};

/// Shorthands for column lists.
Column int_col(std::string name);
Column float_col(std::string name);
Column text_col(std::string name);

/// Whether `cell` reads as an int, respectively a float, the way the table loader parses it
/// (decimal, optional sign, a point as decimal separator; no surrounding blanks in shipped files).
bool is_int_cell(std::string_view cell);
bool is_float_cell(std::string_view cell);

}  // namespace rvd::content
