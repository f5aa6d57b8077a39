#pragma once
// DataBaseScript: the rules library of the game, a scene component without a screen. Its public
// fields hold the game's limits (editor values with the defaults below); its methods compute the
// game's numbers from the save record and the tables and keep no state. Its sources are split by
// topic (DataBaseScript_<topic>.cpp).

#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

class DataBaseScript : public eng::Component {
 public:
  /// The rules service of the scene; set when the component is created.
  static eng::Ref<DataBaseScript> instance;

  /// Item kinds 0..19 that MAX_EQ_INDEX counts.
  static constexpr int kItemKinds = 20;
  /// Entries of each GOAL_LV_ array.
  static constexpr int kGoalLevels = 20;
  /// Entries of the condition caches: conditions 0..50.
  static constexpr int kConditionCacheSize = 51;

  // ---- limits (editor values; the defaults are what a new component holds) --------------------
  /// The hero's level cap; usually 100.
  int MAX_HERO_LV = 100;
  /// A weapon upgrade cap; usually 20 (nothing reads it).
  int WEAPON_UPGRADE_MAX_LV = 20;
  /// Number of items of each kind 0..19 (scene data; all 0 until the scene sets them). Bounds every
  /// loop over a kind's items.
  std::array<int, kItemKinds> MAX_EQ_INDEX{};
  /// Entries of the monster collection; usually 100.
  int MAX_MONCL_INDEX = 100;
  /// Entries of equipment collections 1, 2 and 3; usually 25 each.
  int MAX_EQCL_INDEX = 25;
  int MAX_EQCL2_INDEX = 25;
  int MAX_EQCL3_INDEX = 25;
  /// Entries of the material collection; usually 32.
  int MAX_MATCL_INDEX = 32;
  /// Entries of the skin collection; usually 66.
  int MAX_SKINCL_INDEX = 66;
  /// Entries of the hero collection; usually 50.
  int MAX_HEROCL_INDEX = 50;
  /// Entries of the monster-soul collection; usually 50.
  int MAX_MONSOUL_CL_INDEX = 50;
  /// A skill upgrade cap (scene data; nothing reads it).
  int SKILL_UPGRADE_MAX_LV = 0;
  /// Number of monster passive skills; usually 26.
  int MAX_P_SKILL_INDEX = 26;
  /// Magic-shop entries; usually 20 (nothing reads it).
  int MAX_MAGICSHOP_INDEX = 20;
  /// A quest level cap; usually 20 (nothing reads it).
  int MAX_QUEST_LV = 20;
  /// Chapters of the world map; usually 6.
  int MAX_CHAPTER = 6;

  // Stage counts per game mode (editor values).
  int MAX_MODE_1_STAGE = 100;          ///< Stages of mode 1, the adventure.
  int MAX_MODE_2_DARKCASTLE = 0;       ///< Stages of mode 2 (set by the scene).
  int MAX_MODE_3_BEAST = 0;            ///< Stages of mode 3 (set by the scene).
  int MAX_MODE_4_CHEST = 0;            ///< Stages of mode 4 (set by the scene).
  int MAX_MODE_5_NAZARIC = 100;        ///< Stages of mode 5.
  int MAX_MODE_6_BONG = 30;            ///< Stages of mode 6.
  int MAX_MODE_7_GOLEM = 30;           ///< Stages of mode 7.
  int MAX_MODE_8_DRAGON = 30;          ///< Stages of mode 8.
  int MAX_MODE_9_ADV = 11;             ///< Stages of mode 9, the adventurer-grade trials.
  int MAX_MODE_10_UNLIMITTOWER = 100;  ///< Floors of mode 10, the tower.
  int MAX_MODE_11_ARENA = 50;          ///< Opponents of mode 11, the arena.
  int MAX_MODE_12_ELDERDRAGON = 30;    ///< Stages of mode 12.

  /// Player levels of the 5 tiers of level passes 1 and 2 (scene data).
  std::array<int, kGoalLevels> GOAL_LV_1{};
  std::array<int, kGoalLevels> GOAL_LV_2{};
  /// Player levels of the 10 steps of level passes 3 and 4 (scene data).
  std::array<int, kGoalLevels> GOAL_LV_3{};
  std::array<int, kGoalLevels> GOAL_LV_4{};
  /// A fifth level pass (nothing reads it).
  std::array<int, kGoalLevels> GOAL_LV_5{};

