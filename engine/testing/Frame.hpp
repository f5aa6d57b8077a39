#pragma once
// The frame time tests step by: 1/64 s is exact in binary, so game time adds up without rounding
// and per-frame accumulators reach their thresholds on a predictable frame.

namespace eng::testing {

inline constexpr float kFrame = 1.0f / 64.0f;

}  // namespace eng::testing
