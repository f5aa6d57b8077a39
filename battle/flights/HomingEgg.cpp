/*
 * Adds the hop and the arrival to the homing flight; members supply the sideways force and their
 * own reactions.
 */
#include "battle/flights/HomingEgg.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Random.hpp"
#include "engine/physics/Body2D.hpp"

namespace rvd {

// The engine's upper bound is exclusive, so hi + 1 lets hi itself come up.
int HomingEgg::draw(int lo, int hi) { return eng::random().range(lo, hi + 1); }

void HomingEgg::on_wait() {
  const int x = hop_sideways();
  const int y = draw(kHopUpMin, kHopUpMax);
  if (eng::Body2D* body = object().find<eng::Body2D>())
    body->add_force({static_cast<float>(x), static_cast<float>(y)}, eng::ForceMode::Continuous);
  // Runs even when the object has no body to push.
  on_hop();
}

void HomingEgg::on_arrival(const eng::Contact&) {
  eng::spawn(EF_HIT, transform().position(), transform().rotation());
  on_home();
}

}  // namespace rvd
