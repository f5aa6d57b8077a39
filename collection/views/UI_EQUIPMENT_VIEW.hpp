#pragma once
// UI_EQUIPMENT_VIEW: a preview cell that shows one item of any kind (a possible drop of a stage) or
// the monster the battle offers to tame. It reads names, sprites and colours from the rules, changes
// no game state, and keeps the last item drawn until it is drawn again. A widget the scene leaves
// unset is skipped.
#include <array>

#include "battle/IEquipmentView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_EQUIPMENT_VIEW : public eng::Component, public IEquipmentView {
 public:
  /// The first background's alpha under an owned item.
  static constexpr float kOwnedBackgroundAlpha = 0.75f;

  /// "no." + index.
  eng::Ref<eng::ui::Label> Label_No;
  /// The item icon and the monster icon; one of them is shown.
  eng::Ref<eng::ui::Sprite> Sprite_Equipment;
  eng::Ref<eng::ui::Sprite> Sprite_Monster;
  /// The two backgrounds, in the item's colour.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Color_Bg;
  /// The owned mark.
  eng::Obj OB_GETTED;
  /// The element icon, the name and the glow frame of the taming picture.
  eng::Ref<eng::ui::Sprite> Sprite_Ele;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Sprite> Frame_Glow;

  /// The item drawn: kind (`EquipmentType`), index, rarity, element and whether it is owned.
  int EQ_TYPE = 1;
  int EQ_INDEX = 1;
  int EQ_RARE = 1;
  int EQ_ELE = 1;
  bool EQ_BOOL = false;

  /// Item `eq_index` of kind `eq_type`: its number, icon, colours (a monster's by its element, an
  /// adventurer grade's by its grade, any other kind's by its rarity) and owned mark.
  void SetEquipments(int eq_type, int eq_index) override;
  /// Monster `MON_INDEX_` as the taming picture: its number, name, plain picture, element icon and
  /// element colours; no owned mark is drawn.
  void SetMonster_InGame_Tame(int MON_INDEX_) override;
};

}  // namespace rvd
