/*
 * Turns the command-line options into a running engine. The profile directory is resolved first,
 * from the options or the environment, and the preference store and device identifier live inside
 * it. start_engine optionally locks that directory, then builds the configuration and hands it to
 * the engine, turning exceptions from these steps into a message on stderr and a null result.
 * Commands that only look go through profile_to_look_at, which refuses a profile without a store.
 * The parse functions at the end leave their output untouched on failure.
 */
#include "app/Boot.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>

#include "app/ProfileLock.hpp"
#include "app/device_info.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/net/CurlHttp.hpp"
#include "engine/net/UdpSntp.hpp"

namespace rvd::app {

namespace {
const char* kPrefsFile = "prefs.sqlite3";
const char* kDeviceIdFile = "device-id";
// Also the length a kept identifier must have: after a change here, device_id would reject the
// stored ones and give existing installs a new identity.
constexpr std::size_t kDeviceIdLength = 16;

// from_chars skips no leading blanks and takes no plus sign, and stops at the first character that
// doesn't fit. For "12x" it yields 12 with end at the x, so the end check rejects the text.
template <class T>
bool parse_whole(std::string_view text, T& out) {
  if (text.empty()) return false;
  T v{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = v;
  return true;
}
}  // namespace

std::filesystem::path default_profile_dir() {
  // A relative XDG_DATA_HOME counts as unset; otherwise the profile would move with the working
  // directory.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "rividudo";
  const char* home = std::getenv("HOME");
  const std::filesystem::path base =
      home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
  return base / ".local" / "share" / "rividudo";
}

std::filesystem::path profile_dir(const BootOptions& opts) {
  return opts.profile.empty() ? default_profile_dir() : opts.profile;
}

std::filesystem::path prefs_file(const std::filesystem::path& profile) { return profile / kPrefsFile; }

std::optional<std::filesystem::path> profile_to_look_at(BootOptions& opts, const std::string& missing) {
  std::filesystem::path profile;
  bool stored = false;
  try {  // a path the system cannot look at (too long, not allowed) is a failure, not a crash
    profile = profile_dir(opts);
    stored = std::filesystem::exists(prefs_file(profile));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rividudo: %s\n", e.what());
    return std::nullopt;
  }
  if (!stored) {  // never create a profile just to look at it
    std::fprintf(stderr, "rividudo: no %s in %s\n", missing.c_str(), profile.string().c_str());
    return std::nullopt;
  }
  // Pins the resolved directory, so later calls with these options don't consult the environment
  // again.
  opts.profile = profile;
  return profile;
}

std::string device_id(const std::filesystem::path& profile) {
  // The game keys the player's id on the device identifier, so each install needs its own: made
  // once from the system's entropy and kept beside the store, never derived from the machine.
  const std::filesystem::path file = profile / kDeviceIdFile;
  // Never a plain open: a FIFO in its place would block every command for good.
  if (const std::optional<std::string> kept = eng::files::read_regular(file, 4096)) {
    std::string id = kept->substr(0, kept->find('\n'));
    // A kept text of the wrong length or with other characters, lower-case hex included, counts as
    // no identifier and is overwritten below.
    if (id.size() == kDeviceIdLength && id.find_first_not_of("0123456789ABCDEF") == std::string::npos) return id;
  }
  std::random_device entropy;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string id;
  // Each draw gives one hex digit, 4 bits, so 16 digits carry 64 bits.
  for (std::size_t i = 0; i < kDeviceIdLength; ++i) id += kHex[entropy() % 16];
  eng::files::replace_atomically(file, id + '\n');
  return id;
}

eng::Config make_config(const BootOptions& opts) {
  const std::filesystem::path profile = profile_dir(opts);
  eng::Config c;
  c.device = std::make_unique<eng::DeviceInfo>();
  if (opts.read_only) {
    c.prefs = eng::Prefs::sqlite_read_only(prefs_file(profile));
  } else {
    std::error_code ec;
    std::filesystem::create_directories(profile, ec);
    // The error code decides, because create_directories also returns false when the directory
    // already exists.
    if (ec)
      throw std::runtime_error("cannot create profile directory " + profile.string() + ": " + ec.message());
    c.prefs = eng::Prefs::sqlite(prefs_file(profile));
    c.device->unique_id = device_id(profile);
  }
  c.clock = std::make_unique<eng::SystemClock>();
  c.sntp = std::make_unique<eng::net::UdpSntp>();
  c.http = std::make_unique<eng::net::CurlHttp>();
  // This machine's texts; the per-install device id above stays as it is.
  fill_from_machine(*c.device);
  // Must follow fill_from_machine, so that the language option wins over the machine's.
  if (!opts.language.empty()) c.device->system_language = opts.language;
  c.device->network_country = opts.country;
  c.device->screen_w = opts.screen_w;
  c.device->screen_h = opts.screen_h;
  // Tests presence, not value, so an explicit seed of 0 is kept.
  c.seed = opts.seed
               ? *opts.seed
               : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  c.assets_dir = opts.assets.empty() ? std::filesystem::path(RVD_SOURCE_DIR) / "assets" : opts.assets;
  return c;
}

std::unique_ptr<eng::Engine> start_engine(const BootOptions& opts, ProfileLock* lock) {
  try {
    // The lock comes before make_config opens the store. It belongs to the caller and stays held
    // after a later failure, until the caller's object goes.
    if (lock) {
      const std::filesystem::path profile = profile_dir(opts);
      std::error_code ec;
      std::filesystem::create_directories(profile, ec);
      if (ec)
        throw std::runtime_error("cannot create profile directory " + profile.string() + ": " + ec.message());
      if (const std::string why = lock->acquire(profile); !why.empty()) throw std::runtime_error(why);
    }
    return std::make_unique<eng::Engine>(make_config(opts));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rividudo: %s\n", e.what());
    return nullptr;
  }
}

bool parse_u64(std::string_view text, std::uint64_t& out) { return parse_whole(text, out); }

bool parse_int(std::string_view text, int& out) { return parse_whole(text, out); }

bool parse_double(std::string_view text, double& out) {
  double v = 0;
  // from_chars accepts "inf" and "nan" as whole numbers, hence the extra finite check.
  if (!parse_whole(text, v) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace rvd::app
