#pragma once
// BattleUnit: what both twins of a battle unit share, a monster of the enemy side (Enemy_Rividudo,
// tag "ENEMYMM") or of the player's team (Player_Rividudo, tag "PLAYERMM"): its numbers after set-up,
// its hit packets, its condition slots, its sprite, animator and body. The twins differ in where the
// numbers come from and in a few rules; the hit packets reach them through IEnemy.
//
// After creation the battle set-up calls the twin's set-up operations at once; on its first frame a
// unit waits 0.5 s (state 4) before it starts searching (state 0).
//
// The fight, each frame: a searching unit (state 0) takes the nearest unit of the other side as its
// target, a moving unit (1) walks along x towards it until it is in range, searching again at least
// once a second, and an attacking unit (2) fills its attack timer and fires its normal attack when
// it is full, then searches again. The timer keeps what it holds across targets and the range is not
// tested again once in state 2. Beside this a skill gauge charges; a full gauge casts the skill: a
// wind-up of 0.9 s, the skill object, 0.1 s more, the unit taking no damage meanwhile. Units search,
// walk and charge while the controller's `InBattle` is clear, but neither attack nor cast.
//
// A hit: the packet's element and damage against the unit's element and defence, a critical roll,
// then the unit's own rules (the skill wind-up and condition 30 block it, a dodge roll may avoid it)
// before the HP goes down; at 0 HP or less the unit dies once and is destroyed in the same call.
//
// Conditions: 50 slots, 0 to 25 debuffs and 26 to 49 buffs, each on for a number of seconds. A
// packet is accepted or refused by the unit's rules (immunity, the wind-up, slot 33, the resist
// roll, a debuff already on; slot 18 refuses buffs); while a slot is on its effect object shows and
// it changes the unit's factors, burns it every second, adds damage to each hit taken, or acts once
// when applied (knockback, clears, heals). Condition damage lowers the HP but never kills: a unit
// left at 0 or less falls at the next hit.
#include <array>
#include <string_view>
#include <vector>

#include "battle/IEnemy.hpp"
#include "battle/unit/UnitEvents.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/view/Animator.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "rules/ConditionPacket.hpp"
#include "rules/DamagePacket.hpp"

namespace rvd {

class Object_In_Use;

class BattleUnit : public eng::Component, public IEnemy {
 public:
  /// Condition slots of every unit.
  static constexpr int kConditions = ConditionPacketEntry::kSlots;
  /// Behaviour states.
  static constexpr int kStateSearch = 0;
  static constexpr int kStateMove = 1;
  static constexpr int kStateAttack = 2;
  static constexpr int kStateSpawnWait = 4;
  /// Seconds a new unit waits on its first frame before it searches.
  static constexpr float kSpawnWait = 0.5f;
  /// A table attack range below this makes a melee unit.
  static constexpr float kMeleeRange = 4.0f;
  /// Seconds of walking between two forced target searches.
  static constexpr float kRetarget = 1.0f;
  /// A melee attack lands this part of the way from the unit to its target.
  static constexpr float kMeleeReach = 0.7f;
  /// The skill's wind-up before the skill object, and the time after it until the cast ends.
  static constexpr float kCastWindUp = 0.9f;
  static constexpr float kCastEnd = 0.1f;
  /// The condition slot that blocks every hit while it is on.
  static constexpr int kUndeadSlot = 30;
  /// The last debuff slot; buffs follow it.
  static constexpr int kLastDebuff = ConditionPacketEntry::kLastDebuff;
  static constexpr int kFirstBuff = ConditionPacketEntry::kFirstBuff;
  /// Knockback (slot 6): the push along the unit's right axis and how long the body stays dynamic.
  static constexpr float kKnockbackForce = 300;
  static constexpr float kKnockbackTime = 0.3f;
  /// The skill condition that heals its caster, and the seconds between the skill and the heal.
  static constexpr int kVampireSlot = 22;
  static constexpr float kVampireDelay = 0.25f;
  /// Seconds between two damage-over-time ticks.
  static constexpr float kTickInterval = 1;

  // ---- behaviour ----------------------------------------------------------------------------
  int State = kStateSearch;
  /// The unit approached or attacked; empty when none.
  eng::Obj Target;
  /// The last target search.
  std::vector<eng::Obj> Enemys;
  /// Seconds left before the next forced target search.
  float Time_Stream_Reset_Target = 1;
  /// True when the table attack range is below 4.
  bool Melee = false;
  /// Attack range after the set-up's spread, in world units.
  float AttackRange = 0.35f;
  /// Seconds between normal attacks.
  float Attack_Speed = 0.5f;
  /// The attack timer, seconds.
  float Stream_Attack_Speed = 0;

