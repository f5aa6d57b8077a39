/*
 * Shared working of attack objects: it keeps the condition, pushes the body off and delivers the
 * hit. Bool_Player_Skill must be set before Start_Shot, which takes the direction from it. On a
 * touch, hit_step either passes the whole hit to a spawned explosion or applies it to the unit
 * itself.
 */
#include "battle/attacks/AttackObject.hpp"

#include "battle/BattleMessages.hpp"
#include "battle/IEnemy.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Body2D.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {
constexpr eng::Vec3 kMirrored{-1, 1, 1};
}  // namespace

const eng::MessageMap* AttackObject::message_map() const {
  static const auto m =
      eng::MessageMap::of<AttackObject>().on(msg::SET_DAMAGE, &AttackObject::set_damage_message).done();
  return &m;
}

void AttackObject::set_damage_message(eng::Shared<float> packet) { SET_DAMAGE(damage_packet_of(packet)); }

void AttackObject::Condition_Hit(const ConditionPacket& getfloatarray_) {
  senddata_sp = getfloatarray_;
  // An index below 1 means no condition: explode_at and hit_step then deliver none.
  SP_INDEX = trunc_to_int(getfloatarray_[ConditionPacketEntry::Slot]);
  SP_TIME = getfloatarray_[ConditionPacketEntry::Duration];
}

void AttackObject::Start_Shot() {
  if (Bool_Player_Skill) {
    Shot_Speed_Final = Speed;
  } else {
    Shot_Speed_Final = -Speed;
    transform().set_local_scale(kMirrored);
  }
  // Tested after the mirroring, so an attack without speed still faces its side's way.
  if (Speed <= 0) return;
  // One continuous force, not an impulse: the body then flies on by itself.
  if (eng::Body2D* body = rg.get()) {
    const eng::Vec3 right = transform().right();
    body->add_force({right.x * Shot_Speed_Final, right.y * Shot_Speed_Final}, eng::ForceMode::Continuous);
  }
}

eng::Vec3 AttackObject::place_effect(eng::Obj touched) {
  // Falls back to this object when nothing was touched.
  POS_EF_ = Bool_Fx_Out_OtherObject && touched ? touched : obj();
  return POS_EF_->transform().position();
}

void AttackObject::explode_at(eng::Obj touched) {
  const eng::Vec3 at = place_effect(touched);
  // The explosion is made whatever the effect setting; without an IAttack it only shows itself.
  launch_attack(FX_HIT, at, transform().rotation(), Bool_Player_Skill, send_bim_data,
                SP_INDEX >= 1 ? &senddata_sp : nullptr);
}

void AttackObject::hit_step(eng::Obj touched) {
  if (EXPLOSION) {
    // The explosion carries damage and condition, so the touched unit is not also hit here.
    explode_at(touched);
    return;
  }
  // The point is taken before the hit, which may remove the unit.
  const eng::Vec3 at = place_effect(touched);
  if (IEnemy* unit = touched->find<IEnemy>()) {
    hit_unit(*unit);
    if (SP_INDEX >= 1) unit->Condition_Hit(senddata_sp);
  }
  // Purely visual at this point, hence subject to the effect setting.
  if (FX_HIT && ItemManager_InBattle::Check_Bool_Sprite_Effect_On())
    eng::spawn(FX_HIT, at, transform().rotation());
}

}  // namespace rvd
