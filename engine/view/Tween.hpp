#pragma once
// Tween: moves one property of its object from `from` to `to` over `duration` game seconds after
// `delay`, linearly: alpha (in from.x / to.x, on every sprite and widget of the object), local
// position or local scale. It holds `to` at the end. With play_on_enable it starts over each time
// it is enabled (also at creation).

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace eng {

class Tween : public Component {
 public:
  enum class Prop { Alpha, Position, Scale } prop = Prop::Alpha;
  Vec3 from{};                ///< start value (alpha in x)
  Vec3 to{};                  ///< end value (alpha in x)
  float duration = 1;         ///< seconds of game time; 0 jumps to `to`
  float delay = 0;            ///< seconds before it moves
  bool play_on_enable = true;

  /// Starts over from the beginning: the property takes `from` now.
  void restart();
  /// True from a restart until `to` is reached.
  bool playing() const { return playing_; }
  /// Seconds since the last restart.
  float elapsed() const { return elapsed_; }

  void on_enabled() override;
  /// Animation phase: moves on by `dt` game seconds.
  void advance(float dt);

 private:
  void apply(float u);
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace eng
