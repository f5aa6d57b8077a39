#pragma once
// Result_UI_Equipmnet: a cell of the result panel that shows one item, the tamed monster or the soul
// pieces the battle gave: its icon, number, rarity, frames in its colour and the new-item mark, for
// souls the soul icon with the count and the icon in grey, for a new monster its level. It reads
// names, sprites and colours from the rules and changes no game state. A widget the scene leaves
// unset is skipped; the cell does nothing when it is enabled.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Result_UI_Equipmnet : public eng::Component {
 public:
  // ---- editor values -------------------------------------------------------------------------------
  /// "no." + index, and the rarity's name in its colour.
  eng::Ref<eng::ui::Label> Label_No;
  eng::Ref<eng::ui::Label> Label_Rare;
  /// The item's icon and the two frames and glow in its colour.
  eng::Ref<eng::ui::Sprite> Sprite_Equipmnet;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Frame;
  eng::Ref<eng::ui::Sprite> Sprite_Glow_New;
  /// Shown while the player did not own the item before this battle.
  eng::Obj OB_NEW;
  /// The soul cell's icon and count.
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Soul;
  eng::Ref<eng::ui::Label> Label_Get_Soul_Numb;
  /// "Lv." + level; only some cells have it.
  eng::Ref<eng::ui::Label> Label_Set_Level;

  /// Item `eq_index_` of kind `eq_type_` (`EquipmentType`; 0 a monster, coloured by its element);
  /// the new mark shows unless `bool_owned_`.
  void SETUI_EQUIPMENT(int eq_type_, int eq_index_, bool bool_owned_);
  /// `numb_` soul pieces of monster `mon_index_`.
  void SETUI_SOUL(int mon_index_, int numb_);
  /// The level label, when the cell has one.
  void SETUI_Level(int lv_);

 private:
  int EQ_INDEX = 1;
  int EQ_TYPE = 1;
  int rare_this = 1;
  int ele_this = 1;
};

}  // namespace rvd
