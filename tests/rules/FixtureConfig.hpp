#pragma once
// What every rules test scene starts from: the test engine configuration reading its tables from
// one fixture folder, and the language ids of the preference "Language".

#include "engine/testing/TestConfig.hpp"

namespace rvd::testing {

/// Language ids of the preference "Language".
inline constexpr int kEnglish = 0;
inline constexpr int kRussian = 9;

/// The test configuration with its tables read from `assets_dir`/tables.
inline eng::Config fixture_config(const char* assets_dir) {
  eng::Config c = eng::testing::config();
  c.assets_dir = assets_dir;
  return c;
}

}  // namespace rvd::testing
