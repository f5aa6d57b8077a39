// GameScript_Adv_Battle: the ends of the taming phase. The flying objects report them: the tamed egg
// when it reaches the trainer's hand, the egg on the ground when it shows the escape.
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {

void GameScript_Adv_Battle::Taming_Success_End() {
  if (EffectManager* hub = EffectManager::instance.get())
    hub->INGAME_GETEQ_POPUP(EquipmentType::Monster, GET_MONSTER_INDEX);
}

void GameScript_Adv_Battle::Taming_Fail_End() {
  if (ItemManager_InBattle* factory = ItemManager_InBattle::instance.get()) {
    const eng::Vec3 at = Pos_E_Taming ? Pos_E_Taming->transform().position() : transform().position();
    factory->MAKE_TAMING_MON_BYE(at, transform().rotation());
  }
  if (EffectManager* hub = EffectManager::instance.get()) hub->INGAME_FAIL_POPUP();
}

}  // namespace rvd
