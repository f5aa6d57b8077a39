// Hits on a battle unit, both twins: the damage of a packet and what a hit does.
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/BattleUnit.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Random.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// The critical damage entry is a percentage.
constexpr float kPercent = 0.01f;
/// The critical roll is a float from 0 to 100, the dodge roll an int from 1 to 100.
constexpr float kCriticalRollMax = 100;
constexpr int kDodgeRollLow = 1;
constexpr int kDodgeRollEnd = 101;
/// The hit effect of a hit blocked by the skill's wind-up.
constexpr int kBlockedHit = 1;

}  // namespace

void BattleUnit::GetDam_Array(const DamagePacket& getdamarray_) {
  take_hit(getdamarray_, DamageText::Normal, DamageText::Critical);
}

void BattleUnit::GetDam_Array_Magic(const DamagePacket& getdamarray_) {
  take_hit(getdamarray_, DamageText::Skill, DamageText::SkillCritical);
}

void BattleUnit::take_hit(const DamagePacket& p, int normal, int critical) {
  using E = DamagePacketEntry;
  Ins_GetDam_Elemental = trunc_to_int(p[E::Element]);
  Ins_GetDam_Damage = trunc_to_int(p[E::Damage]);
  Ins_GetDam_Cri_Per = p[E::CriticalChance];
  Ins_GetDam_Cri_Dam = p[E::CriticalDamage] * kPercent;
  Ins_GetDam_Pass_Per = p[E::Pierce];
  Ins_GetDam_Now_Defense =
      trunc_to_int(static_cast<float>(Defense) * Speed_Condition_Defense_down * Speed_Condition_Defense_up);
  Ins_GetDam_Cri_Per_Random = eng::random().range(0.0f, kCriticalRollMax);
  const HitResult hit = resolve_hit(p, Index_Elemental, Ins_GetDam_Now_Defense, Ins_GetDam_Cri_Per_Random);
  Ins_GetDam_Final_Dam = hit.damage;
  GetDamage(hit.damage, hit.critical ? critical : normal);
}

void BattleUnit::GetDamage(int Damage_, int text_numb) {
  const int amount = damage_taken(Damage_);
  const eng::Vec3 pos = transform().position();
  const eng::Quat rot = transform().rotation();
  ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  if (Bool_Is_Skilling) {
    if (factory) factory->MAKE_FX_Txt_Charge_Block(pos, rot);
    if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
      fx->MAKE_FX_Hit_Etc(kBlockedHit, true, Depth_Sprite + 1, pos, rot, !player_side());
    return;
  }
  if (BOOL_CONDITION[kUndeadSlot]) {
    if (factory) factory->MAKE_FX_Txt_Block(pos, rot);
    return;
  }
  if (animator) animator->set_trigger("hit");
  randnumb_dodge = eng::random().range(kDodgeRollLow, kDodgeRollEnd);
  if (Dodge_Per >= randnumb_dodge) {
    if (factory) factory->MAKE_FX_Txt_Dodge(pos, rot);
    return;
  }
  on_damage_taken(amount);
  Hp -= amount;
  if (factory) factory->MAKE_FX_TEXT_DAMAGE(text_numb, amount, pos, rot);
  if (Hp <= 0) {
    Death_This();
    return;
  }
  hit_flash();
  condition_hit_extras(amount);
  hit_sound();
}

}  // namespace rvd