  // Condition values cached from the condition table when the component starts (10 before).
  /// ETC_Value of condition 38: the percentage heal of the buff skill that sends it.
  float Get_Condition_Heal_Persent_Ins = 10.0f;
  /// ETC_Value of condition 39: the heal factor (x 0.01 of the skill's damage) of the buff that sends it.
  float Get_Condition_Heal_Plus_Ins = 10.0f;
  /// ETC_Value of condition 22: life-steal heals maximum HP x (this, truncated) x 0.01.
  float Get_Condition_Vamfire_Heal_Persent = 10.0f;
  /// That value x 0.01 (nothing reads it).
  float Get_Condition_Vamfire_Heal_Persent_Float = 10.0f;
  /// ETC_Value of condition 21 (nothing reads it).
  float Get_Condition_Skill_Gauge_Down = 10.0f;
  /// That value x 0.01: the fraction of the skill cooldown condition 21 takes off the skill gauge.
  float Get_Condition_Skill_Gauge_Down_Float = 10.0f;

  /// Number of gift quests; usually 2.
  int MAX_GIFT = 2;
  /// Number of daily quests; usually 9.
  int Max_Daily_Inven = 9;
  /// Number of dungeon-progress quests; usually 6.
  int Max_Quest_Inven_Normal = 6;
  /// Number of repeat quests; usually 8.
  int Max_Repeat_Quest_Inven = 8;

  void on_created() override;
  void on_start() override;

  // Mode rules (DataBaseScript_drops.cpp).

  /// Stage count of game mode `mode_` 1 to 12 from the fields above; 10 for any other mode.
  int Get_Max_Stage_Dungeon(int mode_) const;
  /// Level of the arena opponent for `arena_point_` arena points: 3p for 101..200, 4p for 201..300,
  /// 5p for 301..400, 10p for 401..500, else 2p + 1 (held within the int range).
  int Get_Arena_Level_by_AP(int arena_point_) const;

  // Frame: editor values, condition lookups, element-bound ability indexes, quality
  // (DataBaseScript_frame.cpp).

  /// Sets every limit the content fixes (item counts, stage counts, collection sizes, chapters,
  /// level passes, hero level cap) from the editor values; the scene builders call it on every
  /// service they create. Limits the content leaves open keep their defaults.
  void Apply_Editor_Values();

  /// `ADDED_DAM_HIT` of a condition's row, the damage factor on a hit while it holds; 1 for a
  /// condition of 0 or less or one without a row.
  float Get_Condition_Added_Hit_Dam_by_sp_index(int condition) const;
  /// `ADDED_DAM_DOT` of a condition's row, the factor of its damage over time; 1 likewise.
  float Get_Condition_Dot_Dam_by_sp_index(int condition) const;
  /// `ETC_Value` of a condition's row; 0 for a condition of 0 or less or one without a row.
  int Get_Data_Sp_Condition_Etc_Value(int condition) const;
  /// The damage-over-time cap: 1000 until the component starts, 10000 after.
  int Get_Max_Damage_Condition_Dot() const;
  /// The cached damage-over-time factor of condition 0..50 (0 before start; 1 for any other number).
  float Get_Condition_Dot_Dam_Cached(int condition) const;
  /// The cached hit damage factor of condition 0..50 (0 before start; 1 for any other number).
  float Get_Condition_Added_Hit_Dam_Cached(int condition) const;
  /// Element 1..5 of an element-bound ability index 28..42; 0 for every other index.
  int Get_Elemental_by_sp_index(int index_sp_) const;
  /// Ability index of an element's flat attack: 27 + element for elements 2..5, 28 otherwise.
  int Get_Ab_Sp_Index_Damup_by_Ele(int ele_) const;
  /// Writes "Ef_Slash", "Ef_Weather", "Ef_UI_Glow" for quality 0 (0, 0, 0), 1 (1, 0, 1) or
  /// 2 (1, 1, 1); any other quality writes nothing.
  void Set_Quality_Setting(int quality_numb_);

  // Display texts in the player's language (DataBaseScript_texts.cpp).

