#pragma once
// A calendar date and time of day on the device's local wall clock, kept as a tick count.
//
// The tick count (100-nanosecond units since 0001-01-01 00:00:00 of the same wall clock) is what the
// save record stores for the idle mine and the check-in, so it is the one representation; the calendar
// fields are derived from it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rvd {

class DateTime {
 public:
  /// Ticks per second (one tick is 100 ns).
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  /// Ticks per millisecond.
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  /// Ticks per day.
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  /// Tick count of 9999-12-31 23:59:59.9999999, the last representable instant.
  static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
  /// Tick count of 1900-01-01 00:00:00, where network timestamps count from.
  static constexpr int64_t kTicks1900 = 693'595 * kTicksPerDay;
  /// Tick count of 1970-01-01 00:00:00, the system clock's epoch.
  static constexpr int64_t kTicks1970 = 719'162 * kTicksPerDay;

  /// 0001-01-01 00:00:00.
  DateTime() = default;

  /// The instant with this tick count; nothing when it lies outside 0 .. kMaxTicks.
  static std::optional<DateTime> from_ticks(int64_t ticks);
  /// The tick count clamped into 0 .. kMaxTicks.
  static DateTime from_ticks_clamped(int64_t ticks);
  /// A UTC instant shown on a wall clock `utc_offset_minutes` ahead of UTC (clamped into range).
  static DateTime from_utc(std::chrono::system_clock::time_point utc, int utc_offset_minutes);
  /// The given calendar fields; nothing when any is out of its range (month 1..12, day within the month...).
  static std::optional<DateTime> from_civil(int year, int month, int day, int hour = 0, int minute = 0,
                                            int second = 0, int millisecond = 0);

  /// 100-nanosecond units since 0001-01-01 00:00:00.
  int64_t ticks() const { return ticks_; }
  int year() const;         ///< 1 .. 9999
  int month() const;        ///< 1 .. 12
  int day() const;          ///< 1 .. 31
  int hour() const;         ///< 0 .. 23
  int minute() const;       ///< 0 .. 59
  int second() const;       ///< 0 .. 59
  int millisecond() const;  ///< 0 .. 999

  /// "yyyy-MM-dd HH:mm:ss", the same in every culture; whole seconds (the fraction is dropped).
  std::string to_text() const;
  /// Reads exactly the form of to_text; nothing for any other text or an impossible date.
  static std::optional<DateTime> parse(std::string_view text);

  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  struct Civil {
    int year, month, day;
  };
  Civil civil() const;

  int64_t ticks_ = 0;
};

}  // namespace rvd
