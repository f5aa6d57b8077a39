#pragma once
// Clocks: the device's wall clock (UTC plus the local offset) and a monotonic clock. SystemClock
// reads the machine; FakeClock is set and advanced by tests.
#include <chrono>

namespace eng {

class Clock {
 public:
  virtual ~Clock() = default;
  /// Current time in UTC.
  virtual std::chrono::system_clock::time_point now_utc() const = 0;
  /// Local time zone offset from UTC in minutes (e.g. 540 for UTC+9).
  virtual int utc_offset_minutes() const = 0;
  /// Seconds of a clock that never jumps back; only differences mean anything.
  virtual double monotonic_seconds() const = 0;
  /// Local wall time (UTC plus the offset).
  std::chrono::system_clock::time_point now_local() const {
    return now_utc() + std::chrono::minutes(utc_offset_minutes());
  }
  /// Engine: one frame of `real_dt` seconds passed.
  virtual void frame_passed(double /*real_dt*/) {}
};

/// The machine's clocks.
class SystemClock : public Clock {
 public:
  std::chrono::system_clock::time_point now_utc() const override;
  int utc_offset_minutes() const override;
  double monotonic_seconds() const override;
};

/// A clock that tests set and advance. Starts at 2024-01-01 00:00:00 UTC, offset 0.
class FakeClock : public Clock {
 public:
  FakeClock();
  explicit FakeClock(std::chrono::system_clock::time_point start, int offset_minutes = 0);
  std::chrono::system_clock::time_point now_utc() const override { return now_; }
  int utc_offset_minutes() const override { return offset_; }
  double monotonic_seconds() const override { return mono_; }
  void frame_passed(double real_dt) override;

  /// Sets the wall clock (the monotonic clock does not move).
  void set(std::chrono::system_clock::time_point t) { now_ = t; }
  void set_utc_offset_minutes(int m) { offset_ = m; }
  /// Moves both clocks forward by `seconds` (may be fractional).
  void advance(double seconds);
  /// When true, every engine frame advances both clocks by its real frame time.
  bool advance_with_frames = false;

 private:
  std::chrono::system_clock::time_point now_;
  int offset_ = 0;
  double mono_ = 0;
};

}  // namespace eng
