// The conditions of a battle unit, both twins: a packet accepted or refused, a slot switched on with
// what it does when applied, the frame's timers, factors and damage-over-time ticks, the extra
// damage of a hit, the clears, the knockback and the heals.
#include <algorithm>
#include <cstddef>

#include "battle/BattleMessages.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/BattleUnit.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Random.hpp"
#include "engine/physics/Body2D.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// The acceptance roll: an integer 1 to 100.
constexpr int kRollLow = 1;
constexpr int kRollEnd = 101;

/// Slots by what they do.
constexpr int kStun = 1;
constexpr int kIce = 2;
constexpr int kFire = 3;
constexpr int kElectYellow = 4;
constexpr int kElectBlue = 5;
constexpr int kKnockback = 6;
constexpr int kBloody = 7;
constexpr int kPoisonGreen = 8;
constexpr int kPoisonPurple = 9;
constexpr int kSlow = 10;
constexpr int kBlind = 11;
constexpr int kSleep = 13;
constexpr int kTarget = 14;
constexpr int kArmourBreak = 15;
constexpr int kWeaken = 16;
constexpr int kBuffClear = 17;
constexpr int kBuffBlock = 18;
constexpr int kGaugeCut = 21;
constexpr int kHaste = 26;
constexpr int kFrenzy = 27;
constexpr int kGuard = 28;
constexpr int kMight = 29;
constexpr int kFocus = 31;
constexpr int kCleanse = 32;
constexpr int kDebuffImmune = 33;
constexpr int kHealPercent = ConditionPacketEntry::kHealPercent;
constexpr int kHealPoints = ConditionPacketEntry::kHealPoints;

/// The factors the slots set.
constexpr float kElectBlueCap = 0.75f;
// A cap, not a multiplier: with slots 5 and 10 both on, the speed factor is 0.5, the lower of the
// two, and not 0.375.
constexpr float kSlowCap = 0.5f;
constexpr float kBlindCharge = 0.5f;
constexpr float kArmourBreakFactor = 0.5f;
constexpr float kWeakenFactor = 0.7f;
constexpr float kHasteFactor = 1.3f;
constexpr float kFrenzyFactor = 1.5f;
constexpr float kGuardFactor = 1.5f;
constexpr float kMightFactor = 1.3f;
// Percentage points added to the chance: 10 percent becomes 40.
constexpr float kFocusAddend = 30;
/// Percent values of the table are fractions of a hundred.
constexpr double kPercent = 0.01;

/// The damage-over-time slots in the order they tick, with their tick.
struct Tick {
  int slot;
  // Takes the unit's current HP and returns the damage of one tick.
  int (DataBaseScript::*tick)(double) const;
};
constexpr Tick kTicks[] = {{kFire, &DataBaseScript::Get_Sp_3_Fire_Dot},
                           {kBloody, &DataBaseScript::Get_Sp_7_Bloody_Dot},
                           {kPoisonGreen, &DataBaseScript::Get_Sp_8_Poison_Green_Dot},
                           {kPoisonPurple, &DataBaseScript::Get_Sp_9_Poison_Pupple_Dot}};

/// The slots that add to a hit, in the order they add, with their extra.
struct Extra {
  int slot;
  // Takes the damage of the hit that landed and returns what the slot adds to it.
  int (DataBaseScript::*extra)(int) const;
};
// Slot 7 stands in both tables: it ticks by itself and also adds to each hit.
constexpr Extra kExtras[] = {{kIce, &DataBaseScript::Get_Sp_2_Ice_Hit},
                             {kElectYellow, &DataBaseScript::Get_Sp_4_Elect_Yello_Hit},
                             {kElectBlue, &DataBaseScript::Get_Sp_5_Elect_Blue_Hit},
                             {kBloody, &DataBaseScript::Get_Sp_7_Bloody_Hit},
                             {kBlind, &DataBaseScript::Get_Sp_11_Dark_Hit},
                             {kSleep, &DataBaseScript::Get_Sp_13_Sleep_Hit},
                             {kTarget, &DataBaseScript::Get_Sp_14_Target_Hit}};

constexpr bool valid_slot(int slot) { return slot >= 0 && slot < BattleUnit::kConditions; }
// For slots already known to be in range; a negative one would turn into a huge index.
constexpr std::size_t at(int slot) { return static_cast<std::size_t>(slot); }

/// `factor` lowered to `cap` when it is above.
void lower_to(float& factor, float cap) {
  if (factor > cap) factor = cap;
}

}  // namespace

void BattleUnit::Condition_Hit_Message(eng::Shared<float> getfloatarray_) {
  Condition_Hit(condition_packet_of(getfloatarray_));
}

