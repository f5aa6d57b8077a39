// rividudo tables: loads the shipped tables the way the game does and prints each table's row count
// and every line that was left out, so a content change can be checked without starting the game.
// Exits 1 when a line was left out or a table is missing or holds no row.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Commands.hpp"
#include "app/log_lines.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/Managers.hpp"

namespace rvd::app {

namespace {
constexpr const char* kUsage = "rividudo tables [--assets DIR]";
/// The part of a log line that says a table's text asset is missing.
constexpr const char* kMissingAsset = ": no text asset";
}  // namespace

int cmd_tables(const Args& args) {
  std::filesystem::path assets = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--assets") return usage_error(kUsage, "unknown option " + args[i]);
    if (i + 1 >= args.size() || args[i + 1].empty()) return usage_error(kUsage, "--assets needs a directory");
    assets = args[++i];
  }
  eng::Config config = eng::testing::config();
  config.assets_dir = assets;
  eng::Engine engine(std::move(config));
  const DataTableManager& tables = *Managers::load_alone(engine, {.tables = true}).tables;

  std::size_t rows = 0;
  std::size_t empty = 0;
  const auto report = tables.table_report();
  for (const RefTableReport& t : report) {
    std::printf("%-26s %-18s %6zu rows\n", t.table.c_str(), t.map.c_str(), t.rows);
    rows += t.rows;
  }
  std::size_t missing = 0;
  for (const eng::LogLine& line : engine.log().lines()) {
    if (line.level == eng::Level::Error && line.text.find(kMissingAsset) != std::string::npos) {
      std::printf("missing: %s\n", printable(line.text).c_str());
      ++missing;
    }
  }
  for (const RefSkippedLine& s : tables.skipped_lines()) {
    std::printf("skipped: %s line %d: %s\n", s.table.c_str(), s.line, s.reason.c_str());
  }
  // The game needs every table filled: one without rows fails the check like a missing one.
  for (const RefTableReport& t : report) {
    if (t.rows != 0 || engine.log().contains("csv " + t.table + kMissingAsset)) continue;
    std::printf("empty: %s holds no row\n", t.table.c_str());
    ++empty;
  }
  std::printf("%zu tables, %zu rows, %zu lines skipped, %zu tables missing, %zu tables empty\n", report.size(),
              rows, tables.skipped_lines().size(), missing, empty);
  return tables.skipped_lines().empty() && missing == 0 && empty == 0 ? 0 : 1;
}

}  // namespace rvd::app
