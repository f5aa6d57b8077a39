#pragma once
// Config: everything an Engine is built from. It has no defaults for the services: the engine
// refuses a Config that lacks one (std::invalid_argument naming each missing service). Tests take
// eng::testing::config() (memory prefs, a fake clock, fake network, the test device, seed 1); the
// runner builds a complete one from the real services. The services' own headers declare what is
// put here (engine/io/Prefs.hpp, Clock.hpp, DeviceInfo.hpp, engine/net/Http.hpp, Sntp.hpp).
#include <cstdint>
#include <filesystem>
#include <memory>

namespace eng {

class Clock;
struct DeviceInfo;
class PrefsBackend;
namespace net {
class Http;
class Sntp;
}  // namespace net

struct Config {
  Config();
  ~Config();
  Config(Config&&) noexcept;
  Config& operator=(Config&&) noexcept;

  /// Seed of the engine's random stream; the runner takes it from the device clock.
  std::uint64_t seed = 1;
  /// Where preferences live (Prefs::sqlite or Prefs::memory). Required.
  std::unique_ptr<PrefsBackend> prefs;
  /// Wall and monotonic clocks. Required.
  std::unique_ptr<Clock> clock;
  /// The HTTP client. Required.
  std::unique_ptr<net::Http> http;
  /// The SNTP client. Required.
  std::unique_ptr<net::Sntp> sntp;
  /// What the game may ask about the device. Required.
  std::unique_ptr<DeviceInfo> device;
  /// Directory of the text assets (CSV tables); empty = only texts put by tests.
  std::filesystem::path assets_dir;
};

}  // namespace eng
