/*
 * Turns contact with an enemy unit into the next stage of the attempt: the stored outcome and egg
 * kind are handed to a newly spawned egg, then monster and ball are destroyed.
 */
#include "battle/flights/Trainer_Taming_Ball.hpp"

#include "battle/BattleMessages.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Contact.hpp"

namespace rvd {

void Trainer_Taming_Ball::on_trigger_enter(const eng::Contact& contact) {
  if (contact.other_tag() != kTagEnemyUnit) return;
  const eng::Obj monster = contact.other;
  const eng::Vec3 at = transform().position();
  const eng::Quat rot = transform().rotation();
  // Zero means effects are shown; any other stored value suppresses both.
  const bool effects = settings::effect2d_on.get() == 0;
  if (FX_HIT && effects) eng::spawn(FX_HIT, at, rot);
  if (effects) eng::spawn(FX_OTHER, monster->transform().position(), rot);
  const eng::Obj egg = eng::spawn(FX_NEXT_EGG, at, rot);
  // Without these two messages the egg would act on its own initial values, not on this throw's.
  eng::send(egg, "Set_Success", Bool_Catch);
  eng::send(egg, "Set_Egg", Numb_Egg);
  eng::destroy(monster);
  eng::destroy(obj());
}

}  // namespace rvd
