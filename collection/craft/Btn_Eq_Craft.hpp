#pragma once
// Btn_Eq_Craft: one equipment craft row (an item kind and rarity): the two materials and the gold it
// asks with what the player holds, the rarity it makes, and its ×1 and ×11 buttons, dimmed while
// the wallet cannot pay (dimming never blocks: the manager checks again). It redraws whenever it is
// shown; the lobby's panel switch after a craft is what refreshes it.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Btn_Eq_Craft : public eng::Component {
 public:
  int EQ_TYPE = 1;
  int Craft_Rare = 1;
  eng::Ref<eng::ui::Sprite> Sprite_Icon;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Need_Mat;
  eng::Ref<eng::ui::Label> Label_Craft_Price;
  std::array<eng::Ref<eng::ui::Label>, 2> Label_Craft_Need_Mat;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Craft;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Craft_11x;
  eng::Ref<eng::ui::Label> Label_Rare_Next_Item;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Color_Next_Item;

  void on_enabled() override;
  void on_start() override;

  void SetUI();
  void CheckBtn();
  /// The row's buttons: its kind and rarity to the manager.
  void tocraft_eq();
  void tocraft_eq_11x();

 private:
  bool StartBool = false;
  double Value_Need_Gold = 0;
  double Value_Now_Gold = 0;
  std::array<int, 2> Need_Mat_Index{};
  std::array<int, 2> Value_Need{};
  std::array<int, 2> Value_Now{};
};

}  // namespace rvd
