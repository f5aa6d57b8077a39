#pragma once
// Time: the frame clock. Game time is real frame time times the time scale (1 normal, 1.25 and
// 1.5 faster, 0 paused); every wait, lifetime and fixed step counts game time.
#include <cstdint>

namespace eng {

class Time {
 public:
  /// Game seconds per fixed (physics) step.
  static constexpr double kFixedStep = 0.02;
  /// Tolerance of the engine's own time comparisons, in seconds (1 µs).
  static constexpr double kTolerance = 1e-6;

  /// This frame's game time in seconds (real frame time × scale), float32; 1/64 in tests.
  float delta() const { return delta_; }
  /// This frame's real time in seconds.
  float unscaled_delta() const { return unscaled_delta_; }
  /// Game clock in seconds since the engine started (sum of the scaled frame times).
  double now() const { return now_; }
  /// Real seconds since the engine started (sum of the real frame times).
  double unscaled_now() const { return unscaled_now_; }
  /// Number of the current frame; 0 before the first step.
  std::uint64_t frame() const { return frame_; }
  /// The time scale; 1 by default.
  float scale() const { return scale_; }
  /// Sets the time scale from the next frame on (negative or NaN counts as 0); survives scene loads.
  void set_scale(float s) { scale_ = s >= 0.0f ? s : 0.0f; }

 private:
  friend class Engine;
  void advance(float real_dt) {
    ++frame_;
    unscaled_delta_ = real_dt;
    delta_ = real_dt * scale_;
    now_ += static_cast<double>(delta_);
    unscaled_now_ += static_cast<double>(real_dt);
  }

  float delta_ = 0;
  float unscaled_delta_ = 0;
  double now_ = 0;
  double unscaled_now_ = 0;
  std::uint64_t frame_ = 0;
  float scale_ = 1;
};

}  // namespace eng
