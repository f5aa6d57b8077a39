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
//
// Potions: the red potion heals one unit from the battle's shared stock, when the potion button asks
// or, with the slot's automatic potion on, as soon as the HP falls below "Potion_float"; it has a
// cooldown of 2 s that starts at 0 with the unit. The trainer's potion reaches every party unit at
// once: green quickens the attacks, purple strengthens them, blue charges the skill, orange and
// white heal, yellow clears the debuffs and makes the unit undead for a while. A unit may strike a
// second time 0.25 s after a normal attack (`Double_Per`).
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

  // ---- potions ------------------------------------------------------------------------------------
  /// Red potion cooldown timer and cooldown, seconds.
  float Potion_Stream_Time = 0;
  float Potion_Max_Time = 2;
  /// The red potion's state (its duration is 0: its effect shows for a frame).
  bool On_Red_Potion = false;
  float Potion_Duration_Time = 0;
  float Potion_Max_Duration_Time = 0;
  /// Green potion: time left, duration, factor on the attack timer, the factor in force.
  bool On_Green_Potion = false;
  float Potion_Green_Duration_Time = 0;
  float Potion_Green_Max_Duration_Time = 30;
  float Potion_Green_Ability_Up_Float = 1.3f;
  float Speed_Condition_Green_Potion = 1;
  /// Purple potion: the same for the damage of normal attacks.
  bool On_Pupple_Potion = false;
  float Potion_Pupple_Duration_Time = 0;
  float Potion_Pupple_Max_Duration_Time = 30;
  float Potion_Pupple_Ability_Up_Float = 1.3f;
  float Speed_Condition_Pupple_Potion = 1;
  /// Blue potion: the same for the skill charge.
  bool On_Blue_Potion = false;
  float Potion_Blue_Duration_Time = 0;
  float Potion_Blue_Max_Duration_Time = 15;
  float Potion_Blue_Ability_Up_Float = 1.5f;
  float Speed_Condition_Blue_Potion = 1;
  /// The last second-attack roll, 1 to 100.
  float randnumb_double = 0;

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

  /// Potion kinds (the record's potion counts).
  static constexpr int kRedPotion = 0;
  static constexpr int kGreenPotion = 1;
  static constexpr int kOrangePotion = 2;
  static constexpr int kWhitePotion = 3;
  static constexpr int kPurplePotion = 4;
  static constexpr int kBluePotion = 5;
  static constexpr int kYellowPotion = 6;
  /// The red potion's steps: the potion falls 0.2 s after the trainer's gesture, is drunk 0.3 s
  /// later; a trainer potion acts 0.3 s after it reaches the unit.
  static constexpr float kPotionFall = 0.2f;
  static constexpr float kPotionDrink = 0.3f;
  /// The part of the charge time a blue potion adds to the skill gauge at once.
  static constexpr float kBlueGaugeUp = 0.25f;
  /// Seconds between a normal attack and the second one.
  static constexpr float kSecondAttackDelay = 0.25f;

  /// Drinks a red potion when allowed (the potion button and the automatic potion): in the fight,
  /// with the stock not empty, the HP below the maximum and the cooldown over. The stock goes down
  /// at once; the heal comes 0.5 s later.
  void Use_Potion();
  /// The trainer's potion of kind `potion_index_`, given to every party unit at once (in the fight).
  void Use_Trainer_Potion(int potion_index_);
  /// Condition 30 (every hit blocked) for `Time_` seconds, as a buff (the yellow potion).
  void ToUndead(float Time_);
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
  /// The potion states' factors and effect objects (each frame, with the conditions).
  void Update_Potion_States();
  /// The red potion's cooldown, the potion states' times and the automatic potion (each frame,
  /// after the skill gauge).
  void Update_Potion();
  /// After a normal attack: the second-attack roll, and the second attack 0.25 s later.
  void Crazy_Attack();
  /// The heal of a potion: `plus` hit points and `percent` of the maximum, times the heal factor.
  int potion_heal(int plus, int percent) const;
  eng::Routine Wait_Potion_Drink();
  eng::Routine Wait_Trainer_Potion(int potion_index_);
  eng::Routine Wait_Crazy_Attack();
  /// Which potion effect objects are shown.
  std::array<bool, kPotionStates> potion_shown_{};
  /// The second attack is being made: it rolls no further one and earns no proficiency.
  bool second_attack_ = false;

  bool player_side() const override { return true; }
  float walk_speed() const override { return Speed; }
  float attack_timer_step(float dt) const override;
  void attack_now() override;
  void make_slash(eng::Vec3 pos, eng::Quat rot) override;
  void after_normal_attack(const eng::Obj& made) override;
  eng::TemplateRef skill_template() const override { return SKILL; }
  void after_skill() override;
  /// The skill's flash on the slot's card.
  void skill_started() override;
  int damage_taken(int amount) override;
  void on_damage_taken(int amount) override;
  void hit_flash() override;
  void hit_sound() override;
  float normal_damage_factor() const override { return Speed_Condition_Pupple_Potion; }
  void after_heal(int amount) override;
  void after_trainer_heal() override;
};

}  // namespace rvd
