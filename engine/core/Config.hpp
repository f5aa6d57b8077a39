#pragma once
// Config: everything an Engine is built from. The defaults suit tests: memory prefs, a fake clock
// at a fixed date, seed 1, the default test device.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/io/Clock.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/PrefsBackend.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Sntp.hpp"

namespace eng {

struct Config {
  /// Seed of the engine's random stream; the runner takes it from the device clock.
  std::uint64_t seed = 1;
  /// Where preferences live; memory unless given.
  std::unique_ptr<PrefsBackend> prefs = Prefs::memory();
  /// Wall and monotonic clocks; a FakeClock at 2024-01-01 00:00 UTC when empty.
  std::unique_ptr<Clock> clock;
  /// The HTTP client; a FakeHttp with no replies (every request fails) when empty.
  std::unique_ptr<net::Http> http;
  /// The SNTP client; a FakeSntp that times out when empty.
  std::unique_ptr<net::Sntp> sntp;
  DeviceInfo device;
  /// Directory of the text assets (CSV tables); empty = only texts put by tests.
  std::filesystem::path assets_dir;
};

}  // namespace eng