  /// {name, prefix, suffix} of an ability index; {text 1, "", ""} for an index outside 1..42.
  std::array<std::string, 3> Get_String_Sp_Data(int index_sp_) const;
  /// Name of an ability index followed by "(" + the element's name + ")".
  std::string Get_String_Sp_Data_Elemental(int index_sp_, int ele_this_) const;
  /// Name of grade 1..7; "" otherwise.
  std::string Get_String_Rare_Name(int rare_) const;
  /// Name of element 0..5; "" otherwise.
  std::string Get_String_Name_Elemental(int ele_) const;
  /// Name of monster type 0..6; "" otherwise.
  std::string Get_String_Name_MonsterType(int type_) const;
  /// Name of potion ability 0..6; text 1 otherwise.
  std::string Get_String_Potion_Ability_Name(int index_) const;
  /// The seconds unit.
  std::string Get_String_Text_Sec() const;
  /// Name of chapter 1..15 (name table); name text 1 otherwise.
  std::string Get_String_Chapter_Name(int Chapter_Index) const;
  /// Name of a monster skill (name table, by its row's `S_NAME`); "" for skill 0 or a missing row.
  std::string Get_String_Skill_Name(int skill_index_) const;
  /// Name of potion 0..6; "" otherwise.
  std::string Get_String_Potion_Name(int index_) const;
  /// Effect name of potion 0..6; "" otherwise.
  std::string Get_String_Potion_Infor_Name(int index_) const;
  /// Name of game mode 1..12, with the stage when asked; "" for any other mode.
  std::string Get_String_Dungeon_Name(int mode_, int stage_, bool with_stage_) const;
  /// Name of an adventurer grade (cycles of eleven, marked from 12 and from 23); text 41 at 0 or less.
  std::string Get_String_Advanturer_Grade(int index_) const;
  /// World label of the map screen for world type 0, 1 or 2; "World" otherwise.
  std::string Get_String_Wolrd_Name(int map_numb, int world_type_) const;
  /// {name, prefix, suffix} of the first (numb_ 0) or second effect of hero stat 0..3 (STR, DEX,
  /// INT, VIT); three empty texts for any other stat.
  std::array<std::string, 3> Get_String_Stat_Data(int index_, int numb_) const;
  /// The name of that effect alone.
  std::string Get_String_Stat_Data_Name(int index_, int numb_) const;
  /// Chance band 1..6 of a percentage (at most 1, 10, 25, 50, 75, above); NaN gives 6.
  int Get_Numb_Persent_Name_int(float persent_) const;
  /// The taming-chance wording of a percentage, by chance band.
  std::string Get_String_Persent_Name(float persent_) const;
  /// The wording of a taming-chance increase in percent (below 1, below 50, 50 and above).
  std::string Get_String_Up_Text(float up_per) const;
  /// The wording of an attack interval in seconds (at most 0.1, 0.2, 0.3, 0.4, above).
  std::string Get_String_Attack_Speed_Name(float speed_) const;

  // Colours (DataBaseScript_colors.cpp).

  /// Colour tags that label texts embed; "[-]" closes them.
  std::string Get_String_Color_Parts_Red() const;
  std::string Get_String_Color_Parts_Red_Low() const;
  std::string Get_String_Color_Parts_Orange() const;
  std::string Get_String_Color_Parts_Green() const;
  std::string Get_String_Color_Parts_Blue() const;
  std::string Get_String_Color_Parts_Pupple() const;
  std::string Get_String_Color_Parts_White() const;
  /// Frame colour of grade 1..7 (11 as 7); white otherwise.
  eng::Color Get_Color_By_Star(int rare_) const;
  /// The same as Get_Color_By_Star.
  eng::Color Get_Color_Star(int star_numb_) const;
  /// Colour of element 1..5; white for 0 and any other value.
  eng::Color Get_Color_Elemental_By_Numb(int numb_) const;
  /// Element colour of a monster.
  eng::Color Get_Color_Monster(int index_) const;
  /// Grade colour of a material's rarity; standard gray for an index of 0 or less.
  eng::Color Get_Color_Material(int mat_index_) const;
  /// Colour of a currency kind (0 material, 1 gold, 2 gem, 3 ruby, 4 boss coin, 5 exp stone); white
  /// otherwise.
  eng::Color Get_Color_By_Item_Type(int item_type_, int item_index_) const;
  /// Colour of an adventurer grade (cycles of eleven); white at 0 or less.
  eng::Color Get_Color_Advanturer_Grade(int index_) const;
  /// World label colour of the map screen: white, yellow, cyan for world types 0, 1, 2; white otherwise.
  eng::Color Get_Color_Wolrd(int map_numb, int world_type_) const;
  /// Colour of a chance by chance band.
  eng::Color Get_Color_Persent_Name(float persent_) const;
  /// Colour tag of a chance by chance band.
  std::string Get_String_Color_Persent_Name(float persent_) const;
  /// The fixed palette of the screens.
  eng::Color Get_Color_Orange() const;
  eng::Color Get_Color_Brown() const;
  eng::Color Get_Color_Gray() const;
  eng::Color Get_Color_Green() const;
  eng::Color Get_Color_Green_Dark() const;
  eng::Color Get_Color_Gray_Dark() const;
  eng::Color Get_Color_Gray_Text() const;
  /// Active lobby tab.
  eng::Color Get_Color_Btn_On() const;
  /// Inactive lobby tab (standard gray).
  eng::Color Get_Color_Btn_Off() const;

