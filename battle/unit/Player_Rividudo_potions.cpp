// A party unit's potions: the red potion with its cooldown and the automatic potion, the trainer's
// potion by kind, the potion states with their factors and effect objects, the undead block and the
// level-up effect.
#include <cstddef>
#include <cstdint>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Prefs.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// Percent values are fractions of a hundred.
constexpr double kPercent = 0.01;
/// The level-up effect of a unit.
constexpr int kUnitLevelUp = 1;

/// A potion state's time going down; below 0 the state ends.
void count_down(bool& on, float& left, float dt) {
  if (!on) return;
  left -= dt;
  if (left < 0) {
    left = 0;
    on = false;
  }
}

}  // namespace

int Player_Rividudo::potion_heal(int plus, int percent) const {
  // Summed in 64 bits: the percentage of a very large maximum HP saturates at the int range.
  const std::int64_t base = static_cast<std::int64_t>(plus) + trunc_to_int64(Hp_Max * percent * kPercent);
  return trunc_to_int(Potion_Ability_Up_Float * static_cast<float>(base));
}

void Player_Rividudo::Use_Potion() {
  GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  if (!in_battle() || !manager || manager->Now_Potion <= 0 || Hp >= Hp_Max) return;
  if (Potion_Stream_Time < Potion_Max_Time) return;
  start_routine(Wait_Potion_Drink(), "Wait_Potion_Drink");
  Potion_Stream_Time = 0;
  On_Red_Potion = true;
  Potion_Duration_Time = Potion_Max_Duration_Time;
  // Spent now, so that a second unit asking in the same frame finds the stock as it is.
  manager->Now_Potion -= 1;
}

eng::Routine Player_Rividudo::Wait_Potion_Drink() {
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) battle->Trainer_Animation_Potion_Use(kRedPotion);
  co_await eng::seconds(kPotionFall);
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_POTION_DOWN(kRedPotion, transform().position(), transform().rotation());
  co_await eng::seconds(kPotionDrink);
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_POTION_EAT(kRedPotion, transform().position(), transform().rotation(), obj());
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get())
    battle->TOUIEFFECT_MONSTER_RED_POTION(Egg_Numb);
  const GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  if (manager) GetHeal(potion_heal(manager->Red_Potion_Plus, manager->Red_Potion_Persent));
}

void Player_Rividudo::Use_Trainer_Potion(int potion_index_) {
  if (!in_battle()) return;
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_POTION_DOWN(potion_index_, transform().position(), transform().rotation());
  // A state drunk again while on starts its time anew; its factor does not grow.
  if (potion_index_ == kBluePotion) {
    On_Blue_Potion = true;
    Potion_Blue_Duration_Time = Potion_Blue_Max_Duration_Time;
  } else if (potion_index_ == kPurplePotion) {
    On_Pupple_Potion = true;
    Potion_Pupple_Duration_Time = Potion_Pupple_Max_Duration_Time;
  } else if (potion_index_ == kGreenPotion) {
    On_Green_Potion = true;
    Potion_Green_Duration_Time = Potion_Green_Max_Duration_Time;
  }
  start_routine(Wait_Trainer_Potion(potion_index_), "Wait_Trainer_Potion");
}

eng::Routine Player_Rividudo::Wait_Trainer_Potion(int potion_index_) {
  co_await eng::seconds(kPotionDrink);
  const GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  switch (potion_index_) {
    case kOrangePotion:
      if (manager) GetHeal(potion_heal(manager->Orange_Potion_Plus, manager->Orange_Potion_Persent));
      break;
    case kWhitePotion:
      if (manager) GetHeal(potion_heal(manager->White_Potion_Plus, manager->White_Potion_Persent));
      break;
    case kBluePotion:
      add_skill_gauge(kBlueGaugeUp * SKILL_P_COLDTIME);
      break;
    case kYellowPotion:
      // Slot 18 goes with the other debuffs first, or it would refuse the block.
      remove_debuffs();
      if (manager) ToUndead(manager->Yello_Potion_Undead_Time);
      break;
    default:
      break;
  }
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_POTION_EAT(potion_index_, transform().position(), transform().rotation(), obj());
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get())
    battle->TOUIEFFECT_MONSTER_Trainer_POTION(Egg_Numb, potion_index_);
}

void Player_Rividudo::ToUndead(float Time_) { Condition_Hit({static_cast<float>(kUndeadSlot), Time_}); }

void Player_Rividudo::Update_Potion_States() {
  BOOL_CONDITION_POTION[kRedPotion] = On_Red_Potion;
  BOOL_CONDITION_POTION[kGreenPotion] = On_Green_Potion;
  BOOL_CONDITION_POTION[kPurplePotion] = On_Pupple_Potion;
  BOOL_CONDITION_POTION[kBluePotion] = On_Blue_Potion;
  Speed_Condition_Green_Potion = On_Green_Potion ? Potion_Green_Ability_Up_Float : 1.0f;
  Speed_Condition_Pupple_Potion = On_Pupple_Potion ? Potion_Pupple_Ability_Up_Float : 1.0f;
  Speed_Condition_Blue_Potion = On_Blue_Potion ? Potion_Blue_Ability_Up_Float : 1.0f;
  for (std::size_t i = 0; i < BOOL_CONDITION_POTION.size(); ++i) {
    if (potion_shown_[i] == BOOL_CONDITION_POTION[i]) continue;
    potion_shown_[i] = BOOL_CONDITION_POTION[i];
    if (EF_CONDITION_POTION[i]) EF_CONDITION_POTION[i]->set_active(potion_shown_[i]);
  }
}

void Player_Rividudo::Update_Potion() {
  const float dt = eng::time().delta();
  if (Potion_Stream_Time < Potion_Max_Time)
    Potion_Stream_Time += dt;
  else
    Potion_Stream_Time = Potion_Max_Time;
  X_SIZE_POTION = Potion_Max_Time > 0 ? Potion_Stream_Time / Potion_Max_Time : 1.0f;
  count_down(On_Red_Potion, Potion_Duration_Time, dt);
  count_down(On_Green_Potion, Potion_Green_Duration_Time, dt);
  count_down(On_Pupple_Potion, Potion_Pupple_Duration_Time, dt);
  count_down(On_Blue_Potion, Potion_Blue_Duration_Time, dt);
  if (eng::prefs().get_int(String_Auto_Potion) == 1 && X_SIZE < settings::Potion_float.get()) Use_Potion();
}

void Player_Rividudo::Effect2D_LevelUp() {
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_LVUP(kUnitLevelUp, transform().position(), transform().rotation(), true, Depth_Sprite + 1);
}

}  // namespace rvd
