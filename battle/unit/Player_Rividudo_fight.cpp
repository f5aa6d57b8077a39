// A party unit in the fight: its frame's skill gauge, its normal attack and second attack, its slash,
// its reactions to hits and heals, its death and its removal at a wave's end, with the slot's
// statistics and carried values.
#include <algorithm>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/Random.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "feedback/sound/EffectManager_Death.hpp"
#include "feedback/sound/EffectManager_Hit_Player.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// The red of a hit party unit.
constexpr eng::Color kHitRed{1, 0, 0, 1};
/// The second-attack roll, a float from 1 to 100.
constexpr float kDoubleRollLow = 1;
constexpr float kDoubleRollHigh = 100;

}  // namespace

// The fraction shown is taken before this frame's charge is added, so the card trails the gauge by
// one frame. While a skill is being cast the gauge neither charges nor counts as ready.
void Player_Rividudo::Update_Skill_Gauge() {
  const float fraction = SKILL_P_COLDTIME > 0 ? SKILL_P_STREAM / SKILL_P_COLDTIME : 1.0f;
  X_SIZE_SKILL = std::clamp(fraction, 0.0f, 1.0f);
  Bool_Skill_On = false;
  if (!Bool_Is_Skilling) {
    if (SKILL_P_STREAM < SKILL_P_COLDTIME) {
      // The factors multiply: with an ability factor of 1.2 and a blue potion's 1.5, a 1/60 s
      // frame adds 0.03 s of charge.
      SKILL_P_STREAM += eng::time().delta() * Skill_Charge_Speed_up_float * Speed_Condition_Blue_Potion *
                        Speed_Condition_Skill_Charge_down;
    } else {
      // The frame that crosses the charge time may overshoot it. The next one cuts the excess off
      // here and only then reports the skill ready. With the automatic skill on, the cast is asked
      // for again each frame the gauge is found full.
      SKILL_P_STREAM = SKILL_P_COLDTIME;
      Bool_Skill_On = true;
      if (eng::prefs().get_int(String_Auto_Skill) == 1) Use_Skill();
    }
  }
  if (EF_SKILLON && EF_SKILLON->active_self() != Bool_Skill_On) EF_SKILLON->set_active(Bool_Skill_On);
}

float Player_Rividudo::attack_timer_step(float dt) const {
  return dt * Attack_Speed_up_float * Speed_Condition_AttackSpeed_up * Speed_Condition_AttackSpeed_down *
         Speed_Condition_Green_Potion;
}

// Restarts the attack timer and sends the unit back to searching. The second attack calls
// Make_Attack directly instead, so it leaves both the timer and the state alone.
void Player_Rividudo::attack_now() {
  Make_Attack();
  Stream_Attack_Speed = 0;
  State = kStateSearch;
}

void Player_Rividudo::make_slash(eng::Vec3 pos, eng::Quat rot) {
  if (ItemManager_InBattle* factory = ItemManager_InBattle::instance.get()) factory->MAKE_FX_Slash(Slash_Index, pos, rot);
}

// Counts the damage written in the attack's packet, not what the target loses. A second attack is
// counted too, but leaves before the roll and the proficiency.
void Player_Rividudo::after_normal_attack(const eng::Obj& /*made*/) {
  GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  if (!battle) return;
  battle->Get_Infor_Attack_Damage(Egg_Numb, trunc_to_int(send_bim_data_end[DamagePacketEntry::Damage]));
  if (second_attack_) return;
  Crazy_Attack();
  if (battle->InBattle) battle->TOGET_MON_PRO_EXP(index_this, 1);
}

void Player_Rividudo::Crazy_Attack() {
  randnumb_double = eng::random().range(kDoubleRollLow, kDoubleRollHigh);
  // A chance below 1 never passes, since the roll starts at 1; a chance of 100 always does.
  if (randnumb_double <= Double_Per) start_routine(Wait_Crazy_Attack(), "Wait_Crazy_Attack");
}

eng::Routine Player_Rividudo::Wait_Crazy_Attack() {
  co_await eng::seconds(kSecondAttackDelay);
  // By now the unit has searched again; the second attack goes only at a target it stands at.
  if (!Target || State != kStateAttack) co_return;
  // Raised only around this call, with no wait in between, so after_normal_attack can tell this
  // attack from a normal one; without it, second attacks could chain.
  second_attack_ = true;
  Make_Attack();
  second_attack_ = false;
}

void Player_Rividudo::skill_started() {
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) battle->TOUIEFFECT_MONSTER_SKILL(Egg_Numb);
}

void Player_Rividudo::after_skill() {
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get())
    battle->Get_Infor_Attack_Damage(Egg_Numb, trunc_to_int(send_skill_data[DamagePacketEntry::Damage]));
}

int Player_Rividudo::damage_taken(int amount) {
  // The fraction is dropped: 33 at a factor of 0.85 gives 28, and 9 at 0.1 gives 0.
  Damage_ = trunc_to_int(Get_Dam_Down_End * static_cast<float>(amount));
  return Damage_;
}

void Player_Rividudo::on_damage_taken(int amount) {
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get())
    battle->Get_Infor_Hitted_Damage(Egg_Numb, amount);
}

void Player_Rividudo::after_heal(int amount) {
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) battle->Get_Infor_Heal(Egg_Numb, amount);
}

void Player_Rividudo::after_trainer_heal() {
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) battle->TOUIEFFECT_MONSTER_HEAL(Egg_Numb);
}

void Player_Rividudo::hit_flash() { start_routine(Wait_Hit_Flash(kHitRed, kHitFlash), "Wait_Hit_Flash"); }

void Player_Rividudo::hit_sound() {
  if (EffectManager_Hit_Player* sound = EffectManager_Hit_Player::instance.get()) sound->AudioPlay_Hit(0);
}

void Player_Rividudo::return_effect() {
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_TRAINER_MONSTER_DEATH(true, transform().position(), transform().rotation(), Index_Elemental);
}

void Player_Rividudo::Death_This() {
  if (Dead_This) return;
  // Shared with Destory_Stage_End: whichever comes first sets it, so the slot's carried values are
  // written by one of them only.
  Dead_This = true;
  return_effect();
  GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  if (battle && battle->Trainer_Player) battle->Trainer_Player->toEggBack_Ani();
  if (battle) {
    battle->Death_Player();
    battle->Death_Player_Index(Egg_Numb, Hp_10Persent);
  }
  if (EffectManager_Death* sound = EffectManager_Death::instance.get()) sound->AudioPlay_Death(0);
  eng::destroy(obj());
}

void Player_Rividudo::Destory_Stage_End() {
  if (Dead_This) return;
  Dead_This = true;
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) {
    battle->Save_Ins_Hp_Monster(Egg_Numb, Hp);
    // The gauge is carried in seconds of charge, not as the fraction the card shows.
    battle->Save_Ins_Skill_Coldtime_Monster(Egg_Numb, SKILL_P_STREAM);
  }
  return_effect();
  eng::destroy(obj());
}

}  // namespace rvd