  // ---- numbers ------------------------------------------------------------------------------
  int Index_Elemental = 0;  ///< element 0 to 5
  double Hp = 0;
  double Hp_Max = 0;
  int Defense = 0;
  int Damage_my = 0;
  float Cri_Per = 0;      ///< critical chance, percent
  float Cri_Dam = 0;      ///< critical damage, percent
  float TrueDam_Per = 0;  ///< pierce, percent; 0 after set-up
  int Dodge_Per = 0;      ///< percent
  int Regist_Per = 0;     ///< percent
  int Normal_Attack_Sp_Index = 0;        ///< condition carried by normal attacks
  float Normal_Attack_Sp_Time = 0;       ///< its duration, seconds
  float Normal_Attack_Sp_Persent = 0;    ///< its chance, percent
  int Skill_Attack_Sp_Index = 0;         ///< condition carried by the skill
  float Skill_Attack_Sp_Time = 0;        ///< its duration, seconds
  int SKILL_P_DAMAGE = 0;                ///< skill damage in percent of Damage_my
  float SKILL_P_COLDTIME = 0;            ///< skill charge time, seconds
  float SKILL_P_STREAM = 0;              ///< skill charge gauge, 0 to SKILL_P_COLDTIME

  // ---- packets (made once, rewritten before each use) -------------------------------------------
  DamagePacket send_bim_data{};      ///< normal attack as set up
  DamagePacket send_bim_data_end{};  ///< normal attack with the modifiers of the moment
  DamagePacket send_skill_data{};
  ConditionPacket send_melee_sp_send{};
  ConditionPacket send_skill_sp_send{};

  // ---- conditions -----------------------------------------------------------------------------
  std::array<bool, kConditions> BOOL_CONDITION{};
  std::array<float, kConditions> Time_Condition{};
  std::array<float, kConditions> Stream_Condition{};
  std::array<eng::Obj, kConditions> EF_CONDITION;
  float Speed_Condition_Move_down = 1;
  float Speed_Condition_AttackSpeed_down = 1;
  float Speed_Condition_Move_up = 1;
  float Speed_Condition_AttackSpeed_up = 1;
  float Speed_Condition_Defense_down = 1;
  float Speed_Condition_Damage_down = 1;
  float Speed_Condition_Defense_up = 1;
  float Speed_Condition_Damage_up = 1;
  float Speed_Condition_Cri_Per_up = 0;  ///< an addend to the critical chance
  float Speed_Condition_Skill_Charge_down = 1;
  bool Bool_Is_Skilling = false;  ///< the skill is being charged and fired
  bool Bool_Is_Confuse = false;   ///< a condition forbids the skill
  bool Dead_This = false;         ///< died or removed; set once

  // ---- look and anchors -----------------------------------------------------------------------
  /// Sorting order of the unit's sprite; effects use it plus or minus 1.
  int Depth_Sprite = 0;
  /// HP fraction 0 to 1, refreshed each frame.
  float X_SIZE = 1;
  /// The muzzle: projectiles start here with its rotation.
  eng::Obj Bim_Pos;
  /// The normal-attack object.
  eng::TemplateRef BIM = nullptr;
  eng::Vec3 Pos_MeleeAttack{};
  eng::Vec3 Ins_MeleeAttack_Pos{};
  eng::Vec3 Pos_Vec_Bim_Pos{};
  /// Holder of the 50 condition effect objects, a child made at set-up.
  eng::Obj CONDITION_OB;
  eng::Ref<Object_In_Use> Condition_Object;
  /// The unit's sprite, animator (triggers "attack", "hit") and body (knockback).
  eng::Ref<eng::SpriteRenderer> sprite;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::Body2D> body;

  // ---- the last hit taken ------------------------------------------------------------------------
  int Ins_GetDam_Elemental = 0;
  int Ins_GetDam_Damage = 0;
  float Ins_GetDam_Cri_Per = 0;
  float Ins_GetDam_Cri_Dam = 0;
  float Ins_GetDam_Pass_Per = 0;
  float Ins_GetDam_Cri_Per_Random = 0;
  int Ins_GetDam_Now_Defense = 0;
  int Ins_GetDam_Final_Dam = 0;
  int randnumb_dodge = 0;
  float randnumb_conditionhit = 0;
  int conditionhit_sp_index = 0;
  float conditionhit_sp_time = 0;
  float Randnumb_NoramlAttack_Sp = 0;

