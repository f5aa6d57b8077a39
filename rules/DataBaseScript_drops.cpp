#include <algorithm>
#include <climits>
#include <cstdint>

#include "rules/DataBaseScript.hpp"

// Battle drops and the rules of the dungeon modes.

namespace rvd {
namespace {

/// Stage count answered for a mode the game does not have.
constexpr int kStagesOfUnknownMode = 10;

}  // namespace

int DataBaseScript::Get_Max_Stage_Dungeon(int mode_) const {
  switch (mode_) {
    case 1:
      return MAX_MODE_1_STAGE;
    case 2:
      return MAX_MODE_2_DARKCASTLE;
    case 3:
      return MAX_MODE_3_BEAST;
    case 4:
      return MAX_MODE_4_CHEST;
    case 5:
      return MAX_MODE_5_NAZARIC;
    case 6:
      return MAX_MODE_6_BONG;
    case 7:
      return MAX_MODE_7_GOLEM;
    case 8:
      return MAX_MODE_8_DRAGON;
    case 9:
      return MAX_MODE_9_ADV;
    case 10:
      return MAX_MODE_10_UNLIMITTOWER;
    case 11:
      return MAX_MODE_11_ARENA;
    case 12:
      return MAX_MODE_12_ELDERDRAGON;
    default:
      return kStagesOfUnknownMode;
  }
}

int DataBaseScript::Get_Arena_Level_by_AP(int arena_point_) const {
  // Arena points come from the save record; a record holding an absurd count must not overflow.
  const std::int64_t p = arena_point_;
  std::int64_t level = 2 * p + 1;
  if (p >= 101 && p <= 200) {
    level = 3 * p;
  } else if (p >= 201 && p <= 300) {
    level = 4 * p;
  } else if (p >= 301 && p <= 400) {
    level = 5 * p;
  } else if (p >= 401 && p <= 500) {
    level = 10 * p;
  }
  return static_cast<int>(std::clamp<std::int64_t>(level, INT_MIN, INT_MAX));
}

}  // namespace rvd
