/*
 * Prepares a battle unit's components, condition effects, attack range and outgoing packets, and
 * keeps its health bar scaled. The packets are copies of the current stats, so fill_packets has to
 * run after those are settled and again whenever they change.
 */
#include "battle/unit/BattleUnit.hpp"

#include <algorithm>
#include <cstddef>

#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/Object_In_Use.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/io/Random.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// The skill packet's damage entry is a percentage of the unit's attack.
constexpr float kPercent = 0.01f;

}  // namespace

void BattleUnit::take_body() {
  body = object().find<eng::Body2D>();
  // A sprite or animator assigned beforehand is kept, while the body is looked up anew on every
  // call.
  if (!sprite) sprite = object().find<eng::SpriteRenderer>();
  if (!animator) animator = object().find<eng::Animator>();
}

eng::Ref<Object_In_Use> BattleUnit::make_holder(eng::TemplateRef holder, eng::Obj& made, eng::Obj* effects, int count) {
  made = eng::spawn(holder, transform().position(), transform().rotation(), obj());
  Object_In_Use* in_use = made ? made->find<Object_In_Use>() : nullptr;
  for (int i = 0; i < count; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // Slots the holder cannot fill are cleared, so the array never keeps an object from an earlier
    // holder. The caller's array must have room for count entries.
    effects[k] = in_use && k < in_use->OB_THIS.size() ? in_use->OB_THIS[k] : eng::Obj();
    if (effects[k]) effects[k]->set_active(false);
  }
  return in_use;
}

void BattleUnit::build_condition_holder() {
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  // The timers and flags below are reset with the new holder, whose effects all start hidden, so
  // state and display agree.
  Condition_Object = make_holder(factory ? factory->OB_CONDITION : nullptr, CONDITION_OB, EF_CONDITION.data(), kConditions);
  BOOL_CONDITION.fill(false);
  Time_Condition.fill(0);
  Stream_Condition.fill(0);
  condition_shown_.fill(false);
}

void BattleUnit::spread_range(float range) {
  // Decided from the range as given, before the random spread, so units given the same range agree
  // on Melee.
  Melee = range < kMeleeRange;
  // A range of 10 gives a value between 9 and 11, so similar units do not all stop at the same
  // distance.
  AttackRange = eng::random().range(std::max(0.0f, 0.9f * range), 1.1f * range);
}

// An attack of 200 with SKILL_P_DAMAGE 150 and a factor of 1 gives 200 * 150 * 0.01 = 300 skill
// damage.
void BattleUnit::fill_packets(float skill_damage_factor) {
  const float element = static_cast<float>(Index_Elemental);
  send_bim_data = {element, static_cast<float>(Damage_my), Cri_Per, Cri_Dam, TrueDam_Per};
  // The product is taken in 64 bits: a strong monster's attack times a skill of several hundred
  // percent passes the int range.
  const float skill = skill_damage_factor * (static_cast<float>(mul64(Damage_my, SKILL_P_DAMAGE)) * kPercent);
  send_skill_data = {element, skill, Cri_Per, Cri_Dam, TrueDam_Per};
  send_melee_sp_send = {static_cast<float>(Normal_Attack_Sp_Index), Normal_Attack_Sp_Time};
  send_skill_sp_send = {static_cast<float>(Skill_Attack_Sp_Index), Skill_Attack_Sp_Time};
}

void BattleUnit::refresh_hp_bar(eng::Obj bar) {
  // 30 of 120 hit points gives 0.25. A maximum of 0 gives an empty bar instead of a division by
  // zero.
  const float fraction = Hp_Max != 0 ? static_cast<float>(Hp) / static_cast<float>(Hp_Max) : 0.0f;
  X_SIZE = std::clamp(fraction, 0.0f, 1.0f);
  // X_SIZE is already updated here, so it stays right for a unit without a bar.
  if (!bar) return;
  eng::Vec3 scale = bar->transform().local_scale();
  scale.x = X_SIZE;
  bar->transform().set_local_scale(scale);
}

eng::Routine BattleUnit::Wait_Spawn() {
  State = kStateSpawnWait;
  co_await eng::seconds(kSpawnWait);
  State = kStateSearch;
}

}  // namespace rvd
