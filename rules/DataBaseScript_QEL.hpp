#pragma once
// DataBaseScript_QEL: the item service of the rules, a scene component without a screen. It holds no
// game state: it reads the save record and the tables anew at every call. When it starts it builds
// the preference keys of the per-slot auto-potion and auto-skill switches; Check_Language_Data caches
// a few words of the current language for the battle and the monster book.

#include <array>
#include <span>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class DataBaseScript_QEL : public eng::Component {
 public:
  /// The item service of the scene; set when the component is created (a later one replaces it).
  static eng::Ref<DataBaseScript_QEL> instance;

  /// Auto switches exist for this many team slots (0..5).
  static constexpr int kAutoSlots = 6;
  /// Set_Auto_Potion_On / Set_Auto_Skill_On switch on the first this many slots.
  static constexpr int kTutorialSlots = 4;
  /// Entries of String_Potion_Ability.
  static constexpr int kPotionAbilityWords = 10;

  /// Number of monsters the service was laid out for; usually 125 (nothing reads it).
  int MAX_INDEX_MONSTER = 125;
  /// Preference keys of the auto-potion switch per team slot: "AUTOPOTION_0" .. "AUTOPOTION_5" once started.
  std::array<std::string, kAutoSlots> String_Auto_Potion;
  /// Preference keys of the auto-skill switch per team slot: "AUTOSKILL_0" .. "AUTOSKILL_5" once started.
  std::array<std::string, kAutoSlots> String_Auto_Skill;
  /// The trainer's auto-potion key, "AUTOPOTION_TRAINER" once started.
  std::string String_Auto_Potion_Trainer;
  /// The trainer's auto-skill key, "AUTOSKILL_TRAINER" once started.
  std::string String_Auto_Skill_Trainer;
  /// Cached words of the current language (Check_Language_Data): heal, attack speed up, seconds,
  /// cooldown and active chance.
  std::string String_Heal;
  std::string String_AttackSpeedUp;
  std::string String_Sec;
  std::string String_Coldtime;
  std::string String_ActiveChance;
  /// The potion-ability names of the current language (Check_Language_Data).
  std::array<std::string, kPotionAbilityWords> String_Potion_Ability;

  /// Writes 1 under the auto-potion keys of team slots 0..3 and the trainer's (the battle tutorial).
  void Set_Auto_Potion_On();
  /// Writes 1 under the auto-skill keys of team slots 0..3 and the trainer's.
  void Set_Auto_Skill_On();
  /// Refreshes the cached words from the language table in the current language.
  void Check_Language_Data();

  // ---- Items by kind and index (DataBaseScript_QEL_items.cpp) ----
  // Every item is a pair (item kind `EquipmentType`, index 1..MAX_EQ_INDEX[kind]); the item-kind
  // model maps it onto the save record. A kind an operation does not handle gives 0 or false, or is
  // left alone; an index outside the save array gives the same and a debug-log line. Nothing saves.

  /// The owned flag (kinds 0..19).
  bool Get_Equipment_Bool(int type_, int index_) const;
  /// The owned flag of a monster.
  bool Get_Monster_Bool(int index_) const;
  /// Spare copies beyond the first (kinds 0..18); 97 the monster's soul pieces, 98 the balance of
  /// currency `index_`, 99 the amount of material `index_`, each truncated.
  int Get_Equipment_Have(int type_, int index_) const;
  /// The upgrade level (kinds 0..18; the monster level for 0).
  int Get_Equipment_Plus(int type_, int index_) const;
  /// The lock flag (kinds 0..20).
  bool Get_Equipment_Locked(int type_, int index_) const;
  /// The book flag (kinds 0..18).
  bool Get_Equipment_Booked(int type_, int index_) const;
  /// The index in the kind's single slot (kinds 1..12, 14..16, 18 and 19); 0 = nothing.
  int Get_Equipment_Equiped(int type_) const;
  /// Whether that item is equipped: a charm by its flag, a monster in team slots 0..3, a single-slot
  /// kind when its slot holds the index; false for an index below 1.
  bool Get_Equipment_Equiped_this_Index_(int type_, int index_) const;
  /// Owned items among indexes 1..MAX_EQ_INDEX[kind] (kinds 0..19).
  int Get_Equipment_Bool_Max_Have(int eq_type) const;
  /// Grants one copy: true when the item was new (owned flag and new-item dot set, count left as it
  /// was); an owned item gains a spare copy. An artifact only raises its dot and answers true.
  bool ToGet_Equipments(int type_, int index_);
  /// Sets the owned flag (kinds 0..19), then raises the kind's new-item dot.
  void ToGet_Equipment_Bool(int type_, int index_);
  /// Adds `plus_` (negative spends) to the spare copies (kinds 0..18, 20); 97 soul pieces, 98 currency
  /// `index_`, 99 material `index_` straight into the save record.
  void ToPlus_Equipment_Have(int type_, int index_, int plus_);
  /// ToPlus_Equipment_Have with `-minus_`.
  void ToMinus_Equipment_Have(int type_, int index_, int minus_);
  /// Adds `plus_` to the upgrade level (kinds 1..18, 20); a monster (0) rises exactly one level.
  void ToPlus_Equipment_Level(int type_, int index_, int plus_);
  /// Sets or clears the lock flag (kinds 0..20).
  void ToLock_Equipment_Booked(int type_, int index_, bool bool_lock);
  /// Sets the book flag (kinds 0..18), when the item's first-registration reward is claimed.
  void Tofill_Equipment_Booked(int type_, int index_);
  /// Single-slot kinds: the slot takes `index_` (0 empties it); charms and sword souls: sets the
  /// item's equipped flag.
  void ToEquip_Equipment(int type_, int index_);
  /// Charms and sword souls: clears the item's flag; every other kind but monsters: empties the slot.
  void ToUnEquiped_Equipment(int type_, int index_);

  // ---- New-item dots ----
  /// Kind 0 sets the monster dot, 2 the trainer dot, any other kind Red_On_Equipments[kind].
  void ToBool_Equipment_Monster_Trainer_RedOn(int eq_type_, bool bool_RedOn);
  /// Red_On_Equipments[kind].
  bool Get_Equipment_RedOn(int eq_type_) const;
  /// True when any of Red_On_Equipments[1..29] is set.
  bool Check_Equipments_RedOn_All() const;
  /// The new-skin dot.
  bool Check_Trainer_RedOn_All() const;
  /// The new-monster dot.
  bool Check_Monster_RedOn_All() const;

  // ---- Monsters and the team (DataBaseScript_QEL_monsters.cpp) ----
  /// The monster in team slot `slot_index_` 0..5 (0 = empty).
  int Get_Monster_Equiped(int slot_index_) const;
  /// Team slot `slot_` takes `index_` (0 empties it); other slots are not searched.
  void ToEquip_Monster(int slot_, int index_);
  /// True when any of the six team slots holds `index_`.
  bool Check_Equiped(int index_) const;
  /// The highest team slot 0..5 holding `index_`; 0 when none does.
  int Check_Numb_Equiped_Slot(int index_) const;
  /// The number of non-empty team slots among all six.
  int Get_Number_Monster_Equipeds() const;
  /// True when `number` stands anywhere in `array_check`.
  static bool Check_Array_In_Number(std::span<const int> array_check, int number);
  /// Grants a monster at `level`: true when new (owned, dot raised, level set, experience 0, grade
  /// kept); an owned one gains a spare copy and keeps its level.
  bool ToGet_Monster(int index_, int level);
  /// One level up: level + 1, experience 0, a stat point at every tenth level; no cap.
  void ToLevelUp_Monster(int index_);
  /// Grade + 1, with no cost or bound.
  void ToAdvance_Monster(int index_);
  /// At most one level up, when below the grade's cap and the experience reaches the level's need.
  void ToCheck_LevelUp_Monster_by_Exp(int index_);
  /// The monster level; 0 for an index below 1.
  int Get_Level_by_mon_index(int monindex_) const;
  /// The monster grade; 0 for an index below 1.
  int Get_Grade_by_mon_index(int monindex_) const;
  /// Owned monsters of every element.
  int GeT_Total_Number_Monster_Bool_All() const;
  /// Owned monsters among 1..MAX_EQ_INDEX[0] of element `ele_` (0 counts every element).
  int GeT_Total_Number_Monster_Bool_by_Elemental(int ele_) const;
  /// Monsters among 1..MAX_EQ_INDEX[0] of element `ele_`, owned or not (0 counts them all).
  int GeT_Total_Max_Number_Monster_by_Elemental(int ele_) const;

  // ---- Rows, names, colours, sprites and drop gates (DataBaseScript_QEL_lookups.cpp) ----
  /// The item's rarity: kinds 0 and 97 the monster row, 1..18 their rows, 99 the material's; index 0
  /// reads row 1; every other kind (and a missing row) 1.
  int Get_Equipment_Rare(int eq_type, int eq_index) const;
  /// The item's name text id from the same rows (index 0 reads row 1); every other kind 1.
  int Get_Name_Int_Equipment(int eq_type, int eq_index) const;
  /// The item's element 1..5: monsters, kinds 1..12 and 14..16; indexes below 2 read row 1; else 0.
  int Get_Elemental_Eq(int eq_type, int eq_index) const;
  /// `MM_ELE` of a monster; 0 for an index of 0 or less (or a monster without a row).
  int Get_Elemental_by_mon_index(int monindex_) const;
  /// `MM_RARE` of a monster; 0 for an index of 0 or less (or a monster without a row).
  int Get_Rare_by_mon_index(int monindex_) const;
  /// `EQ_ELEMENTAL` of a skin; 0 for an index of 0 or less.
  int Get_Elemental_by_trainer_index(int monindex_) const;
  /// `EQ_RARE` of a skin; 0 for an index of 0 or less.
  int Get_Rare_by_trainer_index(int monindex_) const;
  /// The item's frame colour: the star colour of its rarity; adventurer grades, currencies and
  /// materials by their own colours.
  eng::Color Get_Color_Equipment(int eq_type_, int eq_index_) const;
  /// Display name: "(no.12) " + name; charms "(no.N) " + text 876; secret books text 857 + " N";
  /// adventurer grades the grade's name.
  std::string Get_String_Equipment_Name(int eq_type, int eq_index) const;
  /// The monster's name text.
  std::string Get_String_Monster_Name(int index_) const;
  /// Icon sprite: "mm_5", "c_3", "eq_charm_<rarity>", "tb_4", currency and material icons, else
  /// "eq_<kind>_<index>" ("eq_1_12").
  std::string Get_Sprite_Name_Equipment(int type_, int index_) const;
  /// "c_" + index; empty for an index of 0 or less.
  std::string Get_Sprite_Name_Trainer(int monindex_) const;
  /// "mm_" + index; empty for an index of 0 or less.
  std::string Get_Sprite_Name_Monster_Default(int monindex_) const;
  /// "mm_5" below grade 2, "mm_5_2" from grade 2 on; empty for an index of 0 or less.
  std::string Get_Sprite_Name_Monster_by_Grade(int monindex_, int grade_) const;
  /// The monster's sprite at the player's grade of it; empty for an index below 1.
  std::string Get_Sprite_Name_Monster_By_PlayerData(int monindex_) const;
  /// "Icon_Soul_" + the monster's rarity; empty for an index of 0 or less.
  std::string Get_Sprite_Name_Soul_by_Monster(int index_) const;
  /// Equipment may drop: `playerLevel` + 1 >= LV_0_Equipment_BTN of Unlock_Lv_Manager.
  bool Check_Bool_Drop_Equipment_Lv() const;
  /// Charms may drop: `playerLevel` >= LV_0_Equipment_BTN, one level after equipment.
  bool Check_Bool_Drop_Charm_Lv() const;

  // ---- Monster combat numbers (DataBaseScript_QEL_stats.cpp, DataBaseScript_QEL_damage.cpp) ----
  // Single-precision floats in the order written, truncation toward zero when stored as an int, HP
  // as double. The level curves and final stats read the monster's row without a neutral value: a
  // monster without a row is a data error and the lookup throws.

  /// Monsters a team choice fills: team slots 0..3.
  static constexpr int kAutoSelectSlots = 4;

  /// `MM_DEF` of a monster; 0 for an index of 0 or less.
  int Get_Default_Defense_MM_Csv(int monster) const;
  /// `MM_AS` (attack speed); 1 for an index of 0 or less.
  float Get_Default_Attack_Speed_MM_Csv(int monster) const;
  /// `MM_MS` (move speed); 1 for an index of 0 or less.
  float Get_Default_Move_Speed_MM_Csv(int monster) const;
  /// `MM_AT_RANGE` (attack range in world units); 2.5 for an index of 0 or less.
  float Get_Monster_Attack_Ranage_Csv(int monster) const;
  /// `MM_M_SP_PERSENT` (chance of the normal attack's condition, percent); 0 for an index of 0 or less.
  int Get_Default_NormalAttack_Sp_Persent_MM_Csv(int monster) const;

  /// A monster's attack at a level: D + trunc(D x (L - 1) x 0.04).
  int Get_Damage_By_Lv(int monster, int level) const;
  /// The same curve on a given attack (the battle's custom enemies).
  static int Get_Damage_Up_By_Lv(int attack, int level);
  /// A monster's HP at a level: H + H x (L - 1) x 0.04, not truncated.
  double Get_Hp_By_Lv(int monster, int level) const;
  /// The same curve on a given HP.
  static double Get_Hp_Up_By_Lv(int hp, int level);
  /// Attack at a level and grade: the level value x (1 + 0.15 x (grade - 1)), truncated.
  int Get_Damage_By_Lv_Grade(int monster, int level, int grade) const;
  /// HP at a level and grade: the level value x (1 + 0.15 x (grade - 1)).
  double Get_Hp_By_Lv_Grade(int monster, int level, int grade) const;
  /// Defence at a grade: `MM_DEF` x (1 + 0.2 x (grade - 1)), truncated; the level does not enter.
  int Get_Def_By_Lv_Grade(int monster, int level, int grade) const;
  /// The grade factor of attack and HP: 1 + 0.15 x (grade - 1).
  static float Grade_Plus_Damage(int grade);
  static float Grade_Plus_Hp(int grade);
  /// The grade factor of defence: 1 + 0.2 x (grade - 1).
  static float Grade_Plus_Def(int grade);

  /// Final attack of the player's monster with every team and element bonus.
  int Get_Total_Damage_MM_Player(int monster) const;
  /// Final HP of the player's monster (a whole number).
  double Get_Total_Hp_MM_Player(int monster) const;
  /// Final defence of the player's monster; 0 for an index below 1.
  int Get_Total_Defense_MM_Player(int monster) const;
  /// Attack-speed multiplier of the player's monster (the rate its attack timer runs at); 1 is base.
  float Get_Total_Attack_Speed_float_Per_MM_Player(int monster) const;
  /// Critical chance, critical damage, double-attack chance, resistance and evasion of the
  /// player's monster, percent.
  float Get_Total_Cri_Per_MM_Player(int monster) const;
  float Get_Total_Cri_Dam_MM_Player(int monster) const;
  float Get_Total_Double_Per_MM_Player(int monster) const;
  float Get_Total_Regist_Per_MM_Player(int monster) const;
  float Get_Total_Miss_Per_MM_Player(int monster) const;
  /// Potion-heal, skill-charge and skill-damage multipliers of the player's monster; 1 is base.
  float Get_Total_Potion_Heal_Per_Up_MM_Player(int monster) const;
  float Get_Total_Skill_Charge_Speed_float_Per_MM_Player(int monster) const;
  float Get_Total_Skill_Damage_Up_float_Per_MM_Player(int monster) const;
  /// Chance of the normal attack's condition, percent.
  float Get_Total_NormalAttack_Sp_Per_MM_Player(int monster) const;

  /// The element-bound bonuses for monsters of an element: flat attack, attack percent, flat
  /// defence, defence percent, flat HP, HP percent and attack-speed percent.
  int Get_Total_1_Elemental_ATK_Plus(int element) const;
  int Get_Total_2_Elemental_ATK_Per(int element) const;
  int Get_Total_3_Elemental_DEF_Plus(int element) const;
  int Get_Total_4_Elemental_DEF_Per(int element) const;
  int Get_Total_5_Elemental_Hp_Plus(int element) const;
  int Get_Total_6_Elemental_Hp_Per(int element) const;
  int Get_Total_17_Elemental_Attack_Speed_Per(int element) const;
  /// The element's critical chance and critical damage bonus, percent.
  float Get_Total_Elemental_CRI_Per(int element) const;
  float Get_Total_Elemental_CRI_Dam(int element) const;
  /// The element's attack and HP percent x 0.01 (nothing reads them).
  float Get_Plus_Dam_Float_by_Elemental(int element) const;
  float Get_Plus_Hp_Float_by_Elemental(int element) const;

  /// Damage after the element factor: x1.2 against the element it beats (1 beats 3, 3 beats 2,
  /// 2 beats 1; 4 and 5 beat themselves), x0.8 against the one that beats it, else x1; truncated.
  static int Get_Damage_With_Type(int attacker_element, int target_element, int damage);
  /// Damage after the element factor and the defence factor 100 / (defence + 100) held to
  /// 0.1 .. 1; pierce is accepted and does not enter.
  static int Get_Damage_With_Defense_Elemental(int attacker_element, int target_element, int damage,
                                               int defence, float pierce);
  /// The defence factor 100 / (defence + 100), unclamped (nothing reads it).
  static float Get_Defense_DamDown_Float(int defence);
  /// The damage reduction the monster screens show, percent: (1 - 100 / (defence + 100)) x 100.
  static int Get_Defense_Damdown_Persent(int defence);
  /// True (melee) for an attack range below 4, false (ranged) otherwise.
  static bool Check_Bool_Melee_or_Range(float attack_range);
  /// Power of given stats: hp / ((100 / (defence + 100)) x 50) x attack x 0.1 x speed, truncated.
  static int Get_Power_Monster_by_atk_hp_def(int attack, int hp, int defence, float attack_speed);
  /// Power of the player's monster from its final stats; 0 for an index below 1.
  int Get_Power_Monster_with_Passive(int monster) const;
  /// Power from level and grade alone, without bonuses or attack speed; 0 for an index below 1.
  int Get_Power_Monster(int monster) const;
  /// Power of the monster team: slots 0..3, plus the equipped charms, plus the potion-effect total.
  int Get_Total_Team_Power() const;
  /// Fills team slots 0..3 with the strongest owned monsters, the later index winning a tie; a
  /// slot without a candidate gets 0; slots 4 and 5 are kept. Nothing saves.
  void ToEquip_Monster_Auto_Select();

  void on_created() override;
  void on_start() override;
};

}  // namespace rvd
