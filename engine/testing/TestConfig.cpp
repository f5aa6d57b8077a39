#include "engine/testing/TestConfig.hpp"

namespace eng::testing {

Config config() {
  Config c;
  c.seed = 1;
  c.prefs = Prefs::memory();
  c.clock = std::make_unique<FakeClock>();
  return c;
}

}  // namespace eng::testing
