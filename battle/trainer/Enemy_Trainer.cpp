/*
 * Counts game time while a battle is being fought and starts a short casting routine whenever the
 * cooldown is reached. SetSkill has to succeed first, as it supplies the skill's numbers and
 * switches the counting on. The routine runs apart from the counter, which restarts at once and
 * does not wait for the cast to finish.
 */
#include "battle/trainer/Enemy_Trainer.hpp"

#include <string>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

namespace {

/// The ping effect of a cast.
constexpr int kPing = 0;

/// The enemy trainer's figure, when the battle has one.
Player_Trainer* enemy_figure() {
  GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  return battle ? battle->Trainer_Enemy.get() : nullptr;
}

}  // namespace

void Enemy_Trainer::SetSkill(int skill_index_) {
  Index_Skill = skill_index_;
  if (const DataBaseScript* rules = DataBaseScript::instance.get()) {
    Skill_Value = rules->Get_Trainer_Skill_Value_Enemy(skill_index_);
    Max_Skill_Coldtime = rules->Get_Trainer_Skill_Coldtime(skill_index_);
  }
  // Without a rules object the value and cooldown keep what they held, at first 10 and 30, so a
  // valid skill can still start. The negated comparison also rejects a cooldown that is not a
  // number.
  if (skill_index_ < kFirstSkill || skill_index_ > kLastSkill || !(Max_Skill_Coldtime > 0)) {
    eng::log().warning("Enemy_Trainer: trainer skill " + std::to_string(skill_index_) +
                       " is outside 1 to 9 or has no cooldown; the enemy trainer casts nothing");
    return;
  }
  Bool_Active = true;
}

void Enemy_Trainer::on_frame() {
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  if (!Bool_Active || !battle || !battle->InBattle) return;
  if (Stream_Skill_Coldtime >= Max_Skill_Coldtime) {
    start_routine(Wait_Skill(), "Wait_Skill");
    // Any overshoot is dropped, not carried over: a counter at 30.01 with a cooldown of 30
    // restarts from 0.
    Stream_Skill_Coldtime = 0;
  } else {
    Stream_Skill_Coldtime += eng::time().delta();
  }
}

eng::Vec3 Enemy_Trainer::anchor_position(eng::Obj Player_Trainer::*anchor) const {
  const Player_Trainer* figure = enemy_figure();
  // The member pointer lets one lookup serve both the ping and the skill anchor; a missing figure
  // and an unset anchor end in the same fallback.
  const eng::Obj o = figure ? figure->*anchor : eng::Obj{};
  return o ? o->transform().position() : transform().position();
}

eng::Routine Enemy_Trainer::Wait_Skill() {
  const eng::Quat rot = transform().rotation();
  if (Player_Trainer* figure = enemy_figure()) figure->toSkill_Trainer();
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_FX_Ping(kPing, anchor_position(&Player_Trainer::Pos_Ping), rot);
  // The rotation was taken before this wait, but the factory and the skill anchor are looked up
  // after it, so a figure that moves meanwhile casts from its new place.
  co_await eng::seconds(kCastDelay);
  if (ItemManager_InBattle* factory = ItemManager_InBattle::instance.get())
    factory->MAKE_Trainer_Skill(Index_Skill, Skill_Value, false, anchor_position(&Player_Trainer::Pos_Skill), rot);
}

}  // namespace rvd
