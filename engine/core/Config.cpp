#include "engine/core/Config.hpp"

#include "engine/io/Clock.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/PrefsBackend.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Sntp.hpp"

namespace eng {

// Out of line: the services are only declared in the header.
Config::Config() = default;
Config::~Config() = default;
Config::Config(Config&&) noexcept = default;
Config& Config::operator=(Config&&) noexcept = default;

}  // namespace eng