void BattleUnit::Condition_Hit(const ConditionPacket& getfloatarray_) {
  using E = ConditionPacketEntry;
  // Packets are arrays of floats, so the slot number is cut back to an integer before it is used
  // as an index.
  const int slot = trunc_to_int(getfloatarray_[E::Slot]);
  const float duration = getfloatarray_[E::Duration];
  // The roll is drawn before any test, so every packet uses up one random number, even a buff or
  // one that is then refused.
  randnumb_conditionhit = static_cast<float>(eng::random().range(kRollLow, kRollEnd));
  if (!valid_slot(slot)) return;
  conditionhit_sp_index = slot;
  conditionhit_sp_time = duration;
  // Buffs skip immunity, the wind-up, the resist roll and the test for a slot already on. A buff
  // received again therefore starts over with the new duration.
  if (slot > kLastDebuff) {
    if (!BOOL_CONDITION[kBuffBlock]) Condtion_Set_Buff(slot, duration);
    return;
  }
  ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  const eng::Vec3 pos = transform().position();
  const eng::Quat rot = transform().rotation();
  const auto immune = [&] {
    if (factory) factory->MAKE_FX_Txt_Immune_Skill(pos, rot);
  };
  // The order decides what the player sees: a template immunity shows its text even during a cast,
  // while the wind-up refuses the packet silently and comes before the text of slot 33.
  if (immune_to(slot)) return immune();
  if (Bool_Is_Skilling) return;
  if (BOOL_CONDITION[kDebuffImmune]) return immune();
  // With a resistance of 30 the rolls 1 to 30 are refused, which is 30 percent; 0 refuses none and
  // 100 refuses all.
  if (static_cast<float>(Regist_Per) >= randnumb_conditionhit) {
    if (factory) factory->MAKE_FX_Txt_Regist(pos, rot);
    return;
  }
  // A debuff already on keeps the time it has left.
  if (BOOL_CONDITION[at(slot)]) return;
  Condtion_Set_Debuff(slot, duration);
}

// The time left is overwritten, not added to. The tick timer in `Stream_Condition` is left as it
// is.
void BattleUnit::switch_on(int sp_index, float sp_time_) {
  Time_Condition[at(sp_index)] = sp_time_;
  BOOL_CONDITION[at(sp_index)] = true;
  note_event(UnitEvent::Kind::ConditionOn, sp_index, sp_time_);
}

void BattleUnit::switch_off(int sp_index) {
  Time_Condition[at(sp_index)] = 0;
  // Clearing a range passes over many slots that are off; this test keeps them from being reported
  // as ended.
  if (!BOOL_CONDITION[at(sp_index)]) return;
  BOOL_CONDITION[at(sp_index)] = false;
  note_event(UnitEvent::Kind::ConditionOff, sp_index, 0);
}

void BattleUnit::Condtion_Set_Debuff(int sp_index, float sp_time_) {
  if (!valid_slot(sp_index)) return;
  switch_on(sp_index, sp_time_);
  if (sp_index == kGaugeCut) {
    const DataBaseScript* db = DataBaseScript::instance.get();
    // The cut is a share of the full charge time, not of what the gauge holds. With a share of 0.5
    // and a charge time of 10 s it takes 5 s, and a gauge at 3 s drops to 0.
    const float cut = db ? db->Get_Condition_Skill_Gauge_Down_Float * SKILL_P_COLDTIME : 0.0f;
    add_skill_gauge(-cut);
  }
  if (sp_index == kBuffClear) {
    remove_buffs();
    // The clear acts once, so its slot goes off within the same call, whatever duration the packet
    // carried.
    switch_off(kBuffClear);
  }
  if (sp_index == kKnockback) start_routine(Wait_Knockback(), "Wait_Knockback");
  // The hit effect is made for the slots that act once as well, since they are off again before
  // the next frame and their holder object is not shown.
  condition_effect(sp_index);
}

// For slots 38 and 39 the duration field carries an amount instead of seconds. They are switched
// on first all the same, so the event list gets both their start and their end.
void BattleUnit::Condtion_Set_Buff(int sp_index, float sp_time_) {
  if (!valid_slot(sp_index)) return;
  switch_on(sp_index, sp_time_);
  if (sp_index == kHealPoints) GetHeal(trunc_to_int(sp_time_));
  // The percentage is cut to a whole number first: 15.9 with a maximum of 2000 heals 15 percent,
  // 300 points.
  if (sp_index == kHealPercent) GetHeal(trunc_to_int(Hp_Max * trunc_to_int(sp_time_) * kPercent));
  if (sp_index == kCleanse) remove_debuffs();
  if (sp_index == kCleanse || sp_index == kHealPercent || sp_index == kHealPoints) switch_off(sp_index);
  condition_effect(sp_index);
}

