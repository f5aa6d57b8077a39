/*
 * Fires a trainer's gestures at once and lets coroutines make the ball, fruit or attack object
 * after a short delay. The automatic attack runs from arm_attack, which caches the weapon's values
 * and templates, through on_frame, which fills Stream_Attack, to toattack and Wait_Attack, which
 * spawn what was cached. Arming has to come first, because on_frame returns early until
 * Bool_Active_InBattle is set. An unset anchor is replaced by the trainer's own place, and an
 * absent effect manager or item factory just leaves its effect out.
 */
#include "battle/trainer/TrainerFigure.hpp"

#include <algorithm>
#include <cstddef>

#include "battle/BattleMessages.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/pet/Pet_Script.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/SetOb_Parts.hpp"
#include "battle/trainer/SetOb_Pet.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

namespace {

/// The item kind of weapons, whose element the attack takes.
constexpr int kWeaponKind = 1;
/// The attack's packet: no critical chance, 100 percent critical damage, no pierce.
constexpr float kCriticalChance = 0;
constexpr float kCriticalDamage = 100;
constexpr float kPierce = 0;

// Uses the component's own position when the anchor is unset, so a throw or effect still has a
// starting point.
eng::Vec3 position_of(const eng::Obj& anchor, const eng::Component& fallback) {
  return anchor ? anchor->transform().position() : fallback.transform().position();
}

// Gives false when there is no battle controller, which holds the attack timer still just as a
// cleared InBattle does.
bool fighting() {
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  return battle && battle->InBattle;
}

/// Entry `index` of `list`, or none (quietly: a list may leave an element without a slash).
eng::TemplateRef entry_or_none(const eng::TemplateList& list, int index) {
  // With five entries, 0 to 4 give an entry while -1 and 5 give none. The sign is tested before
  // the cast to an unsigned size.
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// ---- dressing ----------------------------------------------------------------------------------------

void TrainerFigure::dress(std::initializer_list<eng::Ref<SetOb_Parts>> holders, int index_) {
  for (const eng::Ref<SetOb_Parts>& part : holders)
    if (part) part->SetOB(index_);
}

void TrainerFigure::Set_Trainer_Wp(int index_) { dress({Parts_Wp}, index_); }

void TrainerFigure::Set_Trainer_Pet(int index_) {
  if (Parts_Pet) Parts_Pet->SetOB(index_);
}

void TrainerFigure::Set_Pet_In_Battle() {
  // The record's pet is stored even when no fighting pet is attached, so equiped_pet still matches
  // the save.
  equiped_pet = DataManager::Instance()->gameData.Equiped_15_Pet;
  if (Pet_Set) Pet_Set->SetPetData(equiped_pet);
}

// ---- gestures -----------------------------------------------------------------------------------------

void TrainerFigure::gesture(float type) {
  if (!Animator_Trainer) return;
  // The type is set before the trigger, so the animator already holds the new value when it takes
  // the attack transition.
  Animator_Trainer->set_float("attackType", type);
  Animator_Trainer->set_trigger("attack");
}

void TrainerFigure::tobackward() {
  if (Animator_Move) Animator_Move->set_trigger("tobackward");
}

void TrainerFigure::toSummon() { gesture(kGestureSwing); }
void TrainerFigure::toSkill_Trainer() { gesture(kGestureSwing); }
void TrainerFigure::toSkill_TMon() { gesture(kGestureSwing); }
void TrainerFigure::toAttack_Down() { gesture(kGestureCatch); }

void TrainerFigure::toDeath() {
  if (Animator_Trainer) Animator_Trainer->set_trigger("death");
}

// The gesture does not depend on the effect manager: without one the trainer still drinks, but no
// effect rises.
void TrainerFigure::toPotion_Use_by_Index(int potion_index_) {
  gesture(kGesturePotion);
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_POTION_UP(potion_index_, position_of(Pos_Skill, *this), transform().rotation());
}

void TrainerFigure::toEmote(int index_) {
  if (ItemManager_InBattle* factory = ItemManager_InBattle::instance.get())
    factory->MAKE_EMOTE(index_, transform().position(), transform().rotation());
}

void TrainerFigure::Effect2D_LevelUp() {
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_LVUP(kLevelUpEffect, transform().position(), transform().rotation(), false, 0);
}

void TrainerFigure::Effect2D_LevelUp_Pet() {
  EffectManager_Battle* fx = EffectManager_Battle::instance.get();
  if (!fx) return;
  // Without a pet, or without a body anchor on it, the effect appears at the trainer's position
  // instead.
  const eng::Vec3 at = Pet_Set && Pet_Set->Pos_Body ? Pet_Set->Pos_Body->transform().position() : transform().position();
  fx->MAKE_EFFECT_LVUP(kLevelUpEffectPet, at, transform().rotation(), true, 0);
}

// ---- catching returning eggs -----------------------------------------------------------------------------

void TrainerFigure::toEggBack_Ani() { hand_up(kHandUpWait, kHandUpRest, "Wait_HandUP"); }

void TrainerFigure::toTaming_EggBack_Ani() { hand_up(kHandUpTameWait, kHandUpTameRest, "Wait_HandUP_Tame"); }

void TrainerFigure::hand_up(float wait, float rest, const char* label) {
  // Overlapping egg returns give one catch.
  if (Bool_Handup) return;
  start_routine(Wait_HandUP(wait, rest), label);
}

eng::Routine TrainerFigure::Wait_HandUP(float wait, float rest) {
  // Stays set through both waits and so keeps the gate in hand_up shut: 0.75 + 0.25 = 1 s for a
  // fallen monster's egg, 0.5 + 0.1 = 0.6 s for a tamed one.
  Bool_Handup = true;
  co_await eng::seconds(wait);
  toAttack_Down();
  co_await eng::seconds(rest);
  Bool_Handup = false;
}

// ---- taming throws --------------------------------------------------------------------------------------

void TrainerFigure::toTaming(bool bool_success, int egg_numb_) {
  gesture(kGestureSwing);
  Egg_Ele_Numb = egg_numb_;
  start_routine(Wait_Taming_Throw(bool_success), "Wait_Taming_Throw");
}

eng::Routine TrainerFigure::Wait_Taming_Throw(bool bool_success) {
  // The spawn point is read after this wait, so the ball leaves from where Pos_Skill is at the
  // release, not where it was when the swing began.
  co_await eng::seconds(kThrowDelay);
  // The outcome was fixed before the throw; the ball only carries it.
  const eng::Obj ball = eng::spawn(OB_TAMING_EGG, position_of(Pos_Skill, *this), transform().rotation());
  eng::send(ball, "Set_Success", bool_success);
  eng::send(ball, "Set_Egg", Egg_Ele_Numb);
  // Reported after the ball has been told its outcome and egg, so the controller hears of the
  // throw 0.2 s after the gesture, not at the call.
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) battle->Trainer_Throw_Egg();
}

void TrainerFigure::toThrow_Fruit(int fruit_index_, bool lastshot_) {
  gesture(kGestureSwing);
  start_routine(Wait_Fruit_Throw(fruit_index_, lastshot_), lastshot_ ? "Wait_Fruit_Throw_LastShot" : "Wait_Fruit_Throw");
}

eng::Routine TrainerFigure::Wait_Fruit_Throw(int fruit_index_, bool lastshot_) {
  co_await eng::seconds(kThrowDelay);
  const eng::Obj fruit = eng::spawn(eng::pick(OB_THROW_FRUIT, fruit_index_), position_of(Pos_Skill, *this),
                                    transform().rotation());
  if (lastshot_) eng::send(fruit, "Set_Final");
}

// ---- the automatic attack ----------------------------------------------------------------------------------

void TrainerFigure::arm_attack(int least_damage) {
  const int w = DataManager::Instance()->gameData.Equiped_1_Wp;
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Arming drops any charge gathered before, so the first attack comes a full interval later.
  Stream_Attack = 0;
  // Without the table the interval keeps its previous value, which is 3 s on a fresh figure.
  if (db) Coldtime_Attack = db->GetData_Trainer_Coldtime(w);
  if (qel) Elemental_This = qel->Get_Elemental_Eq(kWeaponKind, w);
  // A table damage of 4 with a least_damage of 10 gives 10; a missing table counts as 0.
  Final_Dam = std::max(db ? db->GetData_Trainer_Atk_Final(w) : 0, least_damage);
  Bool_Active_InBattle = true;
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  // Both lookups use Elemental_This, so the element must be settled above. The slash is optional
  // and goes through the quiet lookup.
  FX_SLASH = factory ? entry_or_none(factory->FX_SLASH_TRAINER, Elemental_This) : nullptr;
  Bim_Attack = factory ? eng::pick(factory->OB_ATTACK_TRAINER, Elemental_This) : nullptr;
  // Comes after the element and damage are set, because the packet copies both. A later change to
  // either field reaches the packet only through another call.
  Set_Send_Bim_Check_Data();
}

void TrainerFigure::Set_Send_Bim_Check_Data() {
  send_bim_data_end = {static_cast<float>(Elemental_This), static_cast<float>(Final_Dam), kCriticalChance,
                       kCriticalDamage, kPierce};
}

void TrainerFigure::on_frame() {
  if (!Bool_Active_InBattle || !fighting()) return;
  Stream_Attack += eng::time().delta();
  // The attack is tried before the bar is computed, so the bar reads 0 in the frame that fires.
  if (Stream_Attack >= Coldtime_Attack) toattack();
  // At 1.5 s of a 3 s interval the bar is 0.5. An interval of 0 or less shows a full bar and
  // avoids the division.
  float_at_bar = Coldtime_Attack > 0 ? std::clamp(Stream_Attack / Coldtime_Attack, 0.0f, 1.0f) : 1.0f;
}

void TrainerFigure::toattack() {
  // Tested again here because the method is public: a direct call before the timer is full does
  // nothing.
  if (Stream_Attack < Coldtime_Attack) return;
  // Time beyond the interval is dropped: firing at 3.02 s of 3 s restarts at 0, not at 0.02.
  Stream_Attack = 0;
  start_routine(Wait_Attack(), "Wait_Attack");
}

eng::Routine TrainerFigure::Wait_Attack() {
  gesture(kGestureSwing);
  co_await eng::seconds(kThrowDelay);
  // The anchor, templates and packet are all read after the delay, so arming again within those
  // 0.2 s changes the attack already being swung.
  const eng::Vec3 at = position_of(Pos_Attack, *this);
  const eng::Quat facing = Pos_Attack ? Pos_Attack->transform().rotation() : transform().rotation();
  if (FX_SLASH) eng::spawn(FX_SLASH, at, facing);
  // A missing attack template was reported when the attack was armed; the timer still runs.
  if (Bim_Attack) send_damage(eng::spawn(Bim_Attack, at, facing), send_bim_data_end);
  // Runs once per completed sequence, even when no attack object was made.
  after_attack();
}

}  // namespace rvd
