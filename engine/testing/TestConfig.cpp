/*
 * Builds a fresh configuration on each call, with its own fakes, so engines made from separate
 * calls share none of the objects created here.
 */
#include "engine/testing/TestConfig.hpp"

#include "engine/io/Clock.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/net/FakeHttp.hpp"
#include "engine/net/FakeSntp.hpp"

namespace eng::testing {

Config config() {
  Config c;
  c.seed = 1;
  c.prefs = Prefs::memory();
  c.clock = std::make_unique<FakeClock>();
  c.http = std::make_unique<net::FakeHttp>();
  c.sntp = std::make_unique<net::FakeSntp>();
  c.device = std::make_unique<DeviceInfo>();
  return c;
}

}  // namespace eng::testing