// A negative `seconds` drains the gauge.
void BattleUnit::add_skill_gauge(float seconds) {
  // min of max rather than clamp: a charge time below 0 would make clamp's bounds cross.
  SKILL_P_STREAM = std::min(std::max(SKILL_P_STREAM + seconds, 0.0f), SKILL_P_COLDTIME);
}

void BattleUnit::condition_effect(int sp_index) {
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_FX_Hit_Condition(sp_index, true, Depth_Sprite + 1, transform().position(), transform().rotation());
}

void BattleUnit::remove_buffs() { remove_range(kFirstBuff, kConditions - 1); }

void BattleUnit::remove_debuffs() { remove_range(0, kLastDebuff); }

// Both ends are included. Unlike a slot that runs out, a cleared one also loses its started tick
// second, so if applied again it waits a full second for its first tick.
void BattleUnit::remove_range(int first, int last) {
  for (int i = first; i <= last; ++i) {
    switch_off(i);
    Stream_Condition[at(i)] = 0;
  }
}

// ---- each frame -----------------------------------------------------------------------------------

void BattleUnit::Update_Condition_Timers() {
  const float dt = eng::time().delta();
  for (int i = 0; i < kConditions; ++i) {
    const std::size_t k = at(i);
    const bool on = BOOL_CONDITION[k];
    // The effect object is touched only when its visibility changes: most slots stay as they were.
    if (condition_shown_[k] != on) {
      condition_shown_[k] = on;
      if (EF_CONDITION[k]) EF_CONDITION[k]->set_active(on);
    }
    if (!on) continue;
    Time_Condition[k] -= dt;
    // The slot goes off after its object was handled above, so the effect object is hidden one
    // frame later.
    if (Time_Condition[k] < 0) switch_off(i);
  }
}

void BattleUnit::Update_Condition() {
  // The timers go first, so a slot that ends in this frame no longer counts for the factors or the
  // ticks below.
  Update_Condition_Timers();
  apply_condition_factors();
  apply_condition_ticks();
}

// Everything is rebuilt from neutral values each frame, so switching a slot off needs no undoing.
// A factor changed elsewhere lasts only until the next call.
void BattleUnit::apply_condition_factors() {
  Speed_Condition_Move_down = 1;
  Speed_Condition_Move_up = 1;
  Speed_Condition_AttackSpeed_down = 1;
  Speed_Condition_AttackSpeed_up = 1;
  Speed_Condition_Defense_down = 1;
  Speed_Condition_Defense_up = 1;
  Speed_Condition_Damage_down = 1;
  Speed_Condition_Damage_up = 1;
  Speed_Condition_Cri_Per_up = 0;
  Speed_Condition_Skill_Charge_down = 1;
  Bool_Is_Confuse = false;
  const auto on = [this](int slot) { return BOOL_CONDITION[at(slot)]; };
  const auto stop = [this] {
    Speed_Condition_Move_down = 0;
    Speed_Condition_AttackSpeed_down = 0;
  };
  if (on(kStun) || on(kIce)) {
    stop();
    Bool_Is_Confuse = true;
  }
  // Capping instead of assigning matters here: a unit already stopped by stun or ice keeps its 0
  // and is not sped up to 0.75.
  if (on(kElectBlue)) {
    lower_to(Speed_Condition_Move_down, kElectBlueCap);
    lower_to(Speed_Condition_AttackSpeed_down, kElectBlueCap);
  }
  if (on(kKnockback)) stop();
  if (on(kSlow)) {
    lower_to(Speed_Condition_Move_down, kSlowCap);
    lower_to(Speed_Condition_AttackSpeed_down, kSlowCap);
  }
  if (on(kBlind)) {
    // Blindness stops the walk but leaves the attack speed alone, so a unit already in range goes
    // on attacking.
    Speed_Condition_Move_down = 0;
    Speed_Condition_Skill_Charge_down = kBlindCharge;
    // Blinded party units cannot aim their skill; enemies still cast.
    if (player_side()) Bool_Is_Confuse = true;
  }
  if (on(kSleep)) {
    stop();
    Bool_Is_Confuse = true;
  }
  if (on(kArmourBreak)) Speed_Condition_Defense_down = kArmourBreakFactor;
  // The down and up factors are separate fields, so weaken and might work together: 0.7 times 1.3
  // leaves 0.91 of the damage.
  if (on(kWeaken)) Speed_Condition_Damage_down = kWeakenFactor;
  if (on(kHaste)) Speed_Condition_Move_up = kHasteFactor;
  if (on(kFrenzy)) Speed_Condition_AttackSpeed_up = kFrenzyFactor;
  if (on(kGuard)) Speed_Condition_Defense_up = kGuardFactor;
  if (on(kMight)) Speed_Condition_Damage_up = kMightFactor;
  if (on(kFocus)) Speed_Condition_Cri_Per_up = kFocusAddend;
}

