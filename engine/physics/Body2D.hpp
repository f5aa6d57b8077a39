#pragma once
// Body2D: moves its object in the flat world at each fixed step.
//   Dynamic    velocity changes by (sum of continuous forces / mass + gravity × gravity_scale) × step,
//              impulses change it at once by impulse / mass; drag slows it; then it moves.
//   Kinematic  moves by its velocity; ignores forces and gravity.
//   Static     never moves.
// A continuous force lasts one step: Δv = F / m × 0.02 s. sleep() stops a body until a force or a
// new velocity wakes it.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace eng {

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Continuous, Impulse };

class Body2D : public Component {
 public:
  BodyType type = BodyType::Dynamic;
  float mass = 1;           ///< kilograms; values at or below kMinMass count as kMinMass
  float gravity_scale = 1;  ///< multiplies the world's gravity; 0 floats
  float drag = 0;           ///< linear damping per second; 0 keeps the speed
  Vec2 velocity{};          ///< world units per second

  /// Smallest mass used in the integration, so a zero mass never divides by zero.
  static constexpr float kMinMass = 1e-4f;

  /// Adds a force in newtons for the next step (Continuous) or an impulse now (Impulse); a dynamic
  /// body wakes, other bodies ignore it.
  void add_force(Vec2 f, ForceMode m = ForceMode::Continuous);
  /// Velocity 0 and no gravity until a force or a velocity change wakes the body.
  void sleep();
  /// True between sleep() and the wake-up.
  bool sleeping() const { return sleeping_; }

  /// One fixed step of `h` seconds: integrate and move (called by the physics world).
  void integrate(Vec2 gravity, float h);

 private:
  Vec2 force_{};
  bool sleeping_ = false;
};

}  // namespace eng
