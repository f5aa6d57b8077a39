// How long the table owner takes to load the game's tables, against splitting the same bytes into
// lines and fields alone. Loading reads the shipped content of assets/tables; while that folder is
// incomplete it loads a generated set of large tables (every one-row fixture table repeated).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/DataTableManager.hpp"
#include "data/tables/MADUtils.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Assets.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

/// Rows per table of the generated set.
constexpr int kGeneratedRows = 2000;
constexpr float kFrame = 1.0f / 64;

struct Corpus {
  std::vector<std::pair<std::string, std::string>> texts;  // asset name, text
  std::size_t bytes = 0;
  bool shipped = false;
};

std::optional<std::string> read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// `rows` copies of the fixture's one row under keys 1..rows.
std::string repeat_rows(const std::string& fixture, int rows) {
  const auto header_end = fixture.find('\n');
  const std::string header = fixture.substr(0, header_end);
  const std::string row = fixture.substr(header_end + 1);
  const std::string rest = row.substr(row.find(','));
  std::string out = header;
  for (int k = 1; k <= rows; ++k) out += "\n" + std::to_string(k) + rest;
  return out;
}

const Corpus& corpus() {
  static const Corpus c = [] {
    Corpus out;
    const std::filesystem::path root(RVD_SOURCE_DIR);
    const rvd::DataTableManager names;  // only its table list is read
    out.shipped = true;
    for (const auto& t : names.table_report()) {
      const std::string asset = "tables/" + t.table + ".csv";
      auto text = read_file(root / "assets" / asset);
      if (!text) out.shipped = false;
      out.texts.emplace_back(asset, text ? *text : "");
    }
    if (!out.shipped) {
      for (auto& [asset, text] : out.texts) {
        text = repeat_rows(*read_file(root / "tests/data/fixtures/one_row" / asset), kGeneratedRows);
      }
    }
    for (const auto& [asset, text] : out.texts) out.bytes += text.size();
    return out;
  }();
  return c;
}

void BM_LoadAllTables(benchmark::State& state) {
  const Corpus& c = corpus();
  eng::Engine engine(eng::testing::config());
  for (const auto& [asset, text] : c.texts) engine.assets().put_text(asset, text);
  std::size_t rows = 0;
  for (auto _ : state) {
    const eng::Obj holder = engine.create_object("tables");
    const rvd::DataTableManager& tables = holder->add<rvd::DataTableManager>();
    benchmark::DoNotOptimize(tables.refRividudo.size());
    state.PauseTiming();
    rows = 0;
    for (const auto& t : tables.table_report()) rows += t.rows;
    engine.destroy(holder);
    engine.step(kFrame);  // frees the loader and its rows
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.bytes));
  state.counters["rows"] = static_cast<double>(rows);
  state.SetLabel(c.shipped ? "shipped tables" : "generated tables");
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_SplitOnly(benchmark::State& state) {
  const Corpus& c = corpus();
  std::size_t fields = 0;
  const rvd::AddDictionary count = [&](std::span<const std::string_view> str) { fields += str.size(); };
  for (auto _ : state) {
    for (const auto& [asset, text] : c.texts) rvd::MADUtils::CSVLoad_Text(text, count);
    benchmark::DoNotOptimize(fields);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.bytes));
  state.SetLabel(c.shipped ? "shipped tables" : "generated tables");
}
BENCHMARK(BM_SplitOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
