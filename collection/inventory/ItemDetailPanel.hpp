#pragma once
// ItemDetailPanel: the detail view that the equipment and skin panels share on top of the inventory
// pattern: the shown item's name and rarity in its colour, its icon (white when owned, grey when
// not) and frames, its spare copies and plus, its element, its default value, its equip effect and
// passive effect with their elements, the equip controls and the upgrade by spare copies. A redraw
// reads the item into the cache (read_item) and draws the shared parts; each panel draws its own
// default value and the rest of its controls.
//
// The plus cap is 5 x rarity + 5 for rarities 2 to 7 (15 .. 40) and 10 otherwise; an upgrade from
// plus p costs 2^p spare copies for p = 1 to 10 and 1 copy otherwise; it always succeeds. The
// upgrade control is hidden at the cap, so the handlers check only the copies.
#include <array>

#include "collection/inventory/InventoryPanel.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class ItemDetailPanel : public InventoryPanel {
 public:
  /// Alpha of the upgrade button's body while the spare copies are short of the price.
  static constexpr float kShortUpgradeAlpha = 0.3f;

  /// Name and rarity name, both in the rarity colour.
  eng::Ref<eng::ui::Label> Label_Eq_Name;
  eng::Ref<eng::ui::Label> Label_Eq_Rare;
  /// The item's icon.
  eng::Ref<eng::ui::Sprite> Sprite_Eq;
  /// The two frame parts, in the rarity colour.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Eq_Frame;
  /// The spare copies (empty at 0) and "+" with the plus (empty at 0).
  eng::Ref<eng::ui::Label> Label_Eq_Have;
  eng::Ref<eng::ui::Label> Label_Eq_Plus;
  eng::Ref<eng::ui::Sprite> Sprite_Eq_Elemental;
  /// The default value.
  eng::Ref<eng::ui::Label> Label_Eq_Data;
  /// The equip effect: its stat with the element's name, in the element's colour; its value.
  eng::Ref<eng::ui::Label> Label_Equip_Effect_Name;
  eng::Ref<eng::ui::Label> Label_Equip_Effect_Value;
  eng::Ref<eng::ui::Sprite> Sprite_Equip_Effect_Elemental;
  /// The passive effect, the same way, with its upgrade bonus.
  eng::Ref<eng::ui::Label> Label_Passive_Effect_Name;
  eng::Ref<eng::ui::Label> Label_Passive_Effect_Value;
  eng::Ref<eng::ui::Sprite> Sprite_Passive_Effect_Elemental;
  /// The equip button, the equipped marker and the not-owned marker.
  eng::Obj BTN_EQUIP;
  eng::Obj BTN_EQUIPED;
  eng::Obj BTN_LOCKED;
  /// The upgrade button and the marker shown at the plus cap.
  eng::Obj BTN_UPGRADE;
  eng::Obj BTN_UPGRADE_MAX;
  /// Spare copies " / " the price.
  eng::Ref<eng::ui::Label> Label_Price_Upgrade;
  /// The item's icon on the upgrade button, and the button's body, dimmed while copies are short.
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Upgrade;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Upgrade;

  /// The item the last redraw showed.
  int shown_index() const { return Index_This; }

 protected:
  /// Reads item `index` of the panel's kind into the cache.
  void read_item(int index);
  /// Name, rarity, plus and copies labels, the icons (the item's icon white or grey by ownership),
  /// the frames and the element icons.
  void draw_look();
  /// The equip effect and the passive effect with its bonus.
  void draw_effects();
  /// Owned: the equip button or the equipped marker (by `equipped`), and the upgrade controls;
  /// not owned: only the not-owned marker.
  void draw_equip_and_upgrade(bool equipped);
  /// The spare copies held now, read from the record: the copies other screens spend are not in
  /// the cache of the last redraw.
  int held_copies() const;
  /// The upgrade's change: the price in spare copies spent, plus + 1. False (nothing changed) while
  /// fewer than the price are held.
  bool spend_upgrade();

  int Index_This = 1;
  int name_ins_ = 1;
  int rare_ins_ = 1;
  int plus_ins_ = 0;
  int max_plus_ins_ = 10;
  int need_price_upgrade = 10;
  int have_ins_ = 0;
  int elemental_ins_ = 0;
  int eq_default_index = 0;
  int eq_default_value = 0;
  int eq_default_value_plus = 0;
  int eq_sp_index = 0;
  int eq_sp_value = 0;
  int eq_passive_index = 0;
  int eq_passive_value = 0;
  int eq_passive_value_plus = 0;
  /// The shown item is owned.
  bool owned_ = false;
};

}  // namespace rvd
