/*
 * Supplies time from the machine or from values that a test moves by hand. The fake clock's wall
 * and monotonic times advance together, but setting the wall time leaves the monotonic one alone.
 */
#include "engine/io/Clock.hpp"

#include <cstdint>
#include <ctime>

namespace eng {

namespace {
/// 2024-01-01 00:00:00 UTC in Unix seconds.
constexpr std::int64_t kFakeStartUnix = 1704067200;
}  // namespace

std::chrono::system_clock::time_point SystemClock::now_utc() const { return std::chrono::system_clock::now(); }

int SystemClock::utc_offset_minutes() const {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  // tm_gmtoff is in seconds east of UTC, so 32400 becomes 540 minutes.
  return static_cast<int>(local.tm_gmtoff / 60);
}

double SystemClock::monotonic_seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

FakeClock::FakeClock() : now_(std::chrono::system_clock::time_point(std::chrono::seconds(kFakeStartUnix))) {}

FakeClock::FakeClock(std::chrono::system_clock::time_point start, int offset_minutes)
    : now_(start), offset_(offset_minutes) {}

void FakeClock::advance(double seconds) {
  // The cast drops any fraction below the system clock's tick, while mono_ adds the unrounded
  // seconds.
  now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
  mono_ += seconds;
}

void FakeClock::frame_passed(double real_dt) {
  if (advance_with_frames) advance(real_dt);
}

}  // namespace eng
