#include "app/log_lines.hpp"

#include <cstddef>

#include "engine/io/DebugLog.hpp"

namespace rvd::app {

void LogFollower::print_new(const eng::DebugLog& log, std::FILE* out) {
  const auto& lines = log.lines();
  const std::uint64_t fresh = log.written() - seen_;
  seen_ = log.written();
  const std::size_t from = fresh < lines.size() ? lines.size() - static_cast<std::size_t>(fresh) : 0;
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].level == eng::Level::Error) std::fprintf(out, "error: %s\n", lines[i].text.c_str());
    if (lines[i].level == eng::Level::Warning) std::fprintf(out, "warning: %s\n", lines[i].text.c_str());
  }
}

}  // namespace rvd::app
