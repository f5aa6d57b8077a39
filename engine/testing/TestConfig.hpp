#pragma once
// Engine configuration for tests: memory prefs, a FakeClock at 2024-01-01 00:00 UTC, seed 1,
// the default test device, no assets directory.
#include "engine/core/Config.hpp"

namespace eng::testing {

Config config();

}  // namespace eng::testing
