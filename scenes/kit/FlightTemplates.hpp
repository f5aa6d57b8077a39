#pragma once
// FlightTemplates: the flying objects of taming and of fallen monsters. The trainer throws the
// taming ball and the fruit from its skill point in an arc that meets the taming monster where the
// battle scene places it; the ball leaves the egg on the ground, which hops in place until its
// result; the tamed egg and the eggs of fallen monsters hop away and then home on a hand, each inside
// a "HandCollider" trigger. None of them has a time-out: these forces and the scene's anchors are
// what make every flight end. Each egg holds one figure per egg kind (or element) 0 to 5; the taming
// eggs show the normal egg until told otherwise, the eggs of fallen monsters none.
#include "engine/core/Template.hpp"

namespace rvd {

class EffectManager_Battle;

class FlightTemplates {
 public:
  /// Egg figures per egg: egg kinds (and elements) 0 to 5.
  static constexpr int kEggFigures = 6;
  /// The arc of the ball and the fruit: push in newtons along the thrower's right and up, on a body
  /// of 1 kg under full gravity (about one second from the trainer's skill point to the monster).
  static constexpr float kThrowRight = 675;
  static constexpr float kThrowUp = 220;
  /// The egg on the ground: a hop under half gravity that brings it back to the ground as its
  /// result shows, a little toward the trainer.
  static constexpr float kHopRight = -25;
  static constexpr float kHopUp = 184;
  static constexpr float kHopGravity = 0.5f;
  static constexpr float kWaitSeconds = 1.5f;
  /// Radius of the flying objects' trigger, in world units.
  static constexpr float kRadius = 0.3f;
  /// Seconds the egg of a fallen monster lies before its flying egg comes out.
  static constexpr float kDeathEggSeconds = 1.0f;
  /// Seconds the hit, failure and arrival effects stay.
  static constexpr float kEffectSeconds = 1.0f;

  /// The taming ball (the trainer's `OB_TAMING_EGG`).
  static eng::TemplateRef ball();
  /// The thrown fruit by fruit index 0 to 2 (the trainer's `OB_THROW_FRUIT`).
  static const eng::TemplateList& fruits();
  /// The egg on the ground the ball leaves, and the tamed egg it hands over to.
  static eng::TemplateRef egg_on_ground();
  static eng::TemplateRef tamed_egg();
  /// Sets the eggs of fallen monsters on the world effect player.
  static void set_templates(EffectManager_Battle& fx);
};

}  // namespace rvd
