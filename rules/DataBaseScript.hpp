#pragma once
// DataBaseScript: the rules library of the game, a scene component without a screen. Its public
// fields hold the game's limits (editor values with the defaults below); its methods compute the
// game's numbers from the save record and the tables and keep no state. Its sources are split by
// topic (DataBaseScript_<topic>.cpp).

#include <array>
#include <span>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

class StatSums;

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
  /// Arena points a fight pays: 10 for a win, 5 otherwise.
  int Get_Arena_Point(bool bool_win_) const;
  /// Honor a fight pays: 5 for a win, 3 otherwise.
  int Get_Arena_Honor(bool bool_win_) const;
  /// Seconds within which a clear earns the time star: 180.
  int Get_Clear_Star_by_Time() const;
  /// Runs of a repeated automatic battle: 30.
  int Repeat_AutoBattle_Numb() const;
  /// Gold of a mode-3 sweep from the total damage of the best run: damage / 3 (at least 1000; from
  /// 100000 on a random 90000..99999), plus five random amounts of 200..399 each.
  int Get_Gold_Mimic_Damage_pass(double Dam_All) const;
  /// Whether automatic potion use may take potion kind `potion_index_`: kinds 0, 1, 4 and 5.
  bool Check_Bool_Can_Auto_Potion(int potion_index_) const;

  // Searching, taming, drops and gold of a battle (DataBaseScript_drops.cpp; what the abilities and
  // the events add, DataBaseScript_drop_bonus.cpp). Chances are percent.

  /// Chance in percent of finding a monster: 10 for the stage's own monster, 75 for a random one.
  float Get_Persent_Search_Monster(int mode_, int stage_, bool bool_correct_mon_) const;
  /// A random monster of element `elemental_` found by a search: rarity 5 (0.1 %), 4 (4.9 %) or 3.
  int Get_Monster_Index_by_Search_Normal(int mode_, int stage_, int elemental_) const;
  /// Base taming chance in percent by the monster's rarity 1..7: 75, 75, 75, 40, 10, 1, 1; else 0.
  float Get_Persent_Taming_Monster(int mon_index_) const;
  /// Percent an egg adds as the taming panel shows it: 0 without egg element, 100 when the egg's
  /// element is the monster's, else 25.
  float Get_Persent_Up_Taming_by_Eggs(int egg_ele_, int mon_ele_) const;
  /// Extra taming chance of an egg: (100 on a matching element, else 25) x `default_item_per` x 0.01;
  /// 0 for an egg without element.
  float Plus_Persent_Monster_Taming_Elemental_Egg(float default_item_per, int egg_ele_, int mon_ele_) const;
  /// Extra taming chance from the taming total (ability 26): total x `default_item_per` x 0.01, 0
  /// while the total is 0 or less.
  float Plus_Persent_Monster_Taming(float default_item_per) const;
  /// Extra search chance from the search total (ability 27), in the same form.
  float Plus_Persent_Monster_Search(float default_item_per) const;
  /// Level of a tamed or dropped monster by rarity: 3 gives 1..5, 4 gives 3..6, 5 gives 9..14, 6 and
  /// 7 give 10..19; 1 otherwise and for an index below 2.
  int Get_Drop_Monster_Level_By_Monindex(int index_) const;
  /// The monster's taming key (the fruit order that tames it) as decimal digits; the default key
  /// for an index below 1 or a monster without a row.
  std::string Check_String_Taming_Cheat(int mon_index_) const;
  /// True when a normal enemy drops a material: a roll of at most 10 + Plus_Persent_Drop_Item(10).
  bool Check_Bool_Drop_Normal_Material() const;
  /// The material a normal enemy drops: one of the five crafting bases or a stone family's first.
  int GET_DROP_Material_Normal() const;
  /// Extra drop chance from the drop total (ability 11): (total, + 100 during the double-drop
  /// event) x `default_item_per` x 0.01; 0 while the total is 0 or less.
  float Plus_Persent_Drop_Item(float default_item_per) const;
  /// Extra gold from the gold total (ability 10): (total, + 100 during the double-gold event) x 0.01
  /// x `default_item_`, truncated; 0 while the total is 0 or less.
  int Plus_Persent_GetGold(int default_item_) const;
  /// Chance in percent that a defeated monster drops a soul piece, by rarity 3..7: 10, 3, 1, 0.1,
  /// 0.01; 0 otherwise.
  float Get_Persent_Drop_Monsoul(int mon_index_) const;
  /// A random value from max(0, 0.9 x `default_data_`) to 1.1 x `default_data_` (both ends possible).
  float Get_Persent_Plus_Miuns_10_Random(float default_data_) const;

  // Prices, costs and reward tables (DataBaseScript_prices.cpp). Nothing spends or grants: the
  // screens pay through the wallet. Pairs and lists are fresh arrays in the order each names.

  /// Gems to restock the magic shop at once: 500.
  int Get_Price_Reset_MagicShop() const;
  /// Gold to return all hero stat points: 1.
  int Get_Price_Reset_Stat() const;
  /// Gems to fill every potion kind to its capacity: 100.
  int Get_Price_Potion_Full_Gem() const;
  /// Gems to fill the eggs to capacity: 200.
  int Get_Price_Egg_Full_Gem() const;
  /// Gems of one equipment draw of any kind: 200 (a draw of 11 costs ten times it, of 55 fifty).
  int Get_Price_Draw_Equipment(int eq_type_) const;
  /// Gold of one potion of kind 0..6: 50, 100, 200, 1000, 100, 500, 1000; 10000 for any other.
  int Get_Price_Potion(int index_potion_) const;
  /// Price of one egg of kind 0..5: 50, then 100; 10000 for any other.
  int Get_Price_Eggs(int index_eggs_) const;
  /// Copies consumed to raise an item's upgrade level from `plus_`: 2^plus for 1..10, else 1.
  int Get_Price_Upgrade_Eq(int plus_) const;
  /// Copies consumed to advance a monster from grade 2..9: 5, 20, 100 .. 600; 1 for any other grade.
  int Get_Price_Advance_Monster(int now_grade_) const;
  /// Experience stones for one monster level: a tenth of Need_Exp_Monster, at least 1.
  int Get_Price_Lvup_Monster(int lv_) const;
  /// Soul pieces that summon a monster of rarity 1..7: 10, 10, 10, 25, 100, 250, 1000; else 100.
  int Get_Summon_Number_By_Rare(int rare_) const;
  /// {material 1, 2, 3, count 1, 2, 3, gold} to upgrade skill orb `index_orbs` at grade `rare_`.
  std::array<int, 7> GetData_Skill_Orbs_Material(int index_skill, int index_orbs, int rare_) const;
  /// {material, count} an item of kind `type_eq` and rarity `rare` breaks into.
  std::array<int, 2> Get_Mat_Break_Equipment(int type_eq, int rare) const;
  /// {146, 2 x index}: what a secret book breaks into.
  std::array<int, 2> Get_Mat_Break_Tb(int index_) const;
  /// {110 + element, count by rarity} a monster breaks into; {1, 1} for an index below 1.
  std::array<int, 2> Get_Mat_Break_Monster(int index_) const;
  /// {crafting base material, first upgrade-stone material} of an item kind.
  std::array<int, 2> Get_Data_Craft_Need_Default_Mat_by_Type(int eq_type_) const;
  /// {material A, count, material B', count, gold} to craft an item of that kind and rarity.
  std::array<int, 5> GetData_Craft_Equipment(int eq_type_, int rare_) const;
  /// {ingredient material, count, gold} to craft material `index_` from its row; {11, 10, 1000} for
  /// an index below 1 or a material without a row.
  std::array<int, 3> GetData_Craft_Material(int index_) const;
  /// True when the held materials (truncated) and gold pay GetData_Craft_Equipment(kind, rarity).
  bool Check_Bool_Craft_Eq_Possible(int eq_type_, int eq_rare_) const;
  /// {item kind, index, count, currency kind, material of the price, price} of magic-shop good
  /// `numb_`; {0, 1, 1, 1, 1, 1000} below 1 or without a row.
  std::array<int, 6> Get_Data_Magicshop_2(int numb_) const;
  /// {gem price, gold granted} of gold pack 0..3; {100, 1000} for any other.
  std::array<int, 2> Get_Data_GoldPack(int index_) const;
  /// {mileage price, 0, box material, 11} of mileage exchange 0..10; {50, 0, 151, 11} outside.
  std::array<int, 4> Get_Mileage_Data_Potion(int index_) const;
  /// Gems paid once for a new book entry of rarity 1..7: 15, 25, 50, 75, 100, 125, 150; else 0.
  int Get_Gem_Book_by_Rare(int rare_) const;
  /// {material, count} of a chapter's star chest 0 (10 stars), 1 (20) or 2 (30); {1, 1} otherwise.
  std::array<int, 2> Get_Reward_Star_Clear(int chapter, int clear_) const;
  /// The reward {item kind, index, count} of step 0..9 of level pass 3 or 4 on the free or the main
  /// track; {0, 1, 1} for any other pass or step.
  std::array<int, 3> Get_LVPACK_GET_ITEM_One(int lvpack_type_, int numb_, bool bool_free_) const;
  /// True when the monster's soul pieces reach the summon count of its rarity.
  bool Check_Bool_Can_Summon_Monster(int index_) const;
  /// True when some monster of element `ele_` that is not owned can be summoned.
  bool Check_Bool_Can_Summon_Monster_By_Elemental(int ele_) const;
  /// True when the monster in team slot `slot_` is below its table rarity and has the copies to
  /// advance.
  bool Check_Advance_On_Equiped_Mon(int slot_) const;

  // Draw odds and random picks (DataBaseScript_draws.cpp). Each rarity roll takes one roll of
  // 0..100 and walks its bands from the rarest result down.

  /// Candidates a pick by rarity tries before it gives up.
  static constexpr int kMaxDrawRetries = 10000;

  /// Rarity of a normal free draw: 4 (1 %), 3 (5 %), 2 (25 %), 1 (69 %).
  int Get_Draw_Eq_Normal() const;
  /// Rarity of a premium free draw with VIP bonus v: 4 (3 + v %), 3 (17 %), 2 (80 - v %); a roll of
  /// exactly 100 without bonus gives 1.
  int Get_Draw_Wp_Rare() const;
  /// Rarity of a shop draw: monsters 5, 4, 3 (1, 9, 90 %) for any draw type; other kinds by draw type
  /// 1 (3, 2, 1: 1, 10, 89 %) or 2 (4, 3, 2: 1, 19, 80 %); any other draw type 1.
  int Get_Rare_Draw_Equipments(int eq_type, int draw_type_) const;
  /// The secret book drawn: TB_DRAW_LV plus an offset 6 .. 1 (3, 6, 9, 15, 27, 40 %).
  int Get_Draw_TB_Index() const;
  /// The magic-shop slot index: always 1.
  int Get_Index_Draw_Magicshop() const;
  /// Displayed odds in percent of an equipment draw of type 1 or 2 by rarity; 0 otherwise.
  float Get_Draw_Persent_Equipment(int rare_per, int type_) const;
  /// Displayed odds in percent of a monster draw by rarity 3..5: 90, 9, 1; 0 otherwise.
  float Get_Draw_Persent_Monster(int rare_per, int type_) const;
  /// Displayed odds in percent of secret-book offset 2..6: 27, 15, 9, 6, 3; 40 for any other.
  float Get_Draw_Tb_Persent(int index_) const;
  /// The secret book shown for an offset: `rare_` + `draw_lv`.
  int Get_TB_INDEX_By_Rare(int rare_, int draw_lv) const;
  /// The highest secret-book draw level: 9.
  int Max_Draw_Lv_Tb() const;
  /// Displayed skin-merge success of star 1..6: 40, 30, 10, 5, 4, 3; 5 for any other (no VIP bonus).
  float Get_Persent_Merge_Skin(int rare_) const;
  /// One skin-merge roll: 1 on success, 0 on failure. Stars 3..6 use the pre-rolled number.
  int Get_Skin_Mix_Success(int skin_star_) const;
  /// A random skin of rarity `getstar_` from 2 to the skin count; the last candidate after
  /// kMaxDrawRetries misses.
  int Get_Index_Skin_By_Star(int getstar_) const;
  /// A random item of kind `EQ_TYPE_` and rarity `RARE_INT_`; 1 (and "Unlimit Bug") after
  /// kMaxDrawRetries misses.
  int Get_Eq_Index_By_Rare(int EQ_TYPE_, int RARE_INT_) const;
  /// A random monster of that rarity and element; 1 (and "Unlimit Bug") after kMaxDrawRetries misses.
  int Get_Monster_Index_By_Rare_Elemental(int RARE_INT_, int ELE_INT_) const;
  /// Box material of a draw kind: 161 monsters, 153 weapons, 151 skins, 155 armour, 159 necklaces,
  /// 160 earrings, 158 rings, 157 pets, 151 any other; the rare card adds 1 for weapons, skins, armour.
  int Get_Box_Index_Eq_Type(int eq_type_, bool bool_rare_card_) const;
  /// The item kind of a random box: draw type 3 one of helmet .. shoes (3..8); any other 3.
  int Get_Eq_Type_By_Random_Draw(int draw_type_) const;
  /// A uniformly chosen element of the list (0 for an empty list).
  int Random_Get_Select_One(std::span<const int> select_index_) const;
  /// {select_index_[k], select_numb_[k]} for one uniformly chosen k of the first list ({0, 0} for an
  /// empty list; count 0 where the second list is shorter).
  std::array<int, 2> Random_Get_Select(std::span<const int> select_index_, std::span<const int> select_numb_) const;
  /// Extra percentage points of the VIP total VIP_IAP: 0, 0.3, 1, 2, 3, 4 from 0, 3, 10, 50, 100, 200.
  float Get_Plus_Persent_Vip() const;

  // Frame: condition lookups, element-bound ability indexes, quality (DataBaseScript_frame.cpp).

  /// `ADDED_DAM_HIT` of a condition's row, the damage factor on a hit while it holds; 1 for a
  /// condition of 0 or less or one without a row.
  float Get_Condition_Added_Hit_Dam_by_sp_index(int condition) const;
  /// `ADDED_DAM_DOT` of a condition's row, the factor of its damage over time; 1 likewise.
  float Get_Condition_Dot_Dam_by_sp_index(int condition) const;
  /// `ETC_Value` of a condition's row; 0 for a condition of 0 or less or one without a row.
  int Get_Data_Sp_Condition_Etc_Value(int condition) const;
  /// The damage-over-time cap: 1000 until the component starts, 10000 after.
  int max_damage_condition_dot() const;
  /// The cached damage-over-time factor of condition 0..50 (0 before start; 1 for any other number).
  float cached_condition_dot_dam(int condition) const;
  /// The cached hit damage factor of condition 0..50 (0 before start; 1 for any other number).
  float cached_condition_added_hit_dam(int condition) const;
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
  int max_item_index(int eq_type_) const;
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

  // Lobby pots, the idle mine, the sign-in gate and the cloud-save delay (DataBaseScript_lobby.cpp).
  // Pots 6..10 are the element pots of elements 1..5; every other pot counts element 0. Nothing
  // here writes the record: the lobby grants the yields through its wallet.

  /// The element of a pot: `pot_index_` - 5 for pots 6..10, else 0.
  int Get_Elemental_Gold_Pot(int pot_index_) const;
  /// Owned monsters among 1..MAX_EQ_INDEX[0] whose element is exactly `ele_` (0 counts the monsters
  /// without an element).
  int Check_Number_Monster_Bool_by_Elemental(int ele_) const;
  /// Gold a pot yields per cycle: 100 + 100 x the owned monsters of its element.
  int Get_Gold_Lobby_Pot(int INDEX_) const;
  /// Seconds of one pot cycle: 600 for every pot.
  int Get_Gold_Lobby_Pot_Time(int pot_index_) const;
  /// {potion kind, count} a pot yields per cycle, n the owned monsters of its element (integer
  /// division): pot 6 {0, n + 7}, 7 {5, n / 4 + 2}, 8 {1, n / 3 + 3}, 9 {6, n / 5 + 2},
  /// 10 {4, n / 3 + 3}; any other pot {0, 1}.
  std::array<int, 2> Get_Red_Potion_Lobby_Pot(int POT_INDEX_) const;
  /// Seconds between two collections of the mine: 600.
  int Get_Mine_Min_Time() const;
  /// The mine's capacity in gold: 50000.
  int Get_Mine_Max_Gold() const;
  /// Gold mined over `time_diff_` seconds: one per whole second, held to 0..50000 (NaN gives 0).
  int Get_Gold_With_Time_Mine(double time_diff_) const;
  /// The sign-in gate of features that need the game services: true when signed in; otherwise the
  /// need-login message, a sign-in started when `bool_with_auto_login_` (not awaited), and false.
  bool Check_Bool_Social_Pass(bool bool_with_auto_login_);
  /// Seconds the record's cloud delay must reach before the options screen offers the cloud save: 120.
  float Get_Delay_Time_Cloud() const;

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
  static int exp_by_player_level_base(int getexp_, int player_level_);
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
  /// True while mode `mode_` has a ticket left today (Now_Dungeon_Ticket above 0).
  bool Check_Mode_Ticket_On(int mode_) const;
  /// Gem price of the next ticket of mode `mode_` bought today: 250 x bought today + 100 (100, 350, 600).
  int Get_Price_Ticket(int mode_) const;
  /// Tickets of a mode that may be bought a day: 3 for every mode.
  int Get_Max_Ticket_Buyed(int mode_) const;
  /// Spends one ticket of mode `mode_` (counts it as used today) for modes 2..8, 11 and 12; every
  /// other mode is free and nothing changes. Writes the record only; the caller saves.
  void to_Use_Ticket(int mode_);

  // ---- Stat totals over every source of abilities (DataBaseScript_stats.cpp) ------------------
  // S(k) is the sum at ability index k over the equipped items, all collections, the equipped
  // charms and sword souls; E(k, e) the element-bound special and passive item abilities. Every
  // total is recomputed from the record and the tables at each call (within one power check or
  // team choice the sums under them are taken once, see StatSums). A row missing for an owned or
  // equipped item is a data error: the lookup throws and ends the computation.

  /// Number of entries of an item ability row.
  static constexpr int kItemAbilityRow = 7;

  /// {element, main index, main value, special index, special value, passive index, passive value}
  /// of an item's row: kinds 1..12 and 14..16 (the skin table for 2); a monster fills the element
  /// only; every other kind gives zeros.
  std::array<int, kItemAbilityRow> Get_Equipment_Datas_All(int kind, int index) const;
  /// Entry 0..6 of that row, one accessor each.
  int Get_Equipment_Data_Elemental(int kind, int index) const;
  int Get_Equipment_Data_Default_Index(int kind, int index) const;
  int Get_Equipment_Data_Default_Value(int kind, int index) const;
  int Get_Equipment_Data_Sp_Index(int kind, int index) const;
  int Get_Equipment_Data_Sp_Value(int kind, int index) const;
  int Get_Equipment_Data_Passive_Index(int kind, int index) const;
  int Get_Equipment_Data_Passive_Value(int kind, int index) const;
  /// The upgrade bonus of an item's main ability: the level itself (1 per level).
  int Get_Equipment_Upgrade_Data_Default(int value, int level) const;
  /// The upgrade bonus of an item's passive ability: the level itself.
  int Get_Equipment_Upgrade_Data_Passive(int value, int level) const;

  /// A monster's base evasion, percent: 5.
  float Get_Default_Miss() const;
  /// The cap of the evasion total, percent: 85.
  int Get_Max_Miss() const;
  /// A monster's base resistance, percent: 5.
  float Get_Default_Regist() const;
  /// A monster's base critical chance, percent: 5.
  float Get_Default_Cri_Per() const;
  /// A monster's base critical damage, percent: 50.
  float Get_Default_Cri_Dam() const;
  /// A monster's base double-attack chance, percent: 1.
  float Get_Default_Double_Per() const;
  /// The red potion's base heal, percent: 25.
  int Get_Red_Potion_Recovery() const;
  /// The same value (nothing reads it).
  int Default_Heal_Red_Potion() const;
  /// The trainer's HP shown in the lobby: 10 x level + 200.
  double Get_Hp_Player_by_Lv(int level) const;

  /// S(k): the ability total at index k of equipped items, collections, charms and sword souls.
  int Get_Ability_Sp_all_ab_by_ab_index(int ab_index) const;
  /// The main ability (plus upgrade level) of the kind's equipped item when it names `ab_index`.
  int Get_Ability_Sp_Equipment_Equiped(int kind, int ab_index) const;
  /// Entry `ab_index` of the bonus array of a collection kind (0 = all collections).
  int Get_All_Collection_Data_by_index(int collection_type, int ab_index) const;
  /// The equipped charms' share of S(k).
  int Get_Data_13_EQ_ab_by_index(int ab_index) const;
  /// The equipped sword souls' share of S(k).
  int Get_Data_17_EQ_ab_by_index_passive(int ab_index) const;
  /// E(k, e): special abilities of equipped items and passive abilities (plus upgrade level) of
  /// owned items, each when it names `ab_index` and the item's element is `element`.
  int Get_Equipment_all_Elemenntal_Ability(int ab_index, int element) const;
  /// The special ability of the kind's equipped item when it names `ab_index` and `element`.
  int Get_Data_Equiped_Equipment_sp_ab_by_index(int kind, int ab_index, int element) const;
  /// The passive abilities (plus upgrade level) of every owned item of the kind that match.
  int Get_Data_Passive_Equipment_sp_ab_by_index(int kind, int ab_index, int element) const;

  /// What the hero's stat 0..3 (STR, DEX, INT, VIT) gives: variant 0 attack, attack speed, skill
  /// charge, HP; any other variant capacity, hit, magic hit, potion effect; 0 for other stats.
  float Get_Data_Hero_by_Stats(int stat, int variant) const;
  /// The stat points the player gave to stat 0..3; 0 otherwise.
  int Get_Stat_Default(int stat) const;
  /// S(21 + stat) for stat 0..3; 0 otherwise.
  int Get_Stat_Plus(int stat) const;
  /// The most points a hero stat takes: 50 for every stat.
  int Max_Hero_Status(int stat) const;

  /// T1: flat attack.
  int Get_Total_1_Dam_Plus() const;
  /// T2: attack percent.
  int Get_Total_2_Dam_Per() const;
  /// T3: flat defence.
  int Get_Total_3_Def_Plus() const;
  /// T4: defence percent.
  int Get_Total_4_Def_Per() const;
  /// T5: flat HP.
  int Get_Total_5_Hp_Plus() const;
  /// T6: HP percent.
  int Get_Total_6_Hp_Persent() const;
  /// T7: evasion, percent, at most Get_Max_Miss.
  float Get_Total_7_Miss() const;
  /// T8: hit chance, percent.
  float Get_Total_8_Hit_Success() const;
  /// T9: damage reduction.
  int Get_Total_9_Reduction() const;
  /// T10: gold gain, percent.
  float Get_Total_10_Get_Gold() const;
  /// T11: item drop, percent.
  float Get_Total_11_Get_Item() const;
  /// T12: potion effect, points added to the potions' flat heal.
  float Get_Total_12_Potion_Ability_up() const;
  /// T14: resistance, percent.
  float Get_Total_14_Regist() const;
  /// T15: magic hit chance, percent.
  float Get_Total_15_Magic_Hit_Success() const;
  /// T16: skill charge, percent.
  float Get_Total_16_Skill_Charge() const;
  /// T17: attack speed, percent.
  float Get_Total_17_Attack_Speed() const;
  /// T18: critical chance, percent.
  float Get_Total_18_Cri_Per() const;
  /// T19: critical damage, percent.
  float Get_Total_19_Cri_Dam() const;
  /// T20: double-attack chance, percent.
  float Get_Total_20_Double_Per() const;
  /// T21..T24: the hero's STR, DEX, INT and VIT (stat points plus item bonuses).
  int Get_Total_21_Str() const;
  int Get_Total_22_Dex() const;
  int Get_Total_23_Int() const;
  int Get_Total_24_Vit() const;
  /// T25: experience gain, percent.
  int Get_Total_25_Exp_Up() const;
  /// T26: taming chance, percent.
  float Get_Total_26_Taming_Per() const;
  /// T27: taming search chance, percent.
  float Get_Total_27_Taming_Search_Per() const;
  /// Flat attack of monsters of element 2..5 (S(27 + e)); S(28) for every other element.
  int Get_Total_28_32_Ele_Dam_Plus(int element) const;
  /// Flat HP of monsters of element 1..5 (S(32 + e)); 0 otherwise.
  int Get_Total_33_37_Ele_Hp_Plus(int element) const;
  /// Flat defence of monsters of element 1..5 (S(37 + e)); 0 otherwise.
  int Get_Total_38_42_Ele_Def_Plus(int element) const;
  /// The total of ability index 1..42 as the stats screen lists it; 0 for any other index.
  float Get_Total_Ab_up(int ab_index) const;
  /// T16 x 0.01 (nothing reads it).
  float Get_Total_16_Skill_Charge_Float() const;
  /// T17 x 0.01 (nothing reads it).
  float Get_Total_17_Attack_Speed_Float() const;

  /// The sum of the grades of all owned monsters of an element.
  int Get_Plus_Damup_Monster_Owned(int element) const;
  /// One monster's share of it: the grade for a monster index of 1 or more, else 0.
  int Get_Plus_Damup_Monster_Owned_by_Grade(int monster, int grade) const;
  /// `ITME_DAM_UP` of the equipped secret book; 0 when none is.
  int Get_Plus_Passive_18_TB_DAMUP_PER() const;
  /// `ITME_ATK` summed over every owned secret book.
  int Get_Plus_Passive_18_TB_ATK() const;
  /// `ITME_DEF` summed over every owned secret book.
  int Get_Plus_Passive_18_TB_DEF() const;
  /// `ITME_HP` + `ITME_HP_UP` x upgrade level, summed over every owned secret book.
  int Get_Plus_Passive_18_TB_HP() const;
  /// A secret book's level cap: 25, 35, 50, 65, 80, 100 for rarity 1..6; 50 otherwise.
  int Get_Max_Lv_TB(int rarity) const;
  /// Gold to upgrade a secret book at a level: 1500 x L^2 + 1000 (saturating).
  int Get_Price_Upgrade_TB(int level) const;
  /// Extra copies a secret-book merge takes: 5.
  int Get_Data_TB_Merge_numb() const;
  /// `EQ_DAM_UP`, `EQ_HP_UP`, `EQ_POTION_UP` of the current adventurer grade; 0 at grade 0 or less.
  int Get_Total_19_Advanturer_Dam_Per_up() const;
  int Get_Total_19_Advanturer_Hp_Per_up() const;
  int Get_Total_19_Advanturer_Potion_Per_up() const;
  /// The gold-bought abilities: attack (its level), HP (25 per level), potion effect (its level).
  int GetData_Ability_Added_Dam_Gold_Now() const;
  int GetData_Ability_Added_Hp_Gold_Now() const;
  int GetData_Ability_Added_POTIONUP_Gold_Now() const;
  /// The pets' share of attack percent: the rarity of every owned pet at its level cap.
  int Get_Passive_Eq_15_Pet_Maxlv_Damup_per() const;
  /// `ITME_DAM_UP` summed over owned and equipped sword souls.
  int Get_Data_17_EQ_Swordsoul_Damup() const;
  /// The hero stat effect as a screen writes it: prefix + Get_Data_Hero_by_Stats + suffix.
  std::string Get_String_Stat_Data_Value(int index_, int numb_) const;

  // ---- Potions, status conditions and the pet's and trainer's attack --------------------------
  // (DataBaseScript_conditions.cpp, DataBaseScript_attacks.cpp)

  /// Potion kinds 0..6 (red, green, orange, white, purple, blue, yellow).
  static constexpr int kPotionKinds = 7;

  /// Percent heal or boost of potion kind 0..6: 3, 30, 10, 20, 30, 50, 5; 1 otherwise.
  int Get_Potion_Ability_Persent(int index) const;
  /// Flat heal of potion kind 0..6: 100, 0, 200, 500, 0, 0, 0; 1 otherwise.
  int Get_Potion_Ability_Plus(int index) const;
  /// Duration in seconds of potion kind 0..6: 0, 30, 0, 0, 30, 15, 5; 1 otherwise.
  int Get_Potion_Duration(int index) const;
  /// Cooldown in seconds of potion kind 0..6: 2, 30, 2, 2, 30, 15, 10; 1 otherwise.
  int Get_Potion_Coldtime(int index) const;
  /// Speed factor while the green potion lasts: 1.3.
  float Get_Green_Potion_SpdUp() const;
  /// Damage factor while the purple potion lasts: 1.3.
  float Get_Pupple_Potion_DamUp() const;
  /// Skill-charge factor while the blue potion lasts: 1.5.
  float Get_Blue_Potion_Skill_SpdUp() const;
  /// Flat heal of a potion kind plus the truncated potion-effect total.
  int Get_Potion_Heal_Ability_Plus_Final(int index) const;
  /// The effect value of potion 0..6 as the screens write it ("3% + 100", "+30%", "5s"); the
  /// healing potions add "([99FF66]+B[-])" for a positive potion-effect total B; "" otherwise.
  std::string Get_String_Potion_Value_Data(int index_potion_) const;

  /// {name, description} of a condition in the player's language; both empty for 0 or less.
  std::array<std::string, 2> Get_Name_Sp_Condition_All(int sp_condition_index_) const;
  /// The condition's name.
  std::string Get_Name_Sp_Condition(int sp_condition_index_) const;
  /// The condition's description.
  std::string Get_Name_Sp_Condition_Value(int sp_condition_index_) const;
  /// The condition's duration in seconds; 5 for 0 or less (and a condition without a row).
  float Get_Condition_Duration_Time_by_sp_index(int sp_index_) const;
  /// Extra damage of a hit under ice (2), yellow (4) and blue (5) electric, bleeding (7), dark
  /// (11), sleep (13) and target mark (14): the cached hit factor x the hit's damage, at least 1.
  int Get_Sp_2_Ice_Hit(int full_dam_) const;
  int Get_Sp_4_Elect_Yello_Hit(int full_dam_) const;
  int Get_Sp_5_Elect_Blue_Hit(int full_dam_) const;
  int Get_Sp_7_Bloody_Hit(int full_dam_) const;
  int Get_Sp_11_Dark_Hit(int full_dam_) const;
  int Get_Sp_13_Sleep_Hit(int full_dam_) const;
  int Get_Sp_14_Target_Hit(int full_dam_) const;
  /// Damage-over-time tick of fire (3), bleeding (7), green (8) and purple (9) poison: the cached
  /// factor x the unit's current HP, held to 10 .. the damage-over-time cap.
  int Get_Sp_3_Fire_Dot(double now_hp_) const;
  int Get_Sp_7_Bloody_Dot(double now_hp_) const;
  int Get_Sp_8_Poison_Green_Dot(double now_hp_) const;
  int Get_Sp_9_Poison_Pupple_Dot(double now_hp_) const;

  /// {base attack, rarity} of a pet by its table rarity 1..7 (10 .. 40); {10, 1} otherwise.
  std::array<int, 2> GetData_Default_Pet_Atk_Data(int index) const;
  /// Attack a pet gains by level: max(base x 0.1, 1) x level, truncated.
  int GetData_Plus_Pet_Atk_by_Level(int default_data_, int lv_) const;
  /// The pet's battle attack: (base + level gain) x team power x 0.01; 0 for an index below 1.
  int GetData_Pet_Atk_Final(int index) const;
  /// Seconds between pet attacks: 15.
  float GetData_Pet_Coldtime(int index) const;
  /// The trainer's normal-attack damage with a weapon, at least 10; 0 for an index below 1.
  int GetData_Trainer_Atk_Final(int index) const;
  /// Seconds between trainer attacks: 2.
  float GetData_Trainer_Coldtime(int index) const;

  // Level-scaling and upgrade queries that the service offers beside (nothing reads them).
  /// damage x lv / 33.
  int Get_Plus_Skill_Dam_by_Lv(int damage, int lv) const;
  /// 2 x lv.
  int Get_Plus_Skill_Heal_by_Lv(int heal, int lv) const;
  /// lv.
  int Get_Plus_Skill_Buff_by_Lv(int time, int lv) const;
  /// A monster skill's level cap: 15.
  int MAX_UPGRADE_SKILL() const;
  /// `S_COOLTIME` of a monster skill's row; 30 for skill 0.
  int Get_Skill_Coldtime_By_Index(int index) const;
  /// Entry n of the skill unlock levels of Unlock_Lv_Manager; 0 outside them.
  int Get_Unlock_Skill_Lv(int n) const;
  /// Material to buy a skill of 1..5 stars: stars + 20; 0 otherwise.
  int Get_Need_Mat_Skill_Buy(int star) const;
  /// A monster skill's damage factor: (v + v / 10) x 0.01 of its `DAMAGE_VALUE`; 0 for skill 0.
  float Get_Skill_Dam_by_index(int index) const;
  /// damage x lv / 10.
  int Get_Skill_Dam_Lv(int damage, int lv) const;
  /// The unlock texts of monster skill 1..5: {1, 1, four text numbers}; all 1 otherwise.
  std::array<int, 6> Get_Skill_Unlock_Text(int skill) const;
  /// An enemy's HP at a level: lv x hp x 0.2 + hp.
  double Enemy_Hp_By_Lv(double hp, int lv) const;
  /// An enemy's defence at a level: def + def x lv x 0.01, truncated.
  int Enemy_Defense_By_Lv(int def, int lv) const;
  /// An enemy's attack at a level: damage + damage x lv x 0.05, truncated.
  int Enemy_Damage_By_Lv(int damage, int lv) const;
  /// An enemy's hit chance by level: 5 up to level 1000, one more per started thousand, 15 above 10000.
  int Enemy_Dex_By_Lv(int lv) const;
  /// An enemy's magic hit chance by level, as Enemy_Dex_By_Lv.
  int Enemy_Magic_Dex_By_Lv(int lv) const;
  /// A weapon's attack bonus by upgrade: plus below 7, else 2 x plus - 6.
  int Plus_Damage_Weapon(int plus) const;
  /// plus.
  int Plus_Hit_Success_Weapon(int plus) const;
  int Plus_Sp_Persent_Weapon(int plus) const;
  int Plus_Miss_Shield(int plus) const;
  /// 0.
  int Get_HP_Equipments() const;
  /// plus x (1 below 10, else hp / 10).
  int Plus_Hp_Equipment(int plus, int hp) const;
  /// plus x (1 below 10, else damage / 10).
  int Plus_Pet_Dam(int plus, int damage) const;
  /// hero damage x the pet's upgrade level / 100.
  int Get_Total_Pet_Dam(int pet, int hero_damage) const;
  /// 5, 10, 10, 2 seconds for index 0..3; 1 otherwise.
  float Get_Potion_Sp_2_Time(int index) const;
  /// 0.1 x the upgrade levels of all owned items of one kind: helmets, gloves, armours, belts,
  /// wings, shoes, rings and pets.
  float Get_eq_3_upgrade_ATK_up() const;
  float Get_eq_4_upgrade_ATK_up() const;
  float Get_eq_5_upgrade_ATK_up() const;
  float Get_eq_6_upgrade_ATK_up() const;
  float Get_eq_7_upgrade_ATK_up() const;
  float Get_eq_8_upgrade_ATK_up() const;
  float Get_eq_11_upgrade_ATK_up() const;
  float Get_eq_15_upgrade_ATK_up() const;
  /// The sum of the eight above.
  float Get_Total_Dam_Per_by_eq_upgrade() const;

  // ---- Trainer skills, ability upgrades and passive skills (DataBaseScript_skills.cpp) --------

  /// Entries of the trainer-skill data.
  static constexpr int kTrainerSkillData = 6;
  /// Entries of the player passive-skill array.
  static constexpr int kPassiveSkillData = 25;

  /// {effect value, cooldown s, maximum level, hero level needed, buy price, next-level price} of
  /// trainer skill 1..9 at a level (prices in material 147); {0, 0, 0, 15, 10, 10} otherwise.
  std::array<float, kTrainerSkillData> Get_Trainer_Skill_Datas(int skill_index_, int skill_lv_) const;
  /// The effect value at the skill's saved level.
  float Get_Trainer_Skill_Value(int skill) const;
  /// The effect value at level 5 (an enemy trainer's skill).
  float Get_Trainer_Skill_Value_Enemy(int skill) const;
  /// Cooldown in seconds.
  float Get_Trainer_Skill_Coldtime(int skill) const;
  /// Maximum level.
  int Get_MaxLv_Trainer_Skill(int skill) const;
  /// Hero level needed.
  int Get_Trainer_Skill_Unlock_Lv(int skill) const;
  /// Buy price in material 147.
  int Get_Price_Buy_Trainer_Skill(int skill) const;
  /// Price of the level after `lv_` in material 147.
  int Get_Price_Upgrade_Trainer_Skill(int skill, int lv_) const;
  /// {name, effect text, cooldown text} of a trainer skill at a level.
  std::array<std::string, 3> GetData_Trainer_Skill_Names(int skill, int level) const;

  /// Value of ability row n at a level: `ITME_DEFAULT_VAL` + level x `ITEM_UP_VAL`; 0 without a row.
  float GetData_Ability(int ab_numb_, int ab_lv) const;
  /// Value of ability row n at its saved level.
  float GetData_Ability_with_ability_lv(int n) const;
  /// {name, description, "+", "%" or ""} of ability row n; four empty texts for n of 0 or less.
  std::array<std::string, 4> GetData_Ability_Names(int n) const;
  /// Price of ability row n's next level from its saved level (saturating); 0 for rows without one.
  int GetData_Ability_UpgradePrice(int n) const;
  /// `ITME_MAX_LV` of ability row n; 0 for n of 0 or less.
  int Maxlv_Ability_Upgrade(int n) const;
  /// The currency kind (`WalletItemType`) paid for ability row n; 0 for n of 0 or less.
  int Get_Type_Ability_Need_Index(int n) const;
  /// The material paid for ability row n, 5 higher from saved level 10 on; 1 for n below 1.
  int Get_Type_Ability_Need_Index_Etc(int n) const;
  /// Bonuses of the trainer's ability levels for monsters of element 1..5; 0 for other elements.
  float GetData_Ability_Added_Persent_Damage_Elemental(int e) const;
  float GetData_Ability_Added_Persent_Hp_Elemental(int e) const;
  float GetData_Ability_Added_Persent_Attack_Speed_Elemental(int e) const;
  float GetData_Ability_Added_Persent_Cri_Dam_Elemental(int e) const;
  float GetData_Ability_Added_Persent_Cri_Per_Elemental(int e) const;
  float GetData_Ability_Added_Regist_Elemental(int e) const;
  float GetData_Ability_Added_Defense_Elemental(int e) const;
  float GetData_Ability_Added_Persent_Skill_Charge_Elemental(int e) const;
  /// No ability row feeds these: 0 for every element.
  float GetData_Ability_Added_Per_Double_Elemental(int e) const;
  float GetData_Ability_Added_Per_Miss_Elemental(int e) const;
  float GetData_Ability_Added_Per_Potion_Heal_Elemental(int e) const;
  float GetData_Ability_Added_Persent_Skill_Damage_Elemental(int e) const;
  float GetData_Ability_Added_Persent_NormalAttack_Sp_up_Elemental(int e) const;

  /// A monster's passive skills, percent (10 per level): double attack, skill charge, damage
  /// taken down and resistance.
  int GetData_Monster_PSkill_Double_Attack(int monster) const;
  int GetData_Monster_PSkill_Skill_Charge_Up(int monster) const;
  int GetData_Monster_PSkill_Get_DamDown(int monster) const;
  int GetData_Monster_PSkill_Regist(int monster) const;
  /// The factor on damage a player monster takes: 1 - 0.01 x damage-down percent, held to 0.1 .. 1.
  float GetData_float_Monster_Get_DamDown(int monster) const;
  /// Value of monster passive skill 0..3 at a level: 10 x level; 0 otherwise.
  int GetData_Ability_PSKILL(int mon_pskill_index_, int lv_) const;
  /// Level cap of every monster passive skill: 5.
  int GetData_MaxLv_PSKILL(int mon_pskill_index_) const;

  // The player passive skills and gold abilities the service offers beside (nothing reads them).
  /// Entry i: the sum of `SP_VALUE` of every owned passive skill 1..MAX_P_SKILL_INDEX whose
  /// `SP_INDEX` is i.
  std::array<int, kPassiveSkillData> Get_Data_Passive_Data_Data_All() const;
  /// Entries 1..20 of that array, in ability-index order.
  int GetData_P_SKILL_Added_Dam() const;
  int GetData_P_SKILL_Added_Dam_Per() const;
  int GetData_P_SKILL_Added_Def() const;
  int GetData_P_SKILL_Added_Def_Per() const;
  int GetData_P_SKILL_Added_Hp() const;
  int GetData_P_SKILL_Added_Hp_Per() const;
  int GetData_P_SKILL_Added_Miss() const;
  int GetData_P_SKILL_Added_Hit_Success() const;
  int GetData_P_SKILL_Added_Reduction() const;
  int GetData_P_SKILL_Added_Get_Gold() const;
  int GetData_P_SKILL_Added_Get_Item() const;
  int GetData_P_SKILL_Added_Potion_Ability() const;
  int GetData_P_SKILL_Added_Weight() const;
  int GetData_P_SKILL_Added_Magic_Regist() const;
  int GetData_P_SKILL_Added_Magic_Hit_Success() const;
  int GetData_P_SKILL_Added_Skill_Coldtime_Down() const;
  int GetData_P_SKILL_Added_Attack_Speed() const;
  int GetData_P_SKILL_Added_Cri_Per() const;
  int GetData_P_SKILL_Added_Cri_Dam() const;
  int GetData_P_SKILL_Added_Double_Per() const;
  /// lv (stat-point, attack and potion abilities); 25 x lv (HP ability).
  int GetData_Ability_Added_Sp_Gold(int lv) const;
  int GetData_Ability_Added_Sp_Gem(int lv) const;
  int GetData_Ability_Added_Dam_Gold(int lv) const;
  int GetData_Ability_Added_POTIONUP_Gold(int lv) const;
  int GetData_Ability_Added_Hp_Gold(int lv) const;
  /// The saved levels of ability rows 1 and 2.
  int GetData_Ability_Added_Sp_Gold_Now() const;
  int GetData_Ability_Added_Sp_Gem_Now() const;

  // ---- Collections and item books (DataBaseScript_collections.cpp) ----------------------------
  // Collection kinds (`collection_type_`): 1 monster, 2..4 equipment collections 1..3, 5 material,
  // 6 skin, 7 hero, 8 monster soul; 0 means all kinds where an operation takes it. Entries are
  // numbered 1..the kind's count (the MAX_*CL_INDEX fields); entry n is row n of the kind's table.
  // The operations named for the equipment collections number them 1..3 instead. An entry without
  // a row counts as absent (never complete, no bonus, neutral data); a completed entry without a
  // row or with an ability index outside 0..49 adds nothing and writes a debug-log line. Only
  // toBool_EqCollection_On and toLevelup_EqCollection write the record, and nothing saves.

  /// Entries of a collection bonus array: ability indexes 0..49 (0 unused).
  static constexpr int kCollectionBonusSize = 50;
  /// Item kinds each equipment collection asks for.
  static constexpr int kEqCollectionSlots = 4;
  /// Highest level of the entries of every kind but the material collection: 10.
  static constexpr int kMaxCollectionLevel = 10;

  /// A bonus array by ability index.
  using CollectionBonus = std::array<int, kCollectionBonusSize>;

  /// Entry count of kind 1..8; the sum of all eight for 0; 1 for any other kind.
  int Get_Max_Index_Collection(int type_) const;
  /// Entry count of equipment collection 1..3; 1 otherwise.
  int Get_Max_Index_Eq_Collection(int eq_collection_type_) const;
  int Get_EqCollection_Max_Index(int collection_type_) const;
  /// Highest level of a monster, equipment, hero or monster-soul entry: 10.
  int Get_Max_Lv_MonCL(int cl_index_) const;
  int Get_Max_Lv_EqCL(int eq_colletion_type_, int cl_index_) const;
  int Get_Max_Lv_HeroCL(int cl_index_) const;
  int Get_Max_Lv_MonsoulCL(int cl_index_) const;
  /// Highest level of a material entry: its `S_SCO_MAXLV`; 10 for an entry of 0 or less or one
  /// without a row.
  int Get_Max_Lv_MatCL(int cl_index_) const;

  /// The completed flag of a monster, material, hero or monster-soul entry.
  bool Check_Mon_Collection_Have(int numb_) const;
  bool Check_Mat_Collection_Have(int numb_) const;
  bool Check_Hero_Collection_Have(int numb_) const;
  bool Check_Monsoul_Collection_Have(int numb_) const;
  /// A skin entry is complete while every non-zero skin of it is owned (six empty slots count as
  /// complete); false for an entry without a row.
  bool Check_Skin_Collection_Have(int numb_) const;
  /// Completed flag and level of an entry of equipment collection 1..3; false and 0 otherwise.
  bool Get_Bool_EqCollection_On(int collection_type_, int index_) const;
  int Get_Level_EqCollection(int collection_type_, int index_) const;
  /// Sets the completed flag of an entry of equipment collection 1..3 (others: nothing).
  void toBool_EqCollection_On(int collection_type_, int index_);
  /// Adds 1 to the level of an entry of equipment collection 1..3 (others: nothing).
  void toLevelup_EqCollection(int collection_type_, int index_);

  /// Completed entries among 1..count of one kind (skins: complete ones); equipment collections
  /// outside 1..3 give 0.
  int Check_Mon_Collection_Now_On() const;
  int Check_Eq_Collection_Now_On(int eq_collection_type_) const;
  int Check_Mat_Collection_Now_On() const;
  int Check_Skin_Collection_Now_On() const;
  int Check_Hero_Collection_Now_On() const;
  int Check_Monsoul_Collection_Now_On() const;
  /// Completed entries of kind 1..8; the sum of all eight for 0; 1 for any other kind.
  int Get_Now_Have_Collection(int type_) const;

  /// The item kinds equipment collection 1..3 asks for: {1, 3, 4, 5}, {6, 7, 8, 15} and
  /// {9, 10, 11, 12}; four zeros otherwise.
  std::array<int, kEqCollectionSlots> Get_EqCollection_Data_Eq_Type(int collection_type_) const;
  /// {`S_SCO_SP_INDEX`, `S_SCO_SP_VALUE`} of an entry of equipment collection 1..3; {0, 0} otherwise.
  std::array<int, 2> Get_EqCollection_Sp_Data(int collection_type_, int index_) const;
  std::array<int, 2> Get_Data_Eq_Collection_Sp_Data(int eq_collection_type_, int cl_numb_) const;
  /// The four item indexes `S_SCO_EQ1_INDEX`..`S_SCO_EQ4_INDEX` of the entry; zeros otherwise.
  std::array<int, kEqCollectionSlots> Get_EqCollection_Need_Eq_Index_Data(int collection_type_, int index_) const;
  /// The four copy counts `S_SCO_EQ1_NUM`..`S_SCO_EQ4_NUM` of the entry; zeros otherwise.
  std::array<int, kEqCollectionSlots> Get_EqCollection_Need_Eq_Numb_Data(int collection_type_, int index_) const;
  /// `S_SCO_RARE` of the entry; 1 otherwise.
  int Get_EqCollection_Rare(int collection_type_, int index_) const;

  /// The bonus array of one kind: every completed entry adds `S_SCO_SP_VALUE` x (1 + level) at its
  /// `S_SCO_SP_INDEX` (a complete skin entry its `S_SCO_SP_VALUE` alone). A fresh array each call;
  /// all zeros for an equipment collection outside 1..3.
  CollectionBonus Get_Data_Mon_Collection_Data_All() const;
  CollectionBonus Get_Data_Eq_Collection_Data_All(int eq_collection_type_) const;
  CollectionBonus Get_Data_Mat_Collection_Data_All() const;
  CollectionBonus Get_Data_Skin_Collection_Data_All() const;
  CollectionBonus Get_Data_Hero_Collection_Data_All() const;
  CollectionBonus Get_Data_Monsoul_Collection_Data_All() const;
  /// The bonus array of kind 1..8, the element-wise sum of all eight for 0, zeros otherwise. The
  /// stat totals add entry k of kind 0 to every total of ability index k.
  CollectionBonus Get_All_Collection_Data(int collection_type_) const;
  /// Entry `ab_index_` of one kind's bonus array; 0 outside 0..49.
  int GetData_MonCL_by_ab_index(int ab_index_) const;
  int GetData_EqCL_by_ab_index(int eq_collection_type_, int ab_index_) const;
  int GetData_MatCL_by_ab_index(int ab_index_) const;
  int GetData_HeroCL_by_ab_index(int ab_index_) const;
  int GetData_MonsoulCL_by_ab_index(int ab_index_) const;
  /// Entries 1..20 of the skin collection's bonus array, in ability-index order.
  int GetData_SkinCL_Added_Dam() const;
  int GetData_SkinCL_Added_Dam_Per() const;
  int GetData_SkinCL_Added_Def() const;
  int GetData_SkinCL_Added_Def_Per() const;
  int GetData_SkinCL_Added_Hp() const;
  int GetData_SkinCL_Added_Hp_Per() const;
  int GetData_SkinCL_Added_Miss() const;
  int GetData_SkinCL_Added_Hit_Success() const;
  int GetData_SkinCL_Added_Reduction() const;
  int GetData_SkinCL_Added_Get_Gold() const;
  int GetData_SkinCL_Added_Get_Item() const;
  int GetData_SkinCL_Added_Potion_Ability() const;
  int GetData_SkinCL_Added_Weight() const;
  int GetData_SkinCL_Added_Magic_Regist() const;
  int GetData_SkinCL_Added_Magic_Hit_Success() const;
  int GetData_SkinCL_Added_Skill_Coldtime_Down() const;
  int GetData_SkinCL_Added_Attack_Speed() const;
  int GetData_SkinCL_Added_Cri_Per() const;
  int GetData_SkinCL_Added_Cri_Dam() const;
  int GetData_SkinCL_Added_Double_Per() const;

  /// Kills, copies or items the next level asks for: `default_data` x (`lv_` + 1) (saturating).
  int Get_Data_Need_Item_Collection_upgrade(int default_data, int lv_) const;
  /// Material the next level of a monster, hero or monster-soul entry asks for: `default_data` x
  /// (`lv_` + 1) (saturating).
  int Get_Data_Need_Material_Collection_upgrade(int default_data, int lv_) const;
  /// Material of one slot for the next level of a material entry: `default_data` + `default_data`
  /// x `lv_`^2 (saturating).
  int Get_Data_Need_Material_MatCL_upgrade(int default_data, int lv_) const;
  /// The part of an entry's bonus its levels add: `default_sp` x `plus_lv_` (saturating).
  int Get_Data_Collection_Plus_By_Lv(int default_sp, int plus_lv_) const;
  int Get_Data_Mat_Collection_Plus_By_Lv(int default_sp, int plus_lv_) const;

  /// Some monster entry not completed, whose monster has element `elemental_`, has enough kills.
  bool Check_Red_On_MonCL_by_Elemental(int elemental_) const;
  /// Monster entries not completed, of grade `star_`, with enough kills.
  int Check_Red_On_MonCL_Numb(int star_) const;
  /// Some entry of equipment collection 1..3 not completed, of grade `star_`, whose four items are
  /// held in their counts of copies.
  bool Check_Red_On_EqCL_Numb_Type_Star(int collection_type_, int star_) const;
  /// Material entries not completed, of grade `star_`, whose five slots are held (whole units).
  int Check_Red_On_MatCL_Numb(int star_) const;
  /// Some hero entry not completed, whose skin has rarity `star_`, has enough spare copies.
  bool Check_Red_On_HeroCL_by_star(int star_) const;
  /// Some monster-soul entry not completed, whose monster has element `elemental_`, has enough
  /// spare copies.
  bool Check_Red_On_MonsoulCL_by_Elemental(int elemental_) const;

  /// The item is owned and its book entry not yet registered.
  bool Get_Book_Redon(int type_, int index_) const;
  /// Some item 1..MAX_EQ_INDEX of the kind waits for registration (Get_Book_Redon).
  bool Check_Book_Redon_by_Eq_Type(int eq_type_) const;
  bool Check_Bool_Red_On_Eq_Book_On(int eq_type_) const;
  /// Some owned monster of element `ele_` waits for registration.
  bool Check_Bool_Red_On_Monster_Book_On(int ele_) const;

  /// {name, prefix, suffix} of an ability for a bonus line; three empty texts for ability 0.
  std::array<std::string, 3> Get_String_Collection_Text(int ab_numb_) const;
  std::array<std::string, 3> Get_String_Mat_Collection_Text(int ab_numb_) const;
  std::array<std::string, 3> Get_String_Eq_Collection_Text(int ab_numb_) const;
  std::array<std::string, 3> Get_String_Skin_Collection_Text(int ab_numb_) const;
  /// The bonus line name + " " + prefix + value + suffix; a positive `ab_plus_value_` (the part
  /// the levels add) stands as "([99ff00]+" plus "[-])" before the suffix.
  std::string Get_String_Collection_Data(int ab_numb_, int ab_value_, int ab_plus_value_) const;
  std::string Get_String_Mat_Collection_Data(int ab_numb_, int ab_value_, int ab_plus_value_) const;
  std::string Get_String_Eq_Collection_Data(int ab_numb_, int ab_value_, int ab_plus_value_) const;
  /// The skin bonus line name + " " + prefix + value + suffix.
  std::string Get_String_Skin_Collection_Data(int ab_numb_, int ab_value_) const;

  // ---- Quests (DataBaseScript_quests.cpp) -----------------------------------------------------
  // Five families over counters of the save record. A quest record is a fresh array whose layout
  // differs per family (below); a quest is reached when its progress (1) is at least its target
  // (0). Quest numbers index the record's arrays directly; a number outside a family's table gives
  // that family's neutral row. Only Quest_Minus writes the record, and nothing saves.

  /// A dungeon, repeat, daily or gift quest record.
  using QuestRecord = std::array<int, 5>;
  /// A level quest record: {reward form (0 currency or material, 1 monster, 2 equipment), item
  /// kind (`WalletItemType` for form 0, `EquipmentType` for form 2), index, count}.
  using LevelQuestRecord = std::array<int, 4>;
  /// The repeat quests never end: their level is compared with this and never raised.
  static constexpr int kMaxRepeatQuestLevel = 10000;

  /// Dungeon quest n (game mode n) at level `q_lv_`: {target, progress, gems per claim, 0, 0}.
  QuestRecord Quest_Data_Normal(int Quest_numb_, int q_lv_) const;
  /// Gems of dungeon quest n at its saved level.
  int Quest_Get_Gem_Normal(int Quest_numb) const;
  /// Highest level of dungeon quest n: the mode's stage count (mode 1 in steps of five); the arena's
  /// is 100 whatever the settings; 1 outside the table.
  int Quest_Normal_Max_Level(int quest_index_) const;
  /// Dungeon quest n reached at its saved level.
  bool Quest_Bool_Normal(int Quest_numb) const;
  /// Name of dungeon quest n with the target of its saved level; "" outside 1..11.
  std::string Quest_Text_Normal(int Quest_numb) const;

  /// Repeat quest n: {target, progress (a lifetime statistic), gems per claim, 0, name text id}.
  QuestRecord Quest_Data(int Quest_numb_) const;
  int Quest_Get_Gem(int Quest_numb) const;
  bool Quest_Bool(int Quest_numb) const;
  /// Name of repeat quest n; "" outside 1..8.
  std::string Quest_Text(int Quest_numb) const;
  /// Consumes one claim of repeat quest n: its target off the statistic it counts (900 seconds off
  /// the play time for quest 1), so surplus progress carries over; nothing outside 1..8.
  void Quest_Minus(int Quest_numb_);
  /// 10000.
  int Get_Max_Lv_Quest_Repeat() const;

  /// Daily quest n: {target, progress, reward material, reward count, name text id}.
  QuestRecord Quest_Data_Daily(int Quest_numb_) const;
  bool Quest_Bool_Daily(int Quest_numb) const;
  int Quest_Get_Mat_Index_Daily(int Quest_numb) const;
  int Quest_Get_Mat_Numb_Daily(int Quest_numb) const;
  /// Name of daily quest n with its suffix.
  std::string Quest_Text_Daily(int Quest_numb) const;

  /// Gift quest n: {target 1, progress 1, reward item kind, index, count}.
  QuestRecord Quest_Data_Gift(int Quest_numb_) const;
  /// The reward of the level quest of trainer level `level`.
  LevelQuestRecord Get_Quest_Level_Item(int level) const;

  /// The red dots: some quest of the family (numbers from 1 to the family's setting) claimable.
  /// Level 5 never lights the level dot.
  bool Check_Bool_Red_On_Quest_0_0_Gift_On() const;
  bool Check_Bool_Red_On_Quest_0_1_Level_On() const;
  bool Check_Bool_Red_On_Quest_1_Daily_On() const;
  bool Check_Bool_Red_On_Quest_2_Dungeon_On() const;
  bool Check_Bool_Red_On_Quest_3_Repeat_On() const;

 private:
  /// Position 1..11 of an adventurer grade on its cycle (above 11: index mod 11, 0 read as 11);
  /// 0 for an index of 0 or less.
  static int adventurer_grade_position(int index_);
  /// Separators of the app's formatting culture for display numbers.
  NumberCulture display_culture() const;

  // Condition values cached when the component starts; the scene cannot set them.
  /// Cap of the damage-over-time conditions: 1000, then 10000 once started.
  int Max_Damage_Condition_Dot = 1000;
  /// Entry i: Get_Condition_Dot_Dam_by_sp_index(i) from the start on (all 0 before).
  std::array<float, kConditionCacheSize> Get_Condition_Dot_Dam_Ins{};
  /// Entry i: Get_Condition_Added_Hit_Dam_by_sp_index(i) from the start on (all 0 before).
  std::array<float, kConditionCacheSize> Get_Condition_Added_Hit_Dam_Ins{};

  friend class StatSums;
  /// The sums of the computation under way (see StatSums); none between computations.
  mutable StatSums* sums_ = nullptr;
};

}  // namespace rvd
