/*
 * Moves its object towards the followed one, by a jump or by linear interpolation.
 */
#include "feedback/scene/Cam_Follow.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

namespace rvd {

void Cam_Follow::on_fixed_step() {
  if (Pos_Follow) Follow_Target();
}

void Cam_Follow::Follow_Target() {
  if (!Pos_Follow) return;
  Pos_ = Pos_Follow->transform().position();
  if (!Bool_Smooth_Follow) {
    transform().set_position(Pos_);
    return;
  }
  // At 0.25 a gap of 8 shrinks to 6, then 4.5; a negative or NaN factor becomes 0 and holds the
  // camera still.
  const float f = time_ > 0.0f ? std::min(time_, 1.0f) : 0.0f;
  const eng::Vec3 here = transform().position();
  transform().set_position(here + (Pos_ - here) * f);
}

}  // namespace rvd
