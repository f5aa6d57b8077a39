/*
 * Runs the pet's attack cycle. SetPetData gathers the cooldown, damage, element and templates
 * once, on_frame charges the counter during battle, and toattack spends the charge and starts the
 * routine that shows the effects and spawns the hit. The button and the automatic setting share
 * toattack, so both obey the same cooldown.
 */
#include "battle/pet/Pet_Script.hpp"

#include <algorithm>
#include <cstddef>

#include "battle/BattleMessages.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/DamagePacket.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {

namespace {

/// Entry `i` of `list`, or none when the list has no such entry; a slash may be left unset.
eng::TemplateRef entry(const eng::TemplateList& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : nullptr;
}

bool in_battle() {
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  return battle && battle->InBattle;
}

}  // namespace

void Pet_Script::on_start() { Stream_Attack = 0; }

void Pet_Script::SetPetData(int index_) {
  Index_Pet = index_;
  if (index_ <= 0) return;
  Active_This = true;
  if (const DataBaseScript* rules = DataBaseScript::instance.get()) {
    Coldtime_Attack = rules->GetData_Pet_Coldtime(index_);
    Final_Dam = rules->GetData_Pet_Atk_Final(index_);
  }
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get())
    Elemental_This = qel->Get_Elemental_Eq(EquipmentType::Pet, index_);
  // Applied after the lookup so the floor also holds when the rules are absent: the default damage
  // of 1 becomes 10.
  Final_Dam = std::max(Final_Dam, kLeastDamage);
  if (const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get()) {
    FX_SLASH = entry(factory->FX_SLASH_PET, Elemental_This);
    Bim_Attack = eng::pick(factory->OB_ATTACK_PET, Elemental_This);
  }
  send_bim_data_end = {static_cast<float>(Elemental_This), static_cast<float>(Final_Dam), 0, 100, 0};
}

void Pet_Script::on_frame() {
  if (!Active_This || !in_battle()) return;
  Stream_Attack += eng::time().delta();
  if (Stream_Attack >= Coldtime_Attack) {
    Bool_On_Skill = true;
    // An automatic attack resets the counter at once, so the bar below already shows 0 this frame,
    // while the ready flag stays set until the next one.
    if (settings::Pet_Auto.get() == 1) toattack();
  } else {
    Bool_On_Skill = false;
  }
  // The counter keeps growing while a charged pet waits for the button, so the share is held at 1;
  // 7.5 of 15 seconds gives 0.5.
  float_at_bar = std::clamp(Stream_Attack / Coldtime_Attack, 0.0f, 1.0f);
}

void Pet_Script::toattack() {
  if (Stream_Attack < Coldtime_Attack) return;
  // Reset before the routine starts, so a second press during its delay fails the check above.
  Stream_Attack = 0;
  start_routine(Wait_Attack(), "Wait_Attack");
}

eng::Routine Pet_Script::Wait_Attack() {
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    if (Pos_Body) fx->MAKE_FX_Charge(Elemental_This, kChargeDepth, Pos_Body->transform().position(), transform().rotation());
  co_await eng::seconds(kAttackDelay);
  if (Ani_Pet) Ani_Pet->set_trigger("attack");
  // Without an origin the attack ends here, with its cooldown already spent.
  if (!Pos_Attack) co_return;
  // Read after the delay, so the hit starts where the anchor is now and not where it was at the
  // press.
  const eng::Vec3 at = Pos_Attack->transform().position();
  const eng::Quat rot = Pos_Attack->transform().rotation();
  if (FX_SLASH) eng::spawn(FX_SLASH, at, rot);
  send_damage(eng::spawn(Bim_Attack, at, rot), send_bim_data_end);
}

}  // namespace rvd
