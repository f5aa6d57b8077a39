/*
 * Fills a four-word state from the seed with splitmix64, steps it with xoshiro128**, and maps the
 * words to ranges. A range call takes a queued scripted value first, which leaves the generator
 * state untouched, and otherwise draws exactly one word.
 */
#include "engine/io/Random.hpp"

#include <algorithm>

namespace eng {

namespace {
// k must lie in 1 to 31, as a shift by 32 is undefined; the calls here use 7 and 11.
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  const std::uint64_t a = splitmix64(x);
  const std::uint64_t b = splitmix64(x);
  s_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
        static_cast<std::uint32_t>(b >> 32)};
  if (s_[0] == 0 && s_[1] == 0 && s_[2] == 0 && s_[3] == 0) s_[0] = 1;  // the all-zero state is stuck
}

std::uint32_t Random::next_u32() {
  const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 11);
  return result;
}

float Random::map_closed(std::uint32_t bits24, float a, float b) {
  bits24 &= kMax24;
  // Answered directly, because a + (b - a) may round to something other than b.
  if (bits24 == kMax24) return b;
  const float u = static_cast<float>(bits24) / static_cast<float>(kMax24);
  const float r = a + (b - a) * u;
  // Rounding may step just past an end; min and max put the ends in order when b < a.
  return std::clamp(r, std::min(a, b), std::max(a, b));
}

int Random::map_half_open(std::uint32_t bits32, int a, int b) {
  if (b <= a) return a;
  // Widened first, since b - a can overflow int: the full int range spans 4294967295.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // For a = 10 and b = 20, the word 0x80000000 gives offset 5, so 15, and the largest word gives
  // 9, so 19.
  const std::uint64_t off = (static_cast<std::uint64_t>(bits32) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(off));
}

float Random::range(float a, float b) {
  if (!floats_.empty()) {
    const float v = floats_.front();
    floats_.pop_front();
    return std::clamp(v, std::min(a, b), std::max(a, b));
  }
  // Keeps the top 24 bits, which a float holds exactly.
  return map_closed(next_u32() >> 8, a, b);
}

int Random::range(int a, int b) {
  if (!ints_.empty()) {
    const int v = ints_.front();
    ints_.pop_front();
    return b <= a ? a : std::clamp(v, a, b - 1);
  }
  // An empty range still draws a word, so the stream advances alike whatever the bounds.
  return map_half_open(next_u32(), a, b);
}

void Random::script_floats(std::vector<float> values) { floats_.insert(floats_.end(), values.begin(), values.end()); }

void Random::script_ints(std::vector<int> values) { ints_.insert(ints_.end(), values.begin(), values.end()); }

}  // namespace eng