  // Sprite names (DataBaseScript_sprites.cpp).

  /// Icon of a currency kind, or "m" + material for kind 0; "" for any other kind.
  std::string Get_Item_Sprite_Name(int item_type, int item_index) const;
  /// "Icon_Soul_" + the monster's rarity.
  std::string Get_Sprite_Monster_Soul(int mon_index) const;
  /// "sp_icon_" + ability index.
  std::string Get_Sprite_Name_Sp(int index_) const;
  /// "ele_" + element.
  std::string Get_Sprite_Name_Elemental(int ele_) const;
  /// Monster type icon; type 1 tells melee (range below 4) from ranged.
  std::string Get_Sprite_Name_Icon_Monster_Type(int mm_type_, float at_range_) const;
  /// "Icon_w_Atk_Melee" for a range below 4, else "Icon_w_Atk_Range".
  std::string Get_Sprite_Name_Icon_Monster_Attack_Range(float at_range_) const;
  /// "Flame_bg_" + rarity.
  std::string Get_String_Sprite_Bg_By_Rare(int rare_) const;
  /// "star_full_" + rarity.
  std::string Get_String_Sprite_Star_Name_By_Rare(int rare_) const;
  /// "Key_" + dungeon mode: the mode's ticket key.
  std::string Get_Sprite_Key(int mode_) const;
  /// "po" + potion.
  std::string Get_Sprite_Potion(int index_) const;
  /// "Egg_" + egg.
  std::string Get_Sprite_Egg(int index_) const;
  /// "Egg_n_" + egg.
  std::string Get_Sprite_Egg_Normal(int index_) const;
  /// "Btn_On" / "Btn_Off".
  std::string Get_String_Btn_On_Off(bool bool_on_) const;
  /// "Btn_Green_On" / "Btn_Gray_Off" (tabs).
  std::string Get_String_Btn_Tap_On_Off(bool bool_on_) const;
  /// Game-speed button sprite of speed step 0..2; "" otherwise.
  std::string Get_String_Btn_Tap_GameSpeed(int numb_) const;
  /// Star message name of a grade: "SetStar_Rare" (3), "SetStar_Unique" (4), "SetStar_Legend" (5), else
  /// "SetStar".
  std::string Get_String_Star_Send(int rare_) const;

  // Number, percent and time formats (DataBaseScript_formats.cpp).

  /// An amount with thousands groups, rounded to a whole number: "0" for exactly 0, "1,234,567";
  /// an amount that rounds to 0 without being 0 gives "".
  std::string Get_String_Number_Gold(double gold_numb_) const;
  /// A fraction as a percentage: a whole percentage plain ("100"), any other with two decimals ("33.33").
  std::string View_Persent_Exp_String(float getfloat_) const;
  /// now / max as a percentage held to 0..100 (0 / 0 gives "0"); screens append "%".
  std::string View_Persent_String(float now_value, float max_value) const;
  /// A fraction as a percentage cut to two decimals (0.123456 gives 12.34).
  float View_Persent_Exp(float getfloat_) const;
  /// The argument x 0.01.
  float Persent_10000_to_100(int getpersent_) const;
  /// The argument x 0.01.
  float Get_Persent_Int_To_Float(int value_) const;
  /// The integer part of the argument x 100.
  int Get_Persent_Float_To_Int(float value_) const;
  /// Attacks per minute of an attack interval in seconds (saturates for an interval of 0).
  int View_Number_Attackspeed(float attackspeed_) const;
  /// The integer part of a move speed x 100.
  int View_Number_Movespeed(float movespeed_) const;
  /// now + " / " + max; with colour the now part is wrapped red (at 0 or less) or green.
  std::string Get_String_Number_Now_Max(int nowhave_, int max_, bool bool_with_auto_color_) const;
  /// "MM:SS" of a duration in seconds (hours dropped); "0:00" at 0 or less.
  std::string SecondToTime(int getsec) const;
  /// The same as SecondToTime (the shop's countdowns).
  std::string SecondToTime_2_Min_Sec(int getsec) const;
  /// "HH:MM:SS" (hours plain from ten hours on); "0:00" at 0 or less.
  std::string SecondToTime_3(int getsec) const;
  /// "HH:MMM" ("01:02M"); "00:00" at 0 or less.
  std::string SecondToTime_Min(int getsec) const;
  /// The same as SecondToTime_Min.
  std::string SecondToTime_Min_View(int getsec) const;

