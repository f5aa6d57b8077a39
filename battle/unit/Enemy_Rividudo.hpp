#pragma once
// Enemy_Rividudo: a monster of the enemy side. Its numbers come from its template: a table monster
// reads the row of its own `Index_Monster` and scales it by the wave's level, a custom monster
// (the bosses of the custom dungeons) takes its custom numbers; the battle set-up multiplies damage
// and HP by the mode's factors. Its own HP bar floats over it, hidden until it first loses HP.
// The display-only variant is the monster shown during taming: it fights nothing and only counts
// down the conditions the taming fruits give it.
//
// In the fight an enemy may delay its normal attack by 0.25 s after the gesture (`With_Wait_Attack`);
// the delayed attack is made only when the unit again has a target and stands in state 2 then. It
// charges and casts its skill whatever its state machine does. At its death it drops 1 to 3 gold,
// maybe a material and, a table boss, maybe its soul, and reports the kill.
#include <array>

#include "battle/unit/BattleUnit.hpp"
#include "engine/core/MessageMap.hpp"

namespace rvd {

class Object_Hp_Bar;
struct RefRividudo;

class Enemy_Rividudo : public BattleUnit {
 public:
  Enemy_Rividudo();

  // ---- template values ------------------------------------------------------------------------
  /// True: a table monster; false: a custom monster with the custom numbers below.
  bool Bool_Rividudo = true;
  /// The monster (a row of the monster table).
  int Index_Monster = 1;
  /// Chance in percent that a table boss drops a soul when it falls.
  float Persent_Soul_Drop = 1;
  /// Per-slot debuff immunity.
  std::array<bool, kConditions> REGIST_CONDITION{};
  /// Skill object; an enemy without one never casts.
  eng::TemplateRef OB_SKILL = nullptr;
  /// Skill damage percent and charge time used unless the table's skill is switched on.
  int SKILL_DAMAGE = 250;
  int SKILL_COLDTIME = 15;
  /// Delay the attack object by 0.25 s; also trigger "Attack" on `Ani_Attack` when casting.
  bool With_Wait_Attack = false;
  bool With_Attack_Ani = false;
  eng::Ref<eng::Animator> Ani_Attack;
  /// Slash effect of each normal attack (optional), and the object left where it falls (optional).
  eng::TemplateRef FX_Slash = nullptr;
  eng::TemplateRef OB_DEATH_MONSTER = nullptr;
  /// Custom monster numbers at level 1.
  int Custom_Elemental = 1;
  int Custom_Damage = 50;
  int Custom_Hp = 1000;
  int Custom_Defense = 15;
  float Custom_Cri_Per = 5;
  float Custom_Cri_Dam = 50;
  float Custom_AttackRange = 6;
  float Custom_Attack_Speed = 2;
  float Custom_Move_Speed = 2;
  float Custom_Hp_Float_Low_Lv = 1;

  // ---- set-up ---------------------------------------------------------------------------------
  /// Spawned as the wave's boss.
  bool Boss_Bool = false;
  int Lv_This = 0;
  /// Multipliers the set-up passes.
  float DAM_UP = 1;
  float HP_UP = 1;
  float SKILL_CHARGE_UP = 1;
  /// Walking speed, units per second.
  float Move_Speed = 2;
  /// The unit's own HP bar, a child made at set-up.
  eng::Obj HPBAR_INS_OB;
  eng::Ref<Object_Hp_Bar> HPBAR_IN;
  /// Display only (the taming monster).
  bool Bool_NotBattle = false;

  /// Battle set-up. `mon_number` is not read: the monster is the template's own. Damage and HP are
  /// multiplied by `damup_` and `hpup_`; with `Bool_Skill_on_` a table monster takes the table's
  /// skill; the skill charges `sk_spd_up_` times as fast.
  void Set_Index(int mon_number, bool Bool_Boss_, float damup_, float hpup_, bool Bool_Skill_on_, float sk_spd_up_);
  /// Stores the sorting order (the set-up writes `Depth_Sprite` before Set_Index).
  void Set_Depth(int depth_);
  /// Display-only set-up as monster `index_`, with emote 0 over it.
  void Set_Index_Lobby(int index_);
  /// A taming fruit's packet ("Condition_Hit_Taming" by name): the hit gesture and flash for slot
  /// 1, the attack gesture for any other, then the packet as Condition_Hit takes it.
  void Condition_Hit_Taming(eng::Shared<float> getdatas_);

  /// Seconds a delayed normal attack waits after its gesture.
  static constexpr float kAttackDelay = 0.25f;
  /// Seconds of the hit flash.
  static constexpr float kHitFlash = 0.3f;
  /// Past this x an enemy is put back.
  static constexpr float kMaxX = 11;

  void Death_This() override;
  void Destory_Stage_End() override;

  void on_created() override;
  void on_start() override;
  void on_frame() override;
  const eng::MessageMap* message_map() const override;

 private:
  /// The numbers of table monster `row` at `Lv_This`.
  void load_table(const RefRividudo& row, float low_level_hp);
  /// The numbers of a custom monster at `Lv_This`.
  void load_custom();
  /// The skill and the normal attack of a table monster (`row`); a custom one keeps its template's.
  void choose_skill(const RefRividudo* row, bool Bool_Skill_on_);
  void make_hp_bar();
  void Set_Data();
  /// The drops of a fallen enemy: gold, maybe a material, a table boss maybe its soul.
  void DropItem();
  /// The skill gauge of the frame; a full gauge casts when the unit has a skill object.
  void Update_Skill_Gauge();
  eng::Routine Wait_Attack();

  bool player_side() const override { return false; }
  float walk_speed() const override { return Move_Speed; }
  float attack_timer_step(float dt) const override;
  void attack_now() override;
  void make_slash(eng::Vec3 pos, eng::Quat rot) override;
  void after_normal_attack(const eng::Obj& made) override;
  eng::TemplateRef skill_template() const override { return OB_SKILL; }
  void cast_gesture() override;
  bool immune_to(int slot) const override;
  void on_damage_taken(int amount) override;
  void hit_flash() override;
  void hit_sound() override;
};

}  // namespace rvd
