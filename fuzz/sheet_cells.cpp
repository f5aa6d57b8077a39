// The remote sheet's cells: arbitrary sheet bytes, a column and a row through the cell rule, and
// the cell through the event-number reading.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/launch/GDriver.hpp"
#include "shell/launch/GoSheets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes are the column and the row, as signed numbers (0 and below included).
  const int column = static_cast<int8_t>(data[0]);
  const int row = static_cast<int8_t>(data[1]);
  const std::string_view sheet(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::optional<std::string> cell = rvd::GoSheets::cell_of(sheet, column, row);
  if (!cell) return 0;
  if (column <= 0 && !cell->empty()) __builtin_trap();  // no column gives an empty cell
  if (cell->find('\n') != std::string::npos) __builtin_trap();  // a cell never leaves its line
  if (!cell->empty() && sheet.find(*cell) == std::string_view::npos) __builtin_trap();
  (void)rvd::GDriver::event_number(*cell);
  return 0;
}
