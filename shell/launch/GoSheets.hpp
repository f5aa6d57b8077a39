#pragma once
// GoSheets: reads single cells of a published sheet that the spreadsheet service exports as
// tab-separated text. It keeps the text of one address (the last one downloaded successfully) and
// answers each request by calling back with the cell's text, one frame later at the earliest.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

namespace rvd {

class GoSheets : public eng::Component {
 public:
  /// What a request calls back with: its address, column, row (from 1) and the cell's text.
  using CellCallback = std::function<void(const std::string& url, int column, int row, const std::string& value)>;

  /// True after a download came back empty (no network, a refused address), false after one
  /// succeeded. While it is set every request ends with "NO INTERNET" and no callback.
  bool ERROR_BOOL = false;

  /// Starts a request for the cell (`column`, `row`) of the sheet at `url` and returns at once.
  void GetCell(std::string url, int column, int row, CellCallback method);
  /// The request itself: downloads the sheet when `url` is not the kept one (else waits one frame),
  /// then calls `method` with the cell, unless the last download failed or the cell is not there.
  eng::Routine GetSheet(std::string url, int column, int row, CellCallback method);
  /// Forgets the kept sheet, so that the next request downloads again.
  void ClearCache();

  /// The cell rule on a whole sheet text: the line number `row` of `sheet` split at every "\n"
  /// (nothing else removed), then the cell `column` found by a tab search that begins one character
  /// into the cell, so an empty cell (or a first cell of one character) takes the next tab and cell
  /// with it and later columns shift by one. Empty for `column` 0 or less; nothing when the row is
  /// not there or the search would start past the end of the line.
  static std::optional<std::string> cell_of(std::string_view sheet, int column, int row);

 private:
  std::string cachedURL;
  std::string cachedSheet;
};

}  // namespace rvd
