#include "data/tables/DataTableManager.hpp"

#include <exception>
#include <iterator>
#include <string_view>

#include "data/tables/MADUtils.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Ref.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

eng::Ref<DataTableManager> DataTableManager::Instance;

/// One table of the load order: its text asset, its map and its row parser.
struct DataTableManager::LoadStep {
  const char* table;                                                   ///< Asset field name.
  std::string DataTableManager::*asset;                                ///< The asset field.
  const char* map;                                                     ///< Map field name.
  void (DataTableManager::*parse)(std::span<const std::string_view>);  ///< The row parser.
  std::size_t (*rows)(const DataTableManager&);                        ///< Row count of the map.
};

std::span<const DataTableManager::LoadStep> DataTableManager::load_steps() {
  static const LoadStep steps[] = {
#define RVD_TABLE(row, map, asset, parser)                                    \
  LoadStep{#asset, &DataTableManager::asset, #map, &DataTableManager::parser, \
           [](const DataTableManager& m) { return m.map.size(); }},
#include "data/tables/DataTables.inc"
#undef RVD_TABLE
  };
  return steps;
}

namespace {

/// The map names in load order.
constexpr std::string_view kMaps[] = {
#define RVD_TABLE(row, map, asset, parser) #map,
#include "data/tables/DataTables.inc"
#undef RVD_TABLE
};

constexpr std::size_t step_of(std::string_view map) {
  std::size_t i = 0;
  while (i < std::size(kMaps) && kMaps[i] != map) ++i;
  return i;
}

/// Place of the adventure's stage table in the load order; the download may take its turn.
constexpr std::size_t kStage1Step = step_of("refStage1");
static_assert(kStage1Step < std::size(kMaps), "DataTables.inc lists no refStage1");

}  // namespace

void DataTableManager::on_created() {
  Instance = this;
  Initialize();
}

void DataTableManager::Initialize() {
  const auto steps = load_steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i == kStage1Step && Bool_Server) {
      // The sheet arrives later; until then the adventure has no stages.
      Set_Download_Stage();
      continue;
    }
    load_asset(steps[i]);
  }
  eng::log().info("csv...LOAD done");
}

void DataTableManager::load_asset(const LoadStep& step) {
  const std::string& asset = this->*step.asset;
  const bool found = MADUtils::CSVLoad(
      asset, [&](std::span<const std::string_view> str) { (this->*step.parse)(str); },
      [&](int line, const std::string& reason) { skip_line(step, line, reason); });
  if (!found) eng::log().error(std::string("csv ") + step.table + ": no text asset \"" + asset + "\"");
}

void DataTableManager::load_text(const LoadStep& step, std::string_view text) {
  MADUtils::CSVLoad_Text(
      text, [&](std::span<const std::string_view> str) { (this->*step.parse)(str); },
      [&](int line, const std::string& reason) { skip_line(step, line, reason); });
}

void DataTableManager::skip_line(const LoadStep& step, int line, const std::string& reason) {
  skipped_.push_back({step.table, line, reason});
  eng::log().error(std::string("csv ") + step.table + " line " + std::to_string(line) + ": " + reason +
                   " (line skipped)");
}

void DataTableManager::load_shipped_stage1() { load_asset(load_steps()[kStage1Step]); }

void DataTableManager::load_downloaded_stage1(std::string_view text) {
  load_text(load_steps()[kStage1Step], text);
}

std::vector<RefTableReport> DataTableManager::table_report() const {
  std::vector<RefTableReport> out;
  for (const LoadStep& step : load_steps()) out.push_back({step.table, step.map, step.rows(*this)});
  return out;
}

}  // namespace rvd
