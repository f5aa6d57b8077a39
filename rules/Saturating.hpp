#pragma once
// 64-bit products and sums held to the int64_t range, for rule formulas whose inputs come from a
// record or a table: a level cube or square times a base can pass even 64 bits when a broken
// record holds a huge level, and a signed overflow would be undefined. Narrow the result with
// saturate_to_int (Numbers.hpp).

#include <cstdint>
#include <limits>

namespace rvd {

/// a x b, held to the int64_t range.
inline std::int64_t mul_saturating(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

/// a + b, held to the int64_t range.
inline std::int64_t add_saturating(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return a < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace rvd
