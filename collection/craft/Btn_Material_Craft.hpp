#pragma once
// Btn_Material_Craft: one material craft row: the source material and gold it asks with what the
// player holds, the product with the amount held ("1(7)"), and its ×1 and ×11 buttons, dimmed as
// the equipment rows' are. It redraws whenever it is shown.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Btn_Material_Craft : public eng::Component {
 public:
  int Craft_Index = 1;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Color_Next;
  eng::Ref<eng::ui::Sprite> Sprite_Need_Mat;
  eng::Ref<eng::ui::Sprite> Sprite_End_Mat;
  eng::Ref<eng::ui::Label> Label_Craft_Price;
  eng::Ref<eng::ui::Label> Label_Craft_Need_Mat;
  eng::Ref<eng::ui::Label> Label_Craft_End_Mat;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Craft;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Craft_11x;

  void on_enabled() override;
  void on_start() override;

  void SetUI();
  void CheckBtn();
  void tocraft_material();
  void tocraft_material_11x();

 private:
  bool StartBool = false;
  int Value_Need = 0;
  int Value_Now = 0;
  int Value_End_Now = 0;
  double Value_Need_Gold = 0;
  double Value_Now_Gold = 0;
  int Need_Mat_Index = 0;
  int End_Mat_Index = 0;
};

}  // namespace rvd
