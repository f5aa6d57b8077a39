#pragma once
// The throws of the pickups, as forces in newtons: whole numbers drawn with the upper bound left out,
// x first. A coin or token of a battle flies back (left) and up, the lobby chest's either way and
// up, equipment forward and up; materials of the lobby chest are thrown along their own axes.
#include "engine/core/Math.hpp"

namespace eng {
class Random;
}

namespace rvd::pickup_throw {

/// x in [-200, -101], y in [0, 249].
eng::Vec2 battle_coin(eng::Random& random);
/// x in [-100, 99], y in [50, 249].
eng::Vec2 lobby_coin(eng::Random& random);
/// x in [0, 149], y in [100, 249].
eng::Vec2 equipment(eng::Random& random);
/// Right in [-100, 99], up in [100, 299]: the lobby material's forces along its own axes.
eng::Vec2 lobby_material(eng::Random& random);

}  // namespace rvd::pickup_throw
