/*
 * Moves the trainer figure from one stick reading per frame. The frame step first stores that
 * reading in Posx, Posy and Bool_Use_Joystick, and the movement, the flip, the glows and the walk
 * signal all work from those fields, so the sampling has to stay ahead of them.
 */
#include "shell/tutorial/TopView_Player.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "shell/tutorial/IWalkingFigure.hpp"

namespace rvd {

namespace {
/// Squared length a facing direction must exceed.
constexpr float kMinFacingSquared = 0.1f;
}  // namespace

eng::Ref<TopView_Player> TopView_Player::instance;

void TopView_Player::on_created() { instance = this; }

void TopView_Player::on_frame() {
  const eng::Vec2 stick = Joystick_This ? Joystick_This->position : eng::Vec2{};
  Posx = stick.x;
  Posy = stick.y;
  Bool_Use_Joystick = Posx >= kDeadZone || Posx <= -kDeadZone || Posy >= kDeadZone || Posy <= -kDeadZone;

  if (Player_Ob) {
    const float dt = eng::time().delta();
    eng::Transform& figure = Player_Ob->transform();
    // At full right deflection, speed 1 and factor 1, a frame of 0.02 s moves the figure 1 × 0.02
    // × 1.5 = 0.03 units.
    figure.translate_local({Spd_Up_Buff * Posx * dt * Speed_This * kWalkFactor,
                            Spd_Up_Buff * Posy * dt * Speed_This * kWalkFactor, 0.0f});
    // A Posx of exactly zero passes neither test, so the figure keeps its last side while it goes
    // straight up or down.
    if (Posx > 0.0f) figure.set_local_scale(Vec3_Right);
    if (Posx < 0.0f) figure.set_local_scale(Vec3_Left);
  }
  show_glows();
  // Told as a message would tell it: a hidden trainer hears nothing.
  if (Player_Script && Player_Script->active_in_tree())
    for (IWalkingFigure* figure : Player_Script->find_all<IWalkingFigure>()) figure->toWalk(Bool_Use_Joystick);
}

void TopView_Player::show_glows() const {
  bool right = false, left = false, up = false, down = false;
  if (Bool_Use_Joystick) {
    // Exactly −0.1 walks but lights no left glow: the left test is strict, the right one is not.
    if (Posx >= kDeadZone) right = true;
    if (Posx < -kDeadZone) left = true;
    // A vertical deflection of 0.15 already walks but lights neither of these glows.
    if (Posy >= kVerticalGlow) up = true;
    if (Posy <= -kVerticalGlow) down = true;
  }
  show(ON_RIGHT[0], right);
  show(ON_RIGHT[1], left);
  show(ON_UP[0], up);
  show(ON_UP[1], down);
}

// A value of 20 gives 1.2; each call replaces the previous factor instead of stacking on it.
void TopView_Player::Change_Buff_Spd(float plus_persent_) { Spd_Up_Buff = 1.0f + plus_persent_ * 0.01f; }

void TopView_Player::FaceMovementDirection(eng::Vec3 direction) {
  if (!Player_Ob || eng::Vec3::dot(direction, direction) <= kMinFacingSquared) return;
  Player_Ob->transform().set_rotation(eng::Quat::euler_deg(direction.x, direction.y, direction.z));
}

}  // namespace rvd
