#pragma once
// Engine configuration for tests: memory prefs, a FakeClock at 2024-01-01 00:00 UTC, a FakeHttp
// with no replies (every request fails), a FakeSntp that times out, the default test device,
// seed 1, no assets directory. The only place the engine's fakes are put together.
#include "engine/core/Config.hpp"

namespace eng::testing {

Config config();

}  // namespace eng::testing