void BattleUnit::apply_condition_ticks() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Without the database the tick timers stand still too.
  if (!db) return;
  const float dt = eng::time().delta();
  for (const Tick& t : kTicks) {
    const std::size_t k = at(t.slot);
    if (!BOOL_CONDITION[k]) continue;
    // The tick timer carries over when the slot ends, so a slot applied again goes on with the
    // second it had started.
    Stream_Condition[k] += dt;
    if (Stream_Condition[k] < kTickInterval) continue;
    // The timer restarts from 0 and drops what went past the second: 0.98 + 0.05 ticks at 1.03 and
    // begins again at 0. A slot ticks at most once a frame, however long the frame was.
    Stream_Condition[k] = 0;
    // The tick is worked out from the HP of this moment, so when several slots tick in one frame
    // the later ones see it already lowered by the earlier ones.
    const int damage = (db->*t.tick)(Hp);
    GetDamage_Sp_Dam(t.slot, damage);
    note_event(UnitEvent::Kind::Tick, t.slot, damage);
  }
}

// ---- condition damage and heals --------------------------------------------------------------------

void BattleUnit::GetDamage_Sp_Dam(int sp_index, int dam_) {
  if (Dead_This) return;
  // There is no death test and no floor at 0, so the HP can go negative and stay there.
  Hp -= dam_;
  // The poisons show in the colour of bleeding.
  const int colour = sp_index == kPoisonGreen || sp_index == kPoisonPurple ? kBloody : sp_index;
  if (ItemManager_InBattle* factory = ItemManager_InBattle::instance.get())
    factory->MAKE_FX_TEXT_DAMAGE_COLOR(colour, dam_, transform().position(), transform().rotation());
}

// Each extra is worked out from the hit's own damage, not from the sum so far, so the extras do
// not build on one another. Each shows its own number.
void BattleUnit::condition_hit_extras(int damage) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  for (const Extra& e : kExtras)
    if (BOOL_CONDITION[at(e.slot)]) GetDamage_Sp_Dam(e.slot, (db->*e.extra)(damage));
}

void BattleUnit::GetHeal(int Heal_val_) {
  if (Dead_This) return;
  // The heal starts from the HP as it is, even below 0: a unit left at -5 by a tick and healed by
  // 30 stands at 25 and is no longer due to fall at the next hit.
  Hp = std::min(Hp_Max, Hp + Heal_val_);
  if (ItemManager_InBattle* factory = ItemManager_InBattle::instance.get())
    factory->MAKE_FX_TEXT_HEAL(Heal_val_, transform().position(), transform().rotation());
  after_heal(Heal_val_);
  // A heal has no slot, so 0 is passed. The value is the whole heal, even where the maximum cut it
  // short; the HP written beside it is the real result.
  note_event(UnitEvent::Kind::Heal, 0, Heal_val_);
}

void BattleUnit::GetHeal_by_Trainer_Skill(int Heal_value_) {
  GetHeal(Heal_value_);
  // This follows even when `GetHeal` returned early for a dead unit.
  after_trainer_heal();
}

void BattleUnit::Heal_Vamfire_Sp_22() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  // Fractions are dropped: 5 percent of 1990 is 99.5 and heals 99.
  GetHeal(trunc_to_int(Hp_Max * db->Get_Condition_Vamfire_Heal_Persent * kPercent));
}

eng::Routine BattleUnit::Wait_Vamfire() {
  co_await eng::seconds(kVampireDelay);
  // The unit may have died or been removed since the skill was fired.
  if (!Dead_This) Heal_Vamfire_Sp_22();
}

eng::Routine BattleUnit::Wait_Knockback() {
  if (body) {
    // The body must be dynamic before the push, because forces do not move a kinematic one.
    body->type = eng::BodyType::Dynamic;
    const eng::Vec3 right = transform().right();
    // Each side slides back from the other: the enemies stand on the right.
    const float force = player_side() ? -kKnockbackForce : kKnockbackForce;
    // The push follows the unit's own right axis, so a turned unit is pushed along its turned
    // axis.
    body->add_force(eng::Vec2{right.x, right.y} * force);
  }
  co_await eng::seconds(kKnockbackTime);
  if (body) {
    // The body is put to rest before it turns kinematic, so that what is left of the push does not
    // carry on. The 0.3 s are fixed and do not depend on how long slot 6 stays on, which stops
    // walking and the attack timer for its own duration.
    body->sleep();
    body->type = eng::BodyType::Kinematic;
  }
}

void BattleUnit::note_event(UnitEvent::Kind kind, int slot, double value) {
  // The HP is read at the time of the call, so callers that change it do so first and the entry
  // shows the result. When no list is followed nothing is written.
  if (UnitEvents* events = UnitEvents::followed(engine())) events->add({kind, creation_id(), slot, value, Hp});
}

}  // namespace rvd
