#pragma once
// BattleUnit: what both twins of a battle unit share, a monster of the enemy side (Enemy_Rividudo,
// tag "ENEMYMM") or of the player's team (Player_Rividudo, tag "PLAYERMM"): its numbers after set-up,
// its hit packets, its condition slots, its sprite, animator and body. The twins differ in where the
// numbers come from and in a few rules; the hit packets reach them through IEnemy.
//
// After creation the battle set-up calls the twin's set-up operations at once; on its first frame a
// unit waits 0.5 s (state 4) before it starts searching (state 0).
#include <array>
#include <vector>

#include "battle/IEnemy.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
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

  // IEnemy: taking hits is the fight's; a unit set up here shrugs them off.
  void GetDam_Array(const DamagePacket& getdamarray_) override;
  void GetDam_Array_Magic(const DamagePacket& getdamarray_) override;
  void GetDamage(int Damage_, int text_numb) override;
  void Condition_Hit(const ConditionPacket& getfloatarray_) override;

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
};

}  // namespace rvd
