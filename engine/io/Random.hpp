#pragma once
// Random: the one random stream of the engine. Our own generator (xoshiro128**) and our own
// mapping to ranges, so seeded results are the same with every compiler and standard library.
// Float ranges include both ends; int ranges exclude the upper end.
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace eng {

class Random {
 public:
  /// Largest 24-bit draw; u = next24 / kMax24 maps it onto [0, 1] with both ends reachable.
  static constexpr std::uint32_t kMax24 = (1u << 24) - 1;

  explicit Random(std::uint64_t seed = 1) { this->seed(seed); }
  /// Restarts the stream from `seed` (scripted values are kept).
  void seed(std::uint64_t seed);
  /// Uniform float in the closed range [a, b] (also when b < a).
  float range(float a, float b);
  /// Uniform int in [a, b); a when b <= a.
  int range(int a, int b);
  /// Uniform float in [0, 1].
  float value() { return range(0.0f, 1.0f); }
  /// The raw 32-bit output of the generator.
  std::uint32_t next_u32();

  /// Float mapping: a + (b - a) * (bits24 / kMax24), kept inside [a, b]; bits24 = kMax24 gives b.
  static float map_closed(std::uint32_t bits24, float a, float b);
  /// Int mapping by multiply-shift: a + (bits32 * (b - a)) >> 32; a when b <= a.
  static int map_half_open(std::uint32_t bits32, int a, int b);

  /// Tests: the next float draws return these values (held inside the asked range).
  void script_floats(std::vector<float> values);
  /// Tests: the next int draws return these values (held inside the asked range).
  void script_ints(std::vector<int> values);

 private:
  std::array<std::uint32_t, 4> s_{};
  std::deque<float> floats_;
  std::deque<int> ints_;
};

}  // namespace eng
