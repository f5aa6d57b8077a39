#pragma once
// Btn_Trainer_Skill: one trainer-skill row of the hero screen. It shows the skill's name, effect and
// cooldown at its level, its prices in material 147 and the level that unlocks it, and offers, by
// the skill's state, the locked marker (below the unlock level), the buy button (not owned), or the
// upgrade button (the maximum look at the highest level) with the equip button or the equipped
// marker. Buy and upgrade are bright while the material is held; all three go through the wallet.
// The row draws itself when first shown and at every later showing.
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/ClipPlayer.hpp"

namespace rvd {

class Btn_Trainer_Skill : public eng::Component {
 public:
  /// Alpha of the buy and upgrade buttons while the material is short.
  static constexpr float kShortAlpha = 0.4f;
  /// The material skills are paid in.
  static constexpr int kSkillMaterial = 147;

  /// The trainer skill of the row, 1 to 9.
  int Numb = 0;
  /// Show the level as "Lv." instead of "+".
  bool Bool_Lv = false;
  /// The icon's animation, played and flashed after a purchase or an upgrade.
  eng::Ref<eng::ClipPlayer> Ani_Icon;
  /// "s_" and the skill.
  eng::Ref<eng::ui::Sprite> Sprite_Skill;
  eng::Ref<eng::ui::Label> Label_Lv;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Infor;
  eng::Ref<eng::ui::Label> Label_coldtime;
  /// The prices, with thousands separators; "Lv." and the unlock level.
  eng::Ref<eng::ui::Label> Label_Upgrade_Price;
  eng::Ref<eng::ui::Label> Label_Buy_Price;
  eng::Ref<eng::ui::Label> Label_Unlock_Lv;
  /// The upgrade and buy buttons' bodies, dimmed while the material is short.
  eng::Ref<eng::ui::Sprite> Sprite_Upgrade;
  eng::Ref<eng::ui::Sprite> Sprite_Buy;
  eng::Obj Btn_Upgrade;
  eng::Obj Btn_Max;
  eng::Obj Btn_Buy;
  eng::Obj Btn_Locked;
  eng::Obj Btn_Equip;
  eng::Obj Btn_Equiped;

  /// Redraws the row from the record and the wallet.
  void SetUI();
  /// Lights the buy and upgrade buttons while their prices are held.
  void CheckBtn();
  /// Through the wallet, when the last redraw found the price held; then a redraw.
  void toupgrade_skill();
  void tobuy_skill();
  /// Takes the skill into battle; then a redraw.
  void toequip_skill();

  /// The prices at the last redraw.
  int upgrade_price() const { return Need_Upgrade_Price; }
  int buy_price() const { return Need_Buy_Price; }

  void on_start() override;
  void on_enabled() override;

 private:
  int This_Lv = 0;
  bool Bool_Have = false;
  int Max_Lv = 10;
  int Unlock_Lv = 0;
  int Trainer_Lv = 0;
  int Skill_Index = 1;
  int Equiped_index = 0;
  float Skill_Value = 0;
  float Skill_Coldtime = 1;
  double Now_Have = 0;
  int Need_Upgrade_Price = 0;
  int Need_Buy_Price = 0;
  bool Bool_Can_Upgrade = false;
  bool Bool_Can_Buy = false;
  std::array<std::string, 3> GetData_String;
  bool StartBool = false;
};

}  // namespace rvd
