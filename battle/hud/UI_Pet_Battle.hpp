#pragma once
// UI_Pet_Battle: the pet's card of the battle HUD, on the middle row (its attack charge and ready
// mark) and on the bottom row (its experience and the pet's automatic toggle "Pet_Auto"). The
// controller fills the bars and the experience label; the card draws the pet and the toggle.
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_Pet_Battle : public eng::Component {
 public:
  /// Shown with a pet / without one.
  eng::Obj OB_ACTIVE;
  eng::Obj OB_DEACTIVE;
  /// The two rings, in the pet's rarity colour.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Round_Color;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Monster;
  /// The pet's experience (bar and the preview behind it) and its attack charge.
  eng::Ref<eng::ui::ProgressBar> Bar_Hp;
  eng::Ref<eng::ui::Sprite> Bar_Hp_Slow;
  eng::Ref<eng::ui::ProgressBar> Bar_Mp;
  /// The level label also shows the maximum level.
  bool Bool_With_MaxLv = false;
  eng::Ref<eng::ui::Label> Label_Lv;
  eng::Ref<eng::ui::Label> Label_Exp;
  /// Element icon ("ele_" + element).
  eng::Ref<eng::ui::Sprite> Sprite_Elemental;
  /// The attack's ready mark.
  eng::Obj OB_SKILL_IN;
  /// The automatic toggle's face and icon.
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Skill;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Skill;

  /// Fills the card with pet `index_` (0 or less: no pet).
  void Set_Start_Pet_Middle(int index_);
  /// Draws the toggle from "Pet_Auto": on only at exactly 1.
  void SetUI_AUTO_ONOFF();
  /// The toggle button: flips "Pet_Auto" through the battle manager, click sound.
  void toauto_skill();
  /// A pet card has no locks and no pop-ups.
  void SetUnlock() {}
  void ToPopup_Text(const std::string& /*string_data_*/) {}

  /// The pet shown (0 = none), its level and highest level.
  int pet() const { return Index_This; }
  int level() const { return Lv_Now; }
  int max_level() const { return Max_Lv; }

 private:
  int Rare_This = 1;
  int Index_This = 1;
  int Lv_Now = 0;
  int Max_Lv = 0;
  int ele_this = 0;
};

}  // namespace rvd