  // Holdings by currency kind, egg and potion weights, and the badge checks over owned and equipped
  // items (DataBaseScript_holdings.cpp). The writes go straight into the save record; nothing saves.

  /// The amount held of a currency kind (`WalletItemType`): 0 material `etc_index_`, 1 gold, 2 gems,
  /// 3 rubies, 4 boss coins, 5 experience stones; 0 for any other kind.
  double Now_Item_By_Type(int item_type, int etc_index_) const;
  /// Adds `getnumb_` (negative subtracts) to that holding; gems as an int. Always returns 0.
  double Plus_Item_By_Type(int item_type, int etc_index_, int getnumb_);
  /// Adds `numb_` to material `index_`.
  void ToGet_Material(int index_, int numb_);
  /// `ITEM_RARE` of a material's row; 1 for a material below 1 (or without a row).
  int Get_Rare_Material(int mat_index_) const;
  /// Weight of one egg: 10, 25, 25, 25, 25, 25 for eggs 0..5; 1 for any other kind.
  static int Get_Eggs_Weight(int index_);
  /// Weight of one potion: 3, 10, 15, 30, 10, 20, 50 for kinds 0..6; 1 for any other kind.
  static int Get_Potion_Weight(int index);
  /// MAX_EQ_INDEX[kind] for kinds 0..19; 0 (and a log line) for any other kind.
  int Max_Item_Index(int eq_type_) const;
  /// Owned items of a kind among 1..MAX_EQ_INDEX[kind].
  int Check_Have_Number_Equipments(int eq_type_) const;
  /// Charms among 1..MAX_EQ_INDEX[13] whose equipped flag is set.
  int Check_Equiped_Number_Charm() const;
  /// The highest owned secret book among 1..MAX_EQ_INDEX[18]; 0 when none is.
  int Get_Tracking_TB_Max() const;
  /// True when some charm is owned and not equipped.
  bool Check_Bool_Not_Equiped_13_Charm() const;
  /// True when some sword soul is owned and not equipped.
  bool Check_Bool_Not_Equiped_17_SwordSoul() const;
  /// True when the adventurer grade in use is below the best owned one (the whole save array).
  bool Check_Bool_Not_Best_Advanturer() const;
  /// True when the equipped secret book is below the best owned one (the whole save array).
  bool Check_Bool_Not_Best_Tb() const;
  /// True when the monster in team slot `slot_` 0..5 has unspent stat points.
  bool Check_Passive_Stat_On_Equiped_Mon(int slot_) const;

  // Carrying capacity and refill checks over the total carrying weight (DataBaseScript_capacity.cpp).

  /// How many potions of a kind fit: Get_Total_13_Weight / the potion's weight, at least 1.
  int Get_Can_Have_Full_Potion_Number(int index_potion_) const;
  /// How many eggs of a kind fit: Get_Total_13_Weight / the egg's weight, at least 1.
  int Get_Can_Have_Full_Egg_Number(int index_egg_) const;
  /// True when some potion kind 0..6 holds fewer than fit.
  bool Can_Buy_Full_Charge_Potion() const;
  /// True when egg kind `index_egg_` holds fewer than fit.
  bool Can_Buy_Full_Charge_Egg(int index_egg_) const;
  /// Can_Buy_Full_Charge_Potion, or Can_Buy_Full_Charge_Egg of egg kind 0 (the battle shop's badge).
  bool Can_Buy_Full_Charge_Potion_and_Egg() const;