  // ---- IEnemy ------------------------------------------------------------------------------------
  /// A normal hit: its final damage and criticality, then GetDamage with kind 0 or 1.
  void GetDam_Array(const DamagePacket& getdamarray_) override;
  /// A skill hit: the same, then GetDamage with kind 2 or 3.
  void GetDam_Array_Magic(const DamagePacket& getdamarray_) override;
  /// Applies `Damage_` (after a player unit's damage-taken factor): blocked while casting or under
  /// condition 30, the "hit" reaction, the dodge roll, the HP, the number of kind `text_numb`, then
  /// death at 0 HP or less, or the hit flash and the hit sound.
  void GetDamage(int Damage_, int text_numb) override;
  /// Accepts or refuses a condition packet (the roll first, then the unit's rules) and applies it.
  /// A slot outside 0 to 49 is ignored.
  void Condition_Hit(const ConditionPacket& getfloatarray_) override;
  /// "Condition_Hit" by name: the packet as a message carries it.
  void Condition_Hit_Message(eng::Shared<float> getfloatarray_);
  /// Switch debuff `sp_index` on for `sp_time_` seconds without any check, with what it does when
  /// applied (21 cuts the skill gauge, 17 clears the buffs, 6 knocks back) and its hit effect.
  void Condtion_Set_Debuff(int sp_index, float sp_time_);
  /// Moves the skill gauge by `seconds` of charge, held to 0 .. `SKILL_P_COLDTIME`.
  void add_skill_gauge(float seconds);
  /// The same for a buff: 39 heals `sp_time_` hit points, 38 that percentage of the maximum, 32
  /// clears the debuffs; those three switch off at once.
  void Condtion_Set_Buff(int sp_index, float sp_time_);
  /// Heals `Heal_val_` hit points, never past the maximum, and shows the whole amount; nothing once
  /// dead.
  void GetHeal(int Heal_val_);
  /// The trainer's heal skill ("GetHeal_by_Trainer_Skill" by name).
  void GetHeal_by_Trainer_Skill(int Heal_value_);
  /// The life-steal of a skill of slot 22: the slot's percentage of the maximum HP.
  void Heal_Vamfire_Sp_22();
  /// Condition damage `dam_` of slot `sp_index` (ticks, on-hit extras): the HP goes down and a
  /// number in the slot's colour shows, but the unit never dies of it; nothing once dead.
  void GetDamage_Sp_Dam(int sp_index, int dam_);
  /// Switches every buff (slots 26 to 49), or every debuff (0 to 25), off with its timers.
  void remove_buffs();
  void remove_debuffs();

  /// Casts the skill when the fight runs, no condition forbids it and the gauge is full; empties the
  /// gauge. Called by the unit's own gauge and, for party units, by the skill button.
  void Use_Skill();
  /// The unit falls (once): effects, drops or the return, the report to the controller, the sound,
  /// and the unit is destroyed.
  virtual void Death_This() = 0;
  /// The quiet removal at the end of a wave or the stage (once): no death, no report.
  virtual void Destory_Stage_End() = 0;

 protected:
  /// Takes the unit's body (both twins, when created).
  void take_body();
  /// Makes `holder` (a condition or potion holder) a child at the unit's position and takes its
  /// first `count` objects into `effects`, hidden; returns the holder's component.
  eng::Ref<Object_In_Use> make_holder(eng::TemplateRef holder, eng::Obj& made, eng::Obj* effects, int count);
  /// The condition holder with all 50 slots cleared.
  void build_condition_holder();
  /// `Melee` from the table range, then `AttackRange` spread uniformly over 0.9 to 1.1 of it.
  void spread_range(float range);
  /// The packets of both attacks and both conditions from the numbers set up.
  void fill_packets(float skill_damage_factor);
  /// `X_SIZE` from the HP, 0 to 1, and `bar`'s horizontal scale to it.
  void refresh_hp_bar(eng::Obj bar);
  /// The first-frame wait: state 4 for 0.5 s, then the search.
  eng::Routine Wait_Spawn();

  // ---- conditions, each frame ------------------------------------------------------------------------
  /// The slots' timers and effect objects (all a display-only unit runs).
  void Update_Condition_Timers();
  /// The timers, then the factors of the slots that are on, then the damage-over-time ticks.
  void Update_Condition();
  /// Writes `kind` about this unit to the followed event list, if any.
  void note_event(UnitEvent::Kind kind, int slot, double value);

