#pragma once
// Turns the field texts of one table line into a row record. Every numeric field is parsed strictly:
// after trimming white space the whole field must be a decimal number, and values a 32-bit field cannot
// hold are errors. A line that breaks the format throws RefRowError.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "data/tables/RefTable.hpp"

namespace rvd {

/// A table line that breaks the text format (too few fields, a bad number, a duplicate key).
class RefRowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The parsing rules every table shares.
class RefRowParser {
 public:
  /// `field` as a 32-bit int: optional sign, decimal digits, surrounding white space (space, tab, CR,
  /// LF, VT, FF) allowed. Throws RefRowError naming `column` otherwise.
  static int to_int(std::string_view field, int column);

  /// `field` as a finite 32-bit float with a point as decimal separator and an optional exponent,
  /// whatever the process locale; surrounding white space allowed. Throws RefRowError otherwise.
  static float to_float(std::string_view field, int column);

  /// `field` quoted for an error line: at most 40 characters, control characters escaped.
  static std::string quote(std::string_view field);

  /// Parses one line's fields into `row` (columns 1..n in the row's column order, fields past n
  /// ignored) and returns the key of field 0.
  template <class Row>
  static int parse(std::span<const std::string_view> str, Row& row) {
    const int key = key_of<Row>(str);
    fill(str, row);
    return key;
  }

  /// Parses one line and adds its row to `table`; a key the table holds already throws RefRowError.
  /// The row is filled in place, and a line that fails half-way leaves no row behind.
  template <class Row>
  static void add(RefTable<Row>& table, std::span<const std::string_view> str) {
    const int key = key_of<Row>(str);
    Row* row = table.add_empty(key);
    if (!row) throw RefRowError("duplicate key " + std::to_string(key));
    try {
      fill(str, *row);
    } catch (...) {
      table.erase(key);
      throw;
    }
  }

 private:
  template <class Row>
  static constexpr std::size_t kColumns = std::tuple_size_v<decltype(Row::columns())>;

  /// Checks the field count and returns the key of field 0.
  template <class Row>
  static int key_of(std::span<const std::string_view> str) {
    constexpr std::size_t n = kColumns<Row>;
    if (str.size() < n + 1) {
      throw RefRowError("too few fields: " + std::to_string(str.size()) + " of " + std::to_string(n + 1));
    }
    return to_int(str[0], 0);
  }

  /// Fields 1..n into the row's columns (the field count is checked already).
  template <class Row>
  static void fill(std::span<const std::string_view> str, Row& row) {
    constexpr auto cols = Row::columns();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (assign(row.*std::get<I>(cols), str[I + 1], static_cast<int>(I + 1)), ...);
    }(std::make_index_sequence<kColumns<Row>>{});
  }

  static void assign(std::string& out, std::string_view field, int) {
    if (field.empty()) {
      out.clear();  // most cells of the text tables are empty; no copy needed
    } else {
      out.assign(field);
    }
  }
  static void assign(int& out, std::string_view field, int column) { out = to_int(field, column); }
  static void assign(float& out, std::string_view field, int column) { out = to_float(field, column); }
};

}  // namespace rvd
