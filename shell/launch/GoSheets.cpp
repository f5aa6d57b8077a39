#include "shell/launch/GoSheets.hpp"

#include <memory>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/net/Http.hpp"

namespace rvd {

namespace {

/// Line number `row` (from 1) of `text` split at every "\n", or nothing when there is no such line.
std::optional<std::string_view> line_of(std::string_view text, int row) {
  if (row < 1) return std::nullopt;
  std::size_t from = 0;
  for (int r = 1; r < row; ++r) {
    const std::size_t nl = text.find('\n', from);
    if (nl == std::string_view::npos) return std::nullopt;
    from = nl + 1;
  }
  const std::size_t nl = text.find('\n', from);
  return text.substr(from, nl == std::string_view::npos ? std::string_view::npos : nl - from);
}

}  // namespace

std::optional<std::string> GoSheets::cell_of(std::string_view sheet, int column, int row) {
  const std::optional<std::string_view> found = line_of(sheet, row);
  if (!found) return std::nullopt;
  const std::string_view line = *found;
  std::size_t last = 0;
  std::size_t actual = 0;
  for (int c = 0; c < column; ++c) {
    actual = last + 1;
    // The search starts one past the cell's first character; past the end of the line there is
    // no cell to read.
    if (actual + 1 > line.size()) return std::nullopt;
    const std::size_t tab = line.find('\t', actual + 1);
    last = tab == std::string_view::npos ? line.size() : tab;
  }
  if (column == 1) return std::string(line.substr(0, last));
  return std::string(line.substr(actual, last - actual));
}

void GoSheets::GetCell(std::string url, int column, int row, CellCallback method) {
  start_routine(GetSheet(std::move(url), column, row, std::move(method)), "GetSheet");
}

eng::Routine GoSheets::GetSheet(std::string url, int column, int row, CellCallback method) {
  if (url != cachedURL) {
    engine().log().info("Downloading Sheet with URL: " + url);
    std::string text;
    // Only the web's own schemes are asked for; any other address (no host set) fails at once,
    // as a download without network does.
    if (eng::App::openable(url)) {
      const std::shared_ptr<eng::net::HttpOp> op = engine().http().get(url);
      co_await op;
      text = op->result().body;  // a reply that carries text is kept whatever its status
    }
    if (text.empty()) {
      ERROR_BOOL = true;
    } else {
      ERROR_BOOL = false;
      cachedURL = url;
      cachedSheet = std::move(text);
    }
  } else {
    co_await eng::next_frame();
  }
  if (ERROR_BOOL) {
    engine().log().info("NO INTERNET");
    co_return;
  }
  const std::optional<std::string> cell = cell_of(cachedSheet, column, row);
  if (cell && method) method(url, column, row, *cell);
}

void GoSheets::ClearCache() {
  cachedURL.clear();
  cachedSheet.clear();
}

}  // namespace rvd
