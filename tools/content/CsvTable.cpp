/*
 * Builds a table in memory and turns it into comma-separated text. `row()` opens a row with its
 * key, and chained `i`, `f` and `t` calls append the other cells as strings in column order.
 * Nothing is checked until `render()`, so an error names the row and not the call that appended
 * the bad cell.
 */
#include "tools/content/CsvTable.hpp"

#include <charconv>
#include <set>
#include <stdexcept>
#include <system_error>

namespace rvd::content {

CsvRow& CsvRow::i(long long value) {
  char buf[32];
  // The longest value takes 20 characters, so the buffer cannot overflow and `ec` needs no test. A
  // value beyond 32 bits is written here but rejected by `render()`.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  cells_.emplace_back(buf, end);
  return *this;
}

CsvRow& CsvRow::f(float value) {
  char buf[64];
  // 0.1f becomes "0.1", whatever the locale. An infinity or NaN becomes letters, which
  // `is_float_cell` refuses.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  cells_.emplace_back(buf, end);
  return *this;
}

CsvRow& CsvRow::t(std::string_view text) {
  cells_.emplace_back(text);
  return *this;
}

CsvTable::CsvTable(std::string asset, std::vector<Column> columns) : asset_(std::move(asset)) {
  columns_.push_back(int_col("KEY"));
  columns_.insert(columns_.end(), columns.begin(), columns.end());
}

// The reference points into `rows_`, so the next call may reallocate and leave it dangling.
CsvRow& CsvTable::row(int key) {
  rows_.emplace_back(key, CsvRow{});
  return rows_.back().second.i(key);
}

std::vector<int> CsvTable::keys() const {
  std::vector<int> out;
  out.reserve(rows_.size());
  for (const auto& [key, row] : rows_) out.push_back(key);
  return out;
}

namespace {

[[noreturn]] void fail(const std::string& asset, int key, const std::string& what) {
  throw std::logic_error(asset + " row " + std::to_string(key) + ": " + what);
}

}  // namespace

std::string CsvTable::render() const {
  std::string out;
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    if (c) out += ',';
    out += columns_[c].name;
  }
  std::set<int> seen;
  for (const auto& [key, row] : rows_) {
    if (!seen.insert(key).second) fail(asset_, key, "key repeats");
    const auto& cells = row.cells();
    // The key counts on both sides: two declared columns need three cells.
    if (cells.size() != columns_.size())
      fail(asset_, key, std::to_string(cells.size()) + " cells for " + std::to_string(columns_.size()) +
                            " columns");
    // The line feed goes before each row, so the text ends without one, and a table without rows
    // is its header alone.
    out += '\n';
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const std::string& cell = cells[c];
      switch (columns_[c].type) {
        case CellType::Int:
          if (!is_int_cell(cell)) fail(asset_, key, columns_[c].name + " is not an int: " + cell);
          break;
        case CellType::Float:
          if (!is_float_cell(cell)) fail(asset_, key, columns_[c].name + " is not a number: " + cell);
          break;
        case CellType::Text:
          if (cell.find_first_of(",\n\r") != std::string::npos)
            fail(asset_, key, columns_[c].name + " holds a comma or a line break: " + cell);
          break;
      }
      if (c) out += ',';
      out += cell;
    }
  }
  return out;
}

Column int_col(std::string name) { return {std::move(name), CellType::Int}; }
Column float_col(std::string name) { return {std::move(name), CellType::Float}; }
Column text_col(std::string name) { return {std::move(name), CellType::Text}; }

bool is_int_cell(std::string_view cell) {
  // `from_chars` takes a minus sign but no plus, so the plus is removed first.
  if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
  long long v = 0;
  auto [p, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
  return ec == std::errc{} && p == cell.data() + cell.size() && !cell.empty() &&
         v >= -2147483648LL && v <= 2147483647LL;
}

bool is_float_cell(std::string_view cell) {
  if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
  if (cell.empty()) return false;
  // `from_chars` would also accept "inf" and "nan"; this filter keeps them out.
  for (char ch : cell)
    if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == 'e' || ch == 'E')) return false;
  float v = 0;
  auto [p, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
  // Trailing characters fail the end test, and a number too large for a float, such as 1e40, fails
  // on `ec`.
  return ec == std::errc{} && p == cell.data() + cell.size();
}

}  // namespace rvd::content