  // ---- what the twins do their own way ----------------------------------------------------------
  /// True for a unit of the player's team.
  virtual bool player_side() const = 0;
  /// Walking speed, units per second, before the condition factors.
  virtual float walk_speed() const = 0;
  /// What the attack timer fills by in a frame of `dt` seconds (the frame time times the factors).
  virtual float attack_timer_step(float dt) const = 0;
  /// The timer is full and the fight runs: the normal attack, at once or after a delay.
  virtual void attack_now() = 0;
  /// The slash of a normal attack at `pos` with `rot`.
  virtual void make_slash(eng::Vec3 pos, eng::Quat rot) = 0;
  /// After a normal attack's object is made (`made`, possibly empty) and loaded.
  virtual void after_normal_attack(const eng::Obj& made) = 0;
  /// The skill object and the side it is given.
  virtual eng::TemplateRef skill_template() const = 0;
  /// The cast's first gesture (the trigger "attack" and any extra of the twin).
  virtual void cast_gesture();
  /// The skill has begun (its gauge just emptied).
  virtual void skill_started() {}
  /// After the skill object is made and loaded.
  virtual void after_skill() {}
  /// The damage a hit of `amount` does to this unit (a party unit's damage-taken factor).
  virtual int damage_taken(int amount) { return amount; }
  /// The unit's template marks debuff `slot` as one it is immune to.
  virtual bool immune_to(int /*slot*/) const { return false; }
  /// A factor of the twin's own on the damage of normal attacks (a party unit's potion).
  virtual float normal_damage_factor() const { return 1; }
  /// After a heal of `amount` (a party unit counts it).
  virtual void after_heal(int /*amount*/) {}
  /// After the trainer's heal skill (a party unit shows it on its card).
  virtual void after_trainer_heal() {}
  /// A hit is about to take `amount` from the unit's HP.
  virtual void on_damage_taken(int amount) = 0;
  /// The sprite's reaction to a hit that did not kill.
  virtual void hit_flash() = 0;
  /// The hit sound.
  virtual void hit_sound() = 0;

  // ---- the behaviour both twins share -------------------------------------------------------------
  /// The state machine of the frame (search, walk, attack timer), then the aim of a ranged unit.
  void Update_State();
  /// Takes the nearest unit of the other side (the first found on equal distances) as the target.
  void Search_Target();
  void Move_Target();
  void Update_Attack_Timer();
  /// Turns the muzzle towards the target and remembers where it is.
  void Aim_Target();
  /// The normal attack at the current target: the packet of the moment, the slash, the attack
  /// object and its condition roll.
  void Make_Attack();
  /// The skill cast.
  eng::Routine Wait_Skill();
  /// Puts the unit back to `limit` along x when it is past it (`above`: past means greater).
  void limit_x(float limit, bool above);
  /// Tints the sprite `color` for `seconds`, then back to white.
  eng::Routine Wait_Hit_Flash(eng::Color color, float seconds);
  /// Distance in the plane to `o`.
  float distance_to(const eng::Obj& o) const;
  /// The fight runs (the controller's `InBattle`).
  static bool in_battle();

 private:
  /// The final damage and kind of a packet (the kinds `normal`, `critical`), then GetDamage.
  void take_hit(const DamagePacket& p, int normal, int critical);
  /// Slot `sp_index` on for `sp_time_` seconds (the common start of a debuff and a buff).
  void switch_on(int sp_index, float sp_time_);
  /// Slot `sp_index` off at once (the slots that only act when applied).
  void switch_off(int sp_index);
  /// Switches slots `first` to `last` off with their timers.
  void remove_range(int first, int last);
  /// The hit effect of slot `sp_index` at the unit.
  void condition_effect(int sp_index);
  /// The factors of the slots that are on, from their neutral values.
  void apply_condition_factors();
  /// The damage-over-time slots that are on: a tick each full second.
  void apply_condition_ticks();
  /// The extra damage of the conditions on the unit when a hit of `damage` has landed.
  void condition_hit_extras(int damage);
  /// Knockback: a push, then the body kinematic again.
  eng::Routine Wait_Knockback();
  /// The life-steal heal after a skill of slot 22.
  eng::Routine Wait_Vamfire();

  /// Which condition effect objects are shown, so that an unchanged one is not touched.
  std::array<bool, kConditions> condition_shown_{};
};

}  // namespace rvd
