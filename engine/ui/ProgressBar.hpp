#pragma once
// ProgressBar: a bar or slider with a value in 0..1; bindings run whenever the value changes.

#include <functional>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Widget.hpp"

namespace eng::ui {

class ProgressBar : public Widget {
 public:
  /// The value, 0..1.
  float value() const { return value_; }
  /// Sets the value clamped to 0..1 and runs every on_change binding when it changed (also while disabled).
  void set_value(float v);

  Ref<Sprite> foreground;                       ///< the sprite that shows the filled part
  std::vector<std::function<void()>> on_change; ///< bindings set by the scene builder

 private:
  float value_ = 0;
};

}  // namespace eng::ui
