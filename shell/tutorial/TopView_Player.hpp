#pragma once
// TopView_Player: walks the trainer figure over the top-view world with the on-screen stick. Each
// frame it moves the figure by the stick's raw deflection (so a touch inside the dead zone still
// drifts it, slowly), turns it to face the way it goes, lights the glow arrows around the stick and
// tells the trainer whether to play its walk.
//
// The trainer is told through its IWalkingFigure on `Player_Script`, the figure's trainer object:
// the trainer belongs to the battle, which this room may not include.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Joystick.hpp"

namespace rvd {

class TopView_Player : public eng::Component {
 public:
  /// Deflection, on either axis, beyond which the stick counts as used (walk and glows).
  static constexpr float kDeadZone = 0.1f;
  /// Vertical deflection from which the up and down glows show.
  static constexpr float kVerticalGlow = 0.2f;
  /// Units per second at full deflection, speed 1 and no buff.
  static constexpr float kWalkFactor = 1.5f;

  /// The walk component of the world scene; set when it is created.
  static eng::Ref<TopView_Player> instance;

  /// The on-screen stick; its position is the deflection, −1..1 on each axis.
  eng::Ref<eng::ui::Joystick> Joystick_This;
  /// The figure that is moved and flipped.
  eng::Obj Player_Ob;
  /// A turning part of the figure (no behaviour depends on it).
  eng::Obj Player_Rotaion;
  /// The figure's trainer object; its IWalkingFigure is told every frame whether to walk.
  eng::Obj Player_Script;
  /// Base speed.
  float Speed_This = 1;
  /// Speed factor; 1 + percent × 0.01 after Change_Buff_Spd.
  float Spd_Up_Buff = 1;
  /// Turning speed (no behaviour depends on it).
  float rotationSpeed = 20;
  /// [0] the right glow, [1] the left glow.
  std::array<eng::Obj, 2> ON_RIGHT;
  /// [0] the up glow, [1] the down glow.
  std::array<eng::Obj, 2> ON_UP;
  /// The stick is deflected past the dead zone this frame.
  bool Bool_Use_Joystick = false;

  void on_created() override;
  void on_frame() override;

  /// Spd_Up_Buff = 1 + plus_persent_ × 0.01.
  void Change_Buff_Spd(float plus_persent_);
  /// Turns the figure to the rotation whose Euler angles (degrees) are `direction`, when the squared
  /// length of `direction` exceeds 0.1.
  void FaceMovementDirection(eng::Vec3 direction);

 private:
  /// Lights the glows that the deflection of this frame calls for and puts the others away.
  void show_glows() const;

  float Posx = 0;
  float Posy = 0;
  eng::Vec3 Vec3_Right{1, 1, 1};
  eng::Vec3 Vec3_Left{-1, 1, 1};
};

}  // namespace rvd
