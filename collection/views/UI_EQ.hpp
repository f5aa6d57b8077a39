#pragma once
// UI_EQ: the generic item cell: an item's icon, frames in its colour, its number and its count, with
// a soul overlay for soul pieces. A widget the scene leaves unset is skipped.
#include <array>

#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/hub/ItemCell.hpp"

namespace rvd {

class UI_EQ : public ItemCell {
 public:
  /// "no." + index; optional.
  eng::Ref<eng::ui::Label> Label_no;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Eq;
  /// The soul frame over the icon of soul pieces; optional.
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Eq_Soul;
  /// The two frame sprites, in the item's colour.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Round_Color;
  eng::Ref<eng::ui::Label> Label_Numb;

  /// Icon, frames and number of the item; the count with thousands separators when above 0; no
  /// number for a currency (kind 98); the soul frame only for soul pieces (kind 97).
  void Set_Eq(int eq_type_, int eq_index_, int eq_numb) override;

  /// The rarity of the item last drawn.
  int rarity() const { return Eq_Rare; }

 private:
  int Eq_Rare = 1;
};

}  // namespace rvd
