/*
 * Counts elapsed time from a restart and writes the blended value to the object at each advance
 * until the end is reached.
 */
#include "engine/view/Tween.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/view/ObjectAlpha.hpp"

namespace eng {

void Tween::restart() {
  elapsed_ = 0;
  playing_ = true;
  apply(0);
}

void Tween::on_enabled() {
  if (play_on_enable) restart();
}

void Tween::advance(float dt) {
  if (!playing_) return;
  elapsed_ += dt;
  // During the delay the property is not written again after restart() set it.
  if (elapsed_ < delay) return;
  const float u = duration > 0 ? std::clamp((elapsed_ - delay) / duration, 0.0f, 1.0f) : 1.0f;
  apply(u);
  if (u >= 1.0f) playing_ = false;
}

void Tween::apply(float u) {
  // The end takes `to` itself, free of rounding error.
  const Vec3 v = u >= 1.0f ? to : from + (to - from) * u;
  switch (prop) {
    case Prop::Alpha: set_object_alpha(object(), v.x); break;
    case Prop::Position: transform().set_local_position(v); break;
    case Prop::Scale: transform().set_local_scale(v); break;
  }
}

}  // namespace eng
