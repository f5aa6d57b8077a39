// An enemy unit in the fight: its frame's skill gauge, its (possibly delayed) normal attack, its
// slash, its reactions to hits, its death with the drops and its quiet removal.
#include <cstddef>

#include "battle/BattleMessages.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/hud/Object_Hp_Bar.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Random.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "feedback/sound/EffectManager_Death.hpp"
#include "feedback/sound/EffectManager_Hit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// A fallen enemy drops 1 to 3 gold pickups, each of amount 1.
constexpr int kGoldLow = 1;
constexpr int kGoldEnd = 4;
constexpr int kGoldAmount = 1;
/// The soul roll is a float from 0 to 100.
constexpr float kSoulRollMax = 100;
/// A template drawn narrower than this faces the other way; its projectiles are set back upright.
constexpr float kFacingScale = 0.9f;
/// The hit flash: the sprite shows at half alpha.
constexpr eng::Color kFlash{1, 1, 1, 0.5f};
/// The taming fruit's slot that the monster answers with its hit gesture.
constexpr int kTamingStun = 1;
/// The death effects of a normal enemy and a boss.
constexpr int kDeathNormal = 0;
constexpr int kDeathBoss = 1;

}  // namespace

void Enemy_Rividudo::Update_Skill_Gauge() {
  if (SKILL_P_STREAM < SKILL_P_COLDTIME) {
    SKILL_P_STREAM += eng::time().delta() * SKILL_CHARGE_UP * Speed_Condition_Skill_Charge_down;
    return;
  }
  SKILL_P_STREAM = SKILL_P_COLDTIME;
  if (OB_SKILL) Use_Skill();
}

float Enemy_Rividudo::attack_timer_step(float dt) const {
  return dt * Speed_Condition_AttackSpeed_up * Speed_Condition_AttackSpeed_down;
}

void Enemy_Rividudo::attack_now() {
  if (animator) animator->set_trigger("attack");
  if (With_Wait_Attack)
    start_routine(Wait_Attack(), "Wait_Attack");
  else
    Make_Attack();
  Stream_Attack_Speed = 0;
  State = kStateSearch;
}

eng::Routine Enemy_Rividudo::Wait_Attack() {
  co_await eng::seconds(kAttackDelay);
  // By now the unit has searched again; the attack goes out only at a target it stands at.
  if (Target && State == kStateAttack) Make_Attack();
}

void Enemy_Rividudo::make_slash(eng::Vec3 pos, eng::Quat rot) {
  if (!FX_Slash) return;
  const eng::Obj slash = eng::spawn(FX_Slash, pos, rot);
  if (!slash) return;
  eng::Vec3 scale = slash->transform().local_scale();
  scale.x = -scale.x;
  slash->transform().set_local_scale(scale);
}

void Enemy_Rividudo::after_normal_attack(const eng::Obj& made) {
  if (Melee || !made || transform().local_scale().x >= kFacingScale) return;
  made->transform().set_local_scale({1, 1, 1});
}

void Enemy_Rividudo::cast_gesture() {
  BattleUnit::cast_gesture();
  if (With_Attack_Ani && Ani_Attack) Ani_Attack->set_trigger("Attack");
}

bool Enemy_Rividudo::immune_to(int slot) const {
  return slot >= 0 && slot < kConditions && REGIST_CONDITION[static_cast<std::size_t>(slot)];
}

void Enemy_Rividudo::Condition_Hit_Taming(eng::Shared<float> getdatas_) {
  const ConditionPacket packet = condition_packet_of(getdatas_);
  if (trunc_to_int(packet[ConditionPacketEntry::Slot]) == kTamingStun) {
    if (animator) animator->set_trigger("hit");
    hit_flash();
  } else if (animator) {
    animator->set_trigger("attack");
  }
  Condition_Hit(packet);
}

void Enemy_Rividudo::on_damage_taken(int /*amount*/) {
  if (HPBAR_IN) HPBAR_IN->toActive_Hp_Bar(true);
}

void Enemy_Rividudo::hit_flash() { start_routine(Wait_Hit_Flash(kFlash, kHitFlash), "Wait_Hit_Flash"); }

void Enemy_Rividudo::hit_sound() {
  if (EffectManager_Hit* sound = EffectManager_Hit::instance.get()) sound->AudioPlay_Hit(0);
}

void Enemy_Rividudo::Death_This() {
  if (Dead_This) return;
  Dead_This = true;
  const eng::Vec3 pos = transform().position();
  const eng::Quat rot = transform().rotation();
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_DEATH_MONSTER(Boss_Bool ? kDeathBoss : kDeathNormal, pos, rot);
  if (OB_DEATH_MONSTER) eng::spawn(OB_DEATH_MONSTER, pos, rot);
  DropItem();
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) {
    battle->Death_Enemy(Index_Monster, Boss_Bool, pos);
    battle->Death_Enemy_Egg_Make(pos, Index_Elemental);
  }
  if (EffectManager_Death* sound = EffectManager_Death::instance.get()) sound->AudioPlay_Death(0);
  eng::destroy(obj());
}

void Enemy_Rividudo::DropItem() {
  const eng::Vec3 pos = transform().position();
  const eng::Quat rot = transform().rotation();
  ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  const int gold = eng::random().range(kGoldLow, kGoldEnd);
  for (int i = 0; i < gold; ++i)
    if (factory) factory->MAKE_ITEM_GOLD(kGoldAmount, pos, rot);
  if (const DataBaseScript* db = DataBaseScript::instance.get(); db && db->Check_Bool_Drop_Normal_Material()) {
    const int material = db->GET_DROP_Material_Normal();
    if (factory) factory->MAKE_ITEM_MATERIAL(material, pos, rot);
  }
  // Only a boss of the monster table may drop its soul; a custom boss never does.
  if (Bool_Rividudo && Boss_Bool && eng::random().range(0.0f, kSoulRollMax) < Persent_Soul_Drop && factory)
    factory->MAKE_ITEM_MON_SOUL(Index_Monster, pos, rot);
}

void Enemy_Rividudo::Destory_Stage_End() {
  if (Dead_This) return;
  Dead_This = true;
  eng::destroy(obj());
}

}  // namespace rvd
