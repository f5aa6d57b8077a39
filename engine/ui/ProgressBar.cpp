/*
 * Turns NaN into 0, clamps to 0..1, and runs the bindings only if the stored value differs,
 * through the current engine's guard when there is one.
 */
#include "engine/ui/ProgressBar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"

namespace eng::ui {

void ProgressBar::set_value(float v) {
  const float clamped = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  if (clamped == value_) return;
  // Stored before the bindings run, so they read the new value.
  value_ = clamped;
  // A copy: a binding may change the list.
  const auto bindings = on_change;
  for (const auto& fn : bindings) {
    if (!fn) continue;
    if (has_current()) {
      current().guard(this, "on_change", fn);
    } else {
      fn();
    }
  }
}

}  // namespace eng::ui
