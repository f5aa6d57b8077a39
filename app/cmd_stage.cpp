// rividudo stage MODE STAGE WAVE: prints the fifty numbers of the stage vector of that mode, stage
// and wave from the shipped tables, one "element value" line each.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "app/Boot.hpp"
#include "app/Commands.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/Current.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/Managers.hpp"

namespace rvd::app {

namespace {
constexpr const char* kUsage = "rividudo stage MODE STAGE WAVE [--assets DIR] [--seed N]";
}  // namespace

// Options may stand before, between or after the three numbers, which are taken in the order they
// come. A bad argument returns through usage_error before the engine is built, and a lookup that
// throws prints its message and returns 1.
int cmd_stage(const Args& args) {
  std::filesystem::path assets = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
  std::uint64_t seed = 1;
  int numbers[3] = {};
  int given = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--assets" || a == "--seed") {
      // This check must come before the ++i below, which would otherwise step past the last
      // argument. An empty value is refused like a missing one.
      if (i + 1 >= args.size() || args[i + 1].empty()) return usage_error(kUsage, a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--assets") {
        assets = v;
      } else if (!parse_u64(v, seed)) {
        return usage_error(kUsage, "--seed needs a whole number, not '" + v + "'");
      }
    } else if (given < 3 && parse_int(a, numbers[given])) {
      // Moves on only after a word has parsed, so numbers[given] is the next free slot: after "2
      // 15" given is 2 and the next number becomes WAVE. A fourth number fails the given < 3 test
      // and is reported as unexpected.
      ++given;
    } else {
      return usage_error(kUsage, "unexpected argument '" + a + "'");
    }
  }
  if (given != 3) return usage_error(kUsage, "MODE, STAGE and WAVE are needed");

  eng::Config config = eng::testing::config();
  config.assets_dir = assets;
  config.seed = seed;
  eng::Engine engine(std::move(config));
  const Managers managers = Managers::load_alone(engine, {.tables = true, .rules = true});
  const Map_Csv_Manager* stages = managers.stages.get();
  try {
    const Map_Csv_Data v = stages->Get_Map_Csv_Datas(numbers[0], numbers[1], numbers[2]);
    for (std::size_t i = 0; i < v.size(); ++i) {
      char text[32];
      // to_chars writes no terminating null, so the length is taken from the end pointer and
      // handed to printf through %.*s.
      const auto end = std::to_chars(text, text + sizeof text, v[i]).ptr;
      std::printf("%zu %.*s\n", i, static_cast<int>(end - text), text);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rividudo: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace rvd::app
