#pragma once
// Player_Rividudo: a monster of the player's team. Its numbers are the owned monster's ability totals
// (its saved level and grade inside them); an evolved monster (grade above 1) shows its evolved look
// and fires the stronger skill. Its HP is drawn on the team's cards; its own bar stays hidden. In a
// later wave of the same run it starts from the HP and skill gauge its slot carried over.
// A unit made in the lobby is a display: it only shows its look and level.
//
// In the fight a party unit stands still while it casts. Its skill gauge, once full, casts by
// itself only when the slot's automatic skill ("AUTOSKILL_" + slot) is on; otherwise it stays full,
// with `EF_SKILLON` shown, until the skill button. It takes damage through its damage-taken factor
// and counts what it deals and takes in the slot's statistics. At its death its slot carries 10 %
// of its HP and an empty gauge into the next wave; removed at a wave's end, it carries what it has.
#include <array>
#include <string>

#include "battle/unit/BattleUnit.hpp"
#include "engine/core/MessageMap.hpp"

namespace rvd {

class Player_Rividudo : public BattleUnit {
 public:
  /// Potion-state slots of a player unit.
  static constexpr int kPotionStates = 10;

  Player_Rividudo();

  /// Team slot 0 to 5.
  int Egg_Numb = 0;
  /// The monster.
  int index_this = 0;
  /// Grade of the owned monster; above 1 shows the evolved look.
  int Grade_This = 1;
  /// (int)(maximum HP x 0.1): the least HP carried into a later wave.
  double Hp_10Persent = 0;
  /// Walking speed, units per second.
  float Speed = 1;
  /// Chance of a second attack, percent.
  float Double_Per = 0;
  /// Damage-taken factor, 0.1 to 1.
  float Get_Dam_Down_End = 1;
  /// Ability factors on attack speed, skill charge and skill damage.
  float Attack_Speed_up_float = 1;
  float Skill_Charge_Speed_up_float = 1;
  float Skill_Damage_up_float = 1;
  /// Potion-heal factor (1 + the element's potion-heal bonus).
  float Potion_Ability_Up_Float = 1;
  /// Evolved look, and its index 0 (base) or 1 (evolved).
  bool Bool_Revolution = false;
  int Type_Revol = 0;
  /// Base look [0] and evolved look [1].
  std::array<eng::Ref<eng::SpriteRenderer>, 2> Sprite_Revol;
  /// Normal-attack objects by look, and the skill object.
  std::array<eng::TemplateRef, 2> BIM_NORAML{};
  eng::TemplateRef SKILL = nullptr;
  /// Slash effect index of the normal attack.
  int Slash_Index = 0;
  /// The unit's own bar, kept hidden in battle.
  eng::Obj Hp_Bar;
  eng::Obj HPBAR_ACTIVE;
  /// Trailing HP fraction for the team card.
  float X_SIZE_SLOW = 1;
  /// Skill gauge fraction 0 to 1, and the potion cooldown fraction.
  float X_SIZE_SKILL = 0;
  float X_SIZE_POTION = 1;
  /// Shown while the skill is ready (optional).
  eng::Obj EF_SKILLON;
  bool Bool_Skill_On = false;
  /// Holder of the ten potion-state effect objects, a child made at creation.
  eng::Obj CONDITION_POTION_OB;
  eng::Ref<Object_In_Use> Condition_Potion_Object;
  std::array<eng::Obj, kPotionStates> EF_CONDITION_POTION;
  std::array<bool, kPotionStates> BOOL_CONDITION_POTION{};
  /// Preference keys of this slot's automatic skill and potion switches.
  std::string String_Auto_Skill = "AUTOSKILL_0";
  std::string String_Auto_Potion = "AUTOPOTION_0";
  /// Made in the lobby: display only.
  bool Bool_Lobby = false;
  /// Level number of the display variant.
  eng::Obj LV_OB;
  /// Damage after the damage-taken factor.
  int Damage_ = 0;

  /// Stores the sorting order; the potion effects draw one above it.
  void Set_Depth(int depth_);
  /// Battle set-up as monster `index_` (the owned monster's numbers).
  void Set_Index(int index_);
  /// Team slot `numb_`; in a later wave the slot's carried HP and skill gauge.
  void Set_Egg_Numb(int numb_);

  /// Display only: monster `index_` at its saved grade, with its saved level over it.
  void Set_Index_Lobby(int index_);
  /// Display only: sorting order `depth_`.
  void Set_Depth_Lobby(int depth_);
  /// Display only: hides the level number.
  void Deactive_Level_View();
  /// Display only: the attack gesture.
  void Attack_Fake();

  /// Seconds the sprite stays red after a hit.
  static constexpr float kHitFlash = 0.1f;
  /// Short of this x a party unit is put back.
  static constexpr float kMinX = -7;

  /// Drinks a red potion when allowed (the potion button and the automatic potion).
  void Use_Potion();
  /// The trainer's potion of kind `potion_index_`, given to every party unit at once.
  void Use_Trainer_Potion(int potion_index_);
  /// The level-up effect at the unit.
  void Effect2D_LevelUp();

  void Death_This() override;
  void Destory_Stage_End() override;

  void on_created() override;
  void on_start() override;
  void on_frame() override;
  const eng::MessageMap* message_map() const override;

 private:
  /// Shows the look of `Type_Revol` and takes it as the unit's sprite.
  void choose_look();
  /// The normal-attack and skill objects of the look.
  void choose_attacks();
  void Set_Data();
  void Set_Lobby_View();
  /// The skill gauge of the frame, `X_SIZE_SKILL`, `Bool_Skill_On` and `EF_SKILLON`.
  void Update_Skill_Gauge();
  /// The effect of a party monster going back into its egg, at the unit.
  void return_effect();

  bool player_side() const override { return true; }
  float walk_speed() const override { return Speed; }
  float attack_timer_step(float dt) const override;
  void attack_now() override;
  void make_slash(eng::Vec3 pos, eng::Quat rot) override;
  void after_normal_attack(const eng::Obj& made) override;
  eng::TemplateRef skill_template() const override { return SKILL; }
  void after_skill() override;
  int damage_taken(int amount) override;
  void on_damage_taken(int amount) override;
  void hit_flash() override;
  void hit_sound() override;
};

}  // namespace rvd
