#pragma once
// DB_Equipment_Manager: the proficiency rules of monsters, weapons and trainer skins, a scene
// component without fields of its own. Using an item earns it proficiency experience; once the
// experience reaches its level's requirement the player pays a material for the next level, up to
// level 10, and every level adds a fixed value at one ability index. The levels and experience
// live in the save record (`Pro_Level_*`, `Pro_Exp_*`, by item index); row k of the kind's
// proficiency table describes item k. Nothing here saves: the callers commit.
//
// An item kind outside 0..2 gets the neutral value each operation names. An item without a row
// counts as one without proficiency (no bonus, never a red dot); a levelled item without a row or
// whose row names an ability index outside 0..24 adds nothing and writes a debug-log line.

#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class DB_Equipment_Manager : public eng::Component {
 public:
  /// The proficiency rules of the scene; set when the component is created.
  static eng::Ref<DB_Equipment_Manager> instance;

  /// The item kinds with proficiency: 0 monster, 1 weapon, 2 trainer skin.
  static constexpr int kProficiencyKinds = 3;
  /// The highest proficiency level of every item: 10.
  static constexpr int kMaxProLevel = 10;
  /// Entries of the arrays Get_Now_Pro_Data and Get_Pro_Csv_Data return.
  static constexpr int kProDataSize = 10;
  /// Entries of a proficiency bonus array: ability indexes 0..24 (0 unused).
  static constexpr int kProBonusSize = 25;

  /// A proficiency bonus array by ability index.
  using ProBonus = std::array<int, kProBonusSize>;

  /// {level, experience, 0, ..., 0} of item `pro_index_` of kind 0..2; all zeros otherwise.
  std::array<float, kProDataSize> Get_Now_Pro_Data(int eq_type_, int pro_index_) const;
  /// {`S_SCO_RARE`, `S_SCO_MON_INDEX`, `S_SCO_MON_NUM` (experience base), `S_SCO_MAT_INDEX`,
  /// `S_SCO_MAT_NUM` (material base), `S_SCO_SP_INDEX`, `S_SCO_SP_VALUE`, 0, 0, 0} of the item's
  /// row; {1, 0, 1, 0, ..., 0} for another kind or an item without a row.
  std::array<int, kProDataSize> Get_Pro_Csv_Data(int eq_type_, int pro_index_) const;
  /// The highest proficiency level: 10 for every item.
  int Get_Max_Lv_WpSd_Pro(int eq_type_, int index_) const;
  /// Experience the next level asks for at level `lv_`: `default_data` + `default_data` x `lv_`^3
  /// (saturating); 10 at level 0 and 20 at level 1 for a base of 10.
  int Get_Data_Need_Exp_WpSd_Pro_upgrade(int default_data, int lv_) const;
  /// Material the next level costs at level `lv_`: `default_data` x (`lv_` + 1) (saturating).
  int Get_Data_Need_Material_WpSd_Pro_upgrade(int default_data, int lv_) const;
  /// The bonus of an item at a level: `default_sp` x `plus_lv_` (saturating).
  int Get_Data_WpSd_Pro_Plus_By_Lv(int default_sp, int plus_lv_) const;
  /// Every item 1..MAX_EQ_INDEX of kind 0..2 above level 0 adds level x `S_SCO_SP_VALUE` at its
  /// `S_SCO_SP_INDEX`; a fresh array, all zeros for another kind. The stat totals read entry 2
  /// (attack percent) of the three kinds.
  ProBonus Get_Data_Eq_Pro_Data_All(int eq_type_) const;
  /// Some item of kind 0..2 of rarity `star_` at level 9 or below has the experience its next
  /// level asks for (material and ownership are not looked at).
  bool Check_Red_On_Eq_Pro(int eq_type_, int star_) const;
  /// The same test over the monsters of element `ele_`.
  bool Check_Red_On_Monster_Pro_by_Elemental(int ele_) const;
  /// Adds `exp_` to the item's experience; nothing for an index of 0 or less (no weapon or skin
  /// equipped) or another kind.
  void toGetExp_Pro(int eq_type_, int pro_index_, int exp_);
  /// One level up with experience back to 0 (the surplus is lost); checks neither cost,
  /// requirement nor the highest level (the caller does); nothing for another kind.
  void toLvup_Pro(int eq_type_, int pro_index_);
  /// The bonus line name + " " + prefix + value + suffix; with `bool_color_green_` the value
  /// stands between "[99ff00]" and "[-]".
  std::string Get_String_Collection_Data_One(int ab_numb_, int ab_value_, bool bool_color_green_) const;
  /// The collection bonus line (DataBaseScript::Get_String_Collection_Data).
  std::string Get_String_Collection_Data(int ab_numb_, int ab_value_, int ab_plus_value_) const;

  void on_created() override;
};

}  // namespace rvd
