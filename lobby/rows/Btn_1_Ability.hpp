#pragma once
// Btn_1_Ability: one ability-upgrade row of the hero screen. It shows the ability's name and
// description, its level, its value now and at the next level, and the price of that level in the
// currency (or material) the ability's row names; at the highest level the row shows its maximum
// look instead of the upgrade button. The button is bright while the wallet holds the price and
// buys the level through the wallet. The row draws itself when first shown and at every later
// showing.
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/ClipPlayer.hpp"

namespace rvd {

class Btn_1_Ability : public eng::Component {
 public:
  /// Alpha of the upgrade button while the price is not held.
  static constexpr float kShortAlpha = 0.4f;

  /// The ability the row upgrades.
  int Numb = 0;
  /// Show the level as "Lv." instead of "+".
  bool Bool_Lv = false;
  /// The icon's animation, played and flashed after an upgrade.
  eng::Ref<eng::ClipPlayer> Ani_Icon;
  eng::Ref<eng::ui::Label> Label_Lv;
  /// Value now " -> " value next (green), or the value alone, green, at the highest level.
  eng::Ref<eng::ui::Label> Label_Value;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Infor;
  /// The price, with thousands separators.
  eng::Ref<eng::ui::Label> Label_UpgradePrice;
  /// The upgrade button's body, dimmed while the price is not held.
  eng::Ref<eng::ui::Sprite> Sprite_Upgrade;
  /// The material paid, for rows paid in a material; optional.
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Upgrade_Material;
  /// The upgrade button, and the look at the highest level.
  eng::Obj Btn_Upgrade;
  eng::Obj Btn_Max;

  /// Redraws the row from the record and the wallet.
  void SetUI();
  /// Lights the upgrade button while the price is held.
  void CheckBtn();
  /// The upgrade, through the wallet, when the last redraw found the price held; then a redraw.
  void toupgrade_ability();
  /// The same, for the row's second button.
  void toupgrade_ability_bcoin();

  /// The price and the amount held at the last redraw.
  double price() const { return Value_Need; }
  double held() const { return Value_Now; }

  void on_start() override;
  void on_enabled() override;

 private:
  int This_Lv = 0;
  double Value_Need = 0;
  double Value_Now = 0;
  int Need_Item_Type = 1;
  int Need_Etc_Index = 0;
  std::array<std::string, 4> GetData_String;
  std::string f_string;
  std::string b_string;
  float Now_Data = 0;
  float Next_Data = 0;
  bool Bool_Can_Upgrade = false;
  bool StartBool = false;
};

}  // namespace rvd