  // Experience curves and level caps (DataBaseScript_curves.cpp; the paid trainer experience in
  // DataBaseScript_trainer_exp.cpp).

  /// Trainer experience to leave a level: 200 x L^2 + 200 (400 at level 1).
  static int Need_Exp(int lv_now);
  /// True below MAX_HERO_LV when the truncated `playerExp` plus `getexp_` reaches Need_Exp(playerLevel).
  bool Check_Lvup_Trainer_by_PlusExp(int getexp_) const;
  /// Trainer experience a battle pays for a base amount: scaled by the trainer's level band (at
  /// least 1), plus the bonus of the experience-gain total.
  int Get_Exp_by_PlayerLv(int getexp_) const;
  /// The level-band part of Get_Exp_by_PlayerLv: x3000 up to level 10, x100, x50, x10, x1, /10, /100
  /// and /1000 from level 71; below 2 it is 1.
  static int Get_Exp_by_PlayerLv_Base(int getexp_, int player_level_);
  /// Monster experience to leave a level: 10 x L + 10 up to 29; from 30 on L x 2.5 x L in float,
  /// truncated (2250 at 30).
  static int Need_Exp_Monster(int lv_now);
  /// A monster's level cap by grade: 10 x grade + 20 for grades 1..8 (30 .. 100); 10 otherwise.
  static int Get_Max_Level_Monster(int mon_grade_);
  /// Pet experience to leave a level: 100 x L^3 + 100.
  static int Need_Exp_Pet(int lv_now);
  /// Level cap of a levelled item (the pet): 5 x rarity for rarities 2..7, else 5; 5 for an index
  /// below 1.
  int Get_Max_Lv_Equipment(int eq_type_, int eq_index_) const;
  /// Upgrade cap by rarity: 5 x rarity + 5 for rarities 2..7 (15 .. 40), 10 otherwise.
  static int Get_Max_Plus_Equipment(int Rare_, int eq_type_);
  /// Draws the secret-book draw level needs to rise from a level: 50 x (L + 1)^2.
  static int Need_Exp_DRAW_TB(int lv_now);
  /// The material of a late hero level-up, {material 151, count 1}, at every level.
  static std::array<int, 2> Get_Reward_Level_Up_mat(int lv_);

  // Ability totals used by the capacity and the paid experience (defined with the stat totals).

  /// The total carrying weight: ability 13 plus 5 x STR + 30, truncated.
  int Get_Total_13_Weight() const;
  /// The bonus experience the experience-gain ability adds to a gain.
  int Plus_Exp_Passive(int experience) const;

  // Dungeon tickets (DataBaseScript_tickets.cpp).

  /// Tickets a day of game mode `index_` (1..12); 1 for any other mode.
  int Max_Dungeon_Ticket(int index_) const;
  /// Tickets of mode `mode_` bought today; 0 for a mode outside the record.
  int Get_Day_Buyed_Dungeon_Ticket(int mode_) const;
  /// Tickets of mode `index_` left today: allowance + bought - used; never clamped, so it may be negative.
  int Now_Dungeon_Ticket(int index_) const;
  /// Seconds between two ticket grants of the countdown component's ticket timers; 600 for every index.
  float Max_Ticket_Time(int index_) const;

 private:
  /// Position 1..11 of an adventurer grade on its cycle (above 11: index mod 11, 0 read as 11);
  /// 0 for an index of 0 or less.
  static int Advanturer_Grade_Position(int index_);
  /// Separators of the app's formatting culture for display numbers.
  NumberCulture Display_Culture() const;

  // Condition values cached when the component starts; the scene cannot set them.
  /// Cap of the damage-over-time conditions: 1000, then 10000 once started.
  int Max_Damage_Condition_Dot = 1000;
  /// Entry i: Get_Condition_Dot_Dam_by_sp_index(i) from the start on (all 0 before).
  std::array<float, kConditionCacheSize> Get_Condition_Dot_Dam_Ins{};
  /// Entry i: Get_Condition_Added_Hit_Dam_by_sp_index(i) from the start on (all 0 before).
  std::array<float, kConditionCacheSize> Get_Condition_Added_Hit_Dam_Ins{};
};

}  // namespace rvd
