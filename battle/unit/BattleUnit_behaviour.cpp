// The fight of a battle unit, both twins: the state machine (search, walk, attack timer), the aim,
// the normal attack and the skill cast.
#include <cmath>
#include <limits>
#include <optional>

#include "battle/BattleMessages.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/IAttack.hpp"
#include "battle/unit/BattleUnit.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Random.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"

namespace rvd {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
/// The condition roll of a normal attack is a float from 0 to 100.
constexpr float kRollMax = 100;

}  // namespace

// Without a controller instance the fight counts as not running, so units neither attack nor cast.
bool BattleUnit::in_battle() {
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  return battle && battle->InBattle;
}

// Only x and y count, so a difference in z never keeps a unit out of range. `o` is dereferenced
// without a test: callers pass an object they know is there.
float BattleUnit::distance_to(const eng::Obj& o) const {
  const eng::Vec3 a = transform().position();
  const eng::Vec3 b = o->transform().position();
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// One state runs per frame. A state set inside a step takes effect on the next frame, because the
// switch has already chosen its case. State 4 has no case, so a unit in its first wait does
// nothing here.
void BattleUnit::Update_State() {
  switch (State) {
    case kStateSearch:
      Search_Target();
      break;
    case kStateMove:
      Move_Target();
      break;
    case kStateAttack:
      Update_Attack_Timer();
      break;
    default:
      break;
  }
  // This runs after the step, so the muzzle is aimed from where the unit stands after walking, and
  // a target found in this frame is aimed at once.
  if (Target && !Melee) Aim_Target();
}

// The strict comparison against a best that starts at infinity keeps the first of two equally near
// units. When the other side has nobody, neither `State` nor `Target` is touched, so the unit
// searches again next frame.
void BattleUnit::Search_Target() {
  Enemys = eng::find_with_tag(target_tag(player_side()));
  float best = std::numeric_limits<float>::infinity();
  for (const eng::Obj& other : Enemys) {
    const float d = distance_to(other);
    if (d < best) {
      best = d;
      Target = other;
      State = kStateMove;
      Time_Stream_Reset_Target = kRetarget;
    }
  }
}

void BattleUnit::Move_Target() {
  // The retarget timer runs only while walking. When it reaches 0 the unit goes back to the
  // search, which costs one frame without a step but lets it switch to a unit that has come
  // nearer.
  if (!Target || Time_Stream_Reset_Target <= 0) {
    State = kStateSearch;
    return;
  }
  const float dt = eng::time().delta();
  Time_Stream_Reset_Target -= dt;
  if (!Melee) Aim_Target();
  // The range is tested before the step, so the unit does not move in the frame it arrives. The
  // distance includes y although walking changes only x.
  if (distance_to(Target) <= AttackRange) {
    State = kStateAttack;
    return;
  }
  eng::Vec3 p = transform().position();
  const float target_x = Target->transform().position().x;
  // The twins settle a tie the other way round: an enemy at the target's x steps right, a party
  // unit steps left, so a unit that cannot reach its target vertically keeps stepping about its x.
  const bool right = player_side() ? target_x > p.x : !(target_x < p.x);
  const float direction = right ? 1.0f : -1.0f;
  // Both factors multiply: with slow (0.5) and haste (1.3) on, the unit walks at 0.65 of its
  // speed. A down factor of 0 holds it in place whatever the up factor is.
  p.x += direction * walk_speed() * Speed_Condition_Move_down * Speed_Condition_Move_up * dt;
  transform().set_position(p);
}

void BattleUnit::Update_Attack_Timer() {
  if (!Target) {
    State = kStateSearch;
    return;
  }
  Stream_Attack_Speed += attack_timer_step(eng::time().delta());
  // The timer goes on filling while the fight is not running, so a waiting unit can strike on the
  // first frame of the fight. Nothing is reset here: `attack_now` is called again on each frame in
  // which the timer is still full and the state is still attack.
  if (Stream_Attack_Speed >= Attack_Speed && in_battle()) attack_now();
}

void BattleUnit::Aim_Target() {
  if (!Bim_Pos || !Target) return;
  const eng::Vec3 p = Bim_Pos->transform().position();
  const eng::Vec3 t = Target->transform().position();
  // The angle is that of the line from the target to the muzzle, so an enemy's muzzle faces its
  // target with its negative x axis. A party unit adds 180 to face it with the positive one. On
  // level ground an enemy at x 5 aiming at x 1 gets 0 degrees; a party unit at 1 aiming at 5 gets
  // 180 + 180, a full turn.
  float angle = std::atan2(p.y - t.y, p.x - t.x) * kDegreesPerRadian;
  if (player_side()) angle += 180.0f;
  Bim_Pos->transform().set_rotation(eng::Quat::euler_deg(0, 0, angle));
  Pos_Vec_Bim_Pos = p;
}

void BattleUnit::Make_Attack() {
  using E = DamagePacketEntry;
  // Starting from the packet of the set-up each time keeps the factors from piling up from one
  // attack to the next.
  send_bim_data_end = send_bim_data;
  send_bim_data_end[E::Damage] =
      send_bim_data[E::Damage] * Speed_Condition_Damage_down * Speed_Condition_Damage_up * normal_damage_factor();
  send_bim_data_end[E::CriticalChance] = send_bim_data[E::CriticalChance] + Speed_Condition_Cri_Per_up;
  if (player_side() && animator) animator->set_trigger("attack");

  eng::Vec3 pos = transform().position();
  eng::Quat rot = transform().rotation();
  if (Melee) {
    if (Target) {
      // With the unit at x 0 and its target at x 2, the slash and the attack object are made at x
      // 1.4. Without a target both stay at the unit's own position.
      Ins_MeleeAttack_Pos = (Target->transform().position() - pos) * kMeleeReach;
      Pos_MeleeAttack = pos + Ins_MeleeAttack_Pos;
      pos = Pos_MeleeAttack;
    }
    make_slash(pos, rot);
  } else {
    // The twin may attack after a delay, so the muzzle is turned again to where the target is now.
    Aim_Target();
    if (Bim_Pos) {
      pos = Bim_Pos->transform().position();
      rot = Bim_Pos->transform().rotation();
    }
    make_slash(pos, player_side() ? transform().rotation() : rot);
  }
  // A party unit's normal attack keeps the attack object's own side, the player's.
  const std::optional<bool> side = player_side() ? std::nullopt : std::optional<bool>(false);
  const eng::Obj made = launch_attack(BIM, pos, rot, side, send_bim_data_end);
  IAttack* attack = made ? made->find<IAttack>() : nullptr;
  // Slot 0 means that the attack carries no condition, so it is never rolled for. The packet has
  // to be handed to the object just made, which may be missing.
  if (attack && Normal_Attack_Sp_Index > 0) {
    Randnumb_NoramlAttack_Sp = eng::random().range(0.0f, kRollMax);
    if (Randnumb_NoramlAttack_Sp <= Normal_Attack_Sp_Persent) attack->Condition_Hit(send_melee_sp_send);
  }
  after_normal_attack(made);
}

void BattleUnit::Use_Skill() {
  // A gauge exactly equal to the charge time counts as full.
  if (!in_battle() || Bool_Is_Confuse || SKILL_P_COLDTIME > SKILL_P_STREAM) return;
  start_routine(Wait_Skill(), "Wait_Skill");
  SKILL_P_STREAM = 0;
  skill_started();
}

void BattleUnit::cast_gesture() {
  if (animator) animator->set_trigger("attack");
}

eng::Routine BattleUnit::Wait_Skill() {
  cast_gesture();
  Bool_Is_Skilling = true;
  note_event(UnitEvent::Kind::Cast, Skill_Attack_Sp_Index, send_skill_data[DamagePacketEntry::Damage]);
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_FX_Charge(Index_Elemental, Depth_Sprite - 1, transform().position(), transform().rotation());
  co_await eng::seconds(kCastWindUp);
  if (animator) animator->set_trigger("attack");
  // The muzzle is read after the wind-up, so the skill leaves from where the unit stands and aims
  // now, not from where the cast began.
  const eng::Vec3 pos = Bim_Pos ? Bim_Pos->transform().position() : transform().position();
  const eng::Quat rot = Bim_Pos ? Bim_Pos->transform().rotation() : transform().rotation();
  launch_attack(skill_template(), pos, rot, player_side(), send_skill_data,
                Skill_Attack_Sp_Index > 0 ? &send_skill_sp_send : nullptr);
  // The heal runs as its own routine, so its 0.25 s does not lengthen the cast, which ends 0.1 s
  // from here.
  if (Skill_Attack_Sp_Index == kVampireSlot) start_routine(Wait_Vamfire(), "Wait_Vamfire");
  after_skill();
  co_await eng::seconds(kCastEnd);
  Bool_Is_Skilling = false;
}

void BattleUnit::limit_x(float limit, bool above) {
  eng::Vec3 p = transform().position();
  // The transform is written only when the unit is past the limit; a unit exactly on it is left
  // alone.
  if (above ? p.x > limit : p.x < limit) {
    p.x = limit;
    transform().set_position(p);
  }
}

eng::Routine BattleUnit::Wait_Hit_Flash(eng::Color color, float seconds) {
  if (sprite) sprite->color = color;
  co_await eng::seconds(seconds);
  if (sprite) sprite->color = eng::Color{};
}

}  // namespace rvd
