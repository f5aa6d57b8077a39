#include "battle/pickups/PickupThrows.hpp"

#include "engine/io/Random.hpp"

namespace rvd::pickup_throw {

namespace {
/// A force of whole newtons, x drawn from [x0, x1) before y from [y0, y1).
eng::Vec2 draw(eng::Random& random, int x0, int x1, int y0, int y1) {
  const int x = random.range(x0, x1);
  const int y = random.range(y0, y1);
  return {static_cast<float>(x), static_cast<float>(y)};
}
}  // namespace

eng::Vec2 battle_coin(eng::Random& random) { return draw(random, -200, -100, 0, 250); }
eng::Vec2 lobby_coin(eng::Random& random) { return draw(random, -100, 100, 50, 250); }
eng::Vec2 equipment(eng::Random& random) { return draw(random, 0, 150, 100, 250); }
eng::Vec2 lobby_material(eng::Random& random) { return draw(random, -100, 100, 100, 300); }

}  // namespace rvd::pickup_throw
