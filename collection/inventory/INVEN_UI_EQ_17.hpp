#pragma once
// INVEN_UI_EQ_17: the inventory panel of the sword souls (kind 17). Like charms, any number of
// souls can be worn, each by its own equipped flag. A soul not owned can be bought with the
// currency its table row names; the purchase makes it owned (no spare copy, not worn) and raises
// the kind's new-item dot, which wearing it does not clear. The slots stay where the scene placed
// them; the panel has no views. A soul priced in anything but gold, gems, rubies or boss coins is
// not sold, since the wallet would take nothing for it.
#include <string>
#include <vector>

#include "collection/inventory/InventoryPanel.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class INVEN_UI_EQ_17 : public InventoryPanel {
 public:
  /// The sword-soul panel of the lobby; set when it is created.
  static eng::Ref<INVEN_UI_EQ_17> instance;
  /// Alpha of the buy button's body while the price is not held.
  static constexpr float kShortBuyAlpha = 0.5f;

  INVEN_UI_EQ_17();

  /// A note for whoever sets the scene up; nothing reads it.
  std::string S_INFOR;
  /// Name and rarity name in the rarity colour; "+" and the plus (also "+0"; empty when not owned).
  eng::Ref<eng::ui::Label> Label_selected_3_helmet_Name;
  eng::Ref<eng::ui::Label> Label_selected_3_helmet_Rare;
  eng::Ref<eng::ui::Label> Label_selected_3_helmet_Plus;
  /// Icon, frame and background (these two in the rarity colour).
  eng::Ref<eng::ui::Sprite> Sprite_selected_3_helmet_Icon;
  eng::Ref<eng::ui::Sprite> Sprite_selected_3_helmet_frame;
  eng::Ref<eng::ui::Sprite> Sprite_selected_3_helmet_bg;
  /// The two stat lines: name and value.
  eng::Ref<eng::ui::Label> Label_selected_3_helmet_SP1_NAME;
  eng::Ref<eng::ui::Label> Label_selected_3_helmet_SP1;
  eng::Ref<eng::ui::Label> Label_selected_3_helmet_SP2_NAME;
  eng::Ref<eng::ui::Label> Label_selected_3_helmet_SP2;
  /// Equip button, equipped marker (which takes the soul off), not-owned marker, buy button.
  eng::Obj BTN_3_HELMET_EQUIP;
  eng::Obj BTN_3_HELMET_EQUIPED;
  eng::Obj BTN_3_HELMET_LOCKED;
  eng::Obj BTN_3_HELMET_BUY;
  /// Spare copies (empty at 0); "+" the damage bonus "%".
  eng::Ref<eng::ui::Label> Label_Have;
  eng::Ref<eng::ui::Label> Label_Damup;
  /// The price, the currency's icon and the buy button's body (dimmed while the price is not held).
  eng::Ref<eng::ui::Label> Label_Price_Buy;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Buy;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Buy;

  /// Redraws the detail view and the slots.
  void SetUI_This() override;
  /// Every slot from element 1 redraws itself; the slots keep their places.
  void SetUI_OnOff_Inven();

  /// Gated: wears or takes off the shown soul.
  void toequip_eq();
  void tounequip_eq();
  /// Gated: wears every owned soul; takes off every soul.
  void toequip_eq_all();
  void tounequip_eq_all();
  /// Gated: buys the shown soul when its price is held.
  void tobuy_eq();

  /// The soul the last redraw showed.
  int shown_index() const { return Index_This; }

 protected:
  void on_created() override;

 private:
  /// The save, the redraw, the clip and the effect after a change.
  void after_change(int clip, bool equip);

  int Index_This = 1;
  int buy_type_ = 0;
  int buy_price_ = 0;
};

}  // namespace rvd
