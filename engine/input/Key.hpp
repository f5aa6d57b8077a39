#pragma once
// Key: the keys the game reads. The device's back key arrives as Escape.

namespace eng {

enum class Key { Escape, Return, Space };

/// Number of keys (for tables indexed by Key).
inline constexpr int kKeyCount = 3;

}  // namespace eng
