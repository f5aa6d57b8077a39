/*
 * Runs one chain from the value message: Set_Skill_Data stores the value and calls Shot_Ball,
 * which pushes the body and starts WaitBomb, which ends in BOMB_WAIT. The side must be told first,
 * because the push direction is worked out within the value message itself.
 */
#include "battle/trainer/skills/Trainer_Skill_Ball.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Body2D.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"

namespace rvd {

namespace {
/// The burst effect of `FX_Elect`.
constexpr int kBurstEffect = 0;
}  // namespace

const eng::MessageMap* Trainer_Skill_Ball::message_map() const {
  static const auto m = eng::MessageMap::of<Trainer_Skill_Ball>()
                            .on("Set_Bool_Player", &Trainer_Skill_Ball::Set_Bool_Player)
                            .on("Set_Skill_Data", &Trainer_Skill_Ball::Set_Skill_Data)
                            .done();
  return &m;
}

void Trainer_Skill_Ball::Set_Skill_Data(float getdata_) {
  Send_Data = getdata_;
  Shot_Ball();
}

void Trainer_Skill_Ball::Shot_Ball() {
  if (eng::Body2D* body = object().find<eng::Body2D>()) {
    // A Speed of 300 pushes by 300 for the player and -300 for the enemy. Speed_Up is not
    // mirrored.
    const float push = Bool_Player_Skill ? Speed : -Speed;
    const eng::Vec3 right = transform().right();
    const eng::Vec3 up = transform().up();
    body->add_force({right.x * push, right.y * push});
    body->add_force({up.x * Speed_Up, up.y * Speed_Up});
  }
  // Started outside the body check, so a ball without a body still bursts where it stands.
  start_routine(WaitBomb(), "WaitBomb");
}

eng::Routine Trainer_Skill_Ball::WaitBomb() {
  co_await eng::seconds(Bomb_Time);
  BOMB_WAIT();
}

void Trainer_Skill_Ball::BOMB_WAIT() {
  const eng::Vec3 at = transform().position();
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_ELECT(kBurstEffect, at, transform().rotation());
  if (OB_SKILL) {
    // Takes the template's own rotation, so any turn of the ball in flight does not tilt the area.
    const eng::Obj area = eng::spawn(OB_SKILL, at, OB_SKILL->rotation);
    eng::send(area, "Set_Bool_Player", Bool_Player_Skill);
    eng::send(area, "Set_Skill_Data", Send_Data);
  }
  eng::destroy(obj());
}

}  // namespace rvd
