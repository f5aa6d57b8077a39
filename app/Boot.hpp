#pragma once
// Boot: what every rividudo command needs to bring up the engine: the profile directory with the
// SQLite preference store, the seed, the assets directory, and parsing of option values.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Config.hpp"
#include "engine/core/Engine.hpp"

namespace rvd::app {

class ProfileLock;

/// Profile and content choices shared by the commands.
struct BootOptions {
  std::filesystem::path profile;      ///< Empty: default_profile_dir().
  std::optional<std::uint64_t> seed;  ///< Empty: from the device clock.
  std::filesystem::path assets;       ///< Empty: the repository's assets/.
  std::string language;               ///< Empty: the system language from the locale.
  std::string country;                ///< The network's country code ("de"); empty: no network code.
  int screen_w = 1080;                ///< Screen width in pixels.
  int screen_h = 1920;                ///< Screen height in pixels.
  /// Only look: the store must exist and is opened read-only; nothing is created (no directory,
  /// no device identifier, no store file).
  bool read_only = false;
};

/// $XDG_DATA_HOME/rividudo, else ~/.local/share/rividudo.
std::filesystem::path default_profile_dir();
/// The profile directory the options name.
std::filesystem::path profile_dir(const BootOptions& opts);
/// An engine configuration on the profile's SQLite prefs (directory created if missing), the real
/// clock, the seed and this machine's device texts; throws std::runtime_error when the profile cannot be opened.
eng::Config make_config(const BootOptions& opts);
/// An engine on make_config(opts); when that fails, prints "rividudo: <why>" to stderr and
/// returns nothing (the command then exits with 1). With `lock`, the profile's lock is taken
/// first (after its directory is made), so a second run on the profile fails here at once.
std::unique_ptr<eng::Engine> start_engine(const BootOptions& opts, ProfileLock* lock = nullptr);
/// The preference file inside a profile directory.
std::filesystem::path prefs_file(const std::filesystem::path& profile);
/// For a command that only looks: the profile the options name, when it holds a store; then
/// `opts.profile` names it. Otherwise prints "rividudo: no <missing> in <dir>" (or why the path
/// cannot be looked at) to stderr and returns nothing, creating nothing.
std::optional<std::filesystem::path> profile_to_look_at(BootOptions& opts, const std::string& missing);
/// This install's device identifier (16 upper-case hex digits), kept in the profile directory and
/// made from the system's entropy on first use; throws std::runtime_error when it can't be kept
/// or its file is not a regular file.
std::string device_id(const std::filesystem::path& profile);

// Option values: the whole text must be a number in range (no locale, no trailing garbage).
bool parse_u64(std::string_view text, std::uint64_t& out);
bool parse_int(std::string_view text, int& out);
bool parse_double(std::string_view text, double& out);

}  // namespace rvd::app
