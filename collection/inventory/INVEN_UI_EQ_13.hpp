#pragma once
// INVEN_UI_EQ_13: the inventory panel of the charms (kind 13). Any number of charms can be worn at
// once: each carries its own equipped flag, and every owned charm can be worn. The panel shows the
// selected charm (or nothing while none is selected), its two stat lines with their elements and
// the owned count over the number of charms, lists the charms in the grid with its owned and all
// views, and equips or unequips the shown charm, or every charm at once. Charms are not upgraded,
// broken or locked here; each worn charm adds 1 to the team's power.
#include <string>
#include <vector>

#include "collection/inventory/InventoryPanel.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class INVEN_UI_EQ_13 : public InventoryPanel {
 public:
  /// The charm panel of the lobby; set when it is created.
  static eng::Ref<INVEN_UI_EQ_13> instance;

  INVEN_UI_EQ_13();

  /// A note for whoever sets the scene up; nothing reads it.
  std::string S_INFOR;
  /// The objects of the detail view, hidden together while no charm is selected.
  std::vector<eng::Obj> ALL_DEACTIVE;
  /// Name and rarity name in the rarity colour, the plus (empty at 0) and the spare copies (empty
  /// at 0).
  eng::Ref<eng::ui::Label> Label_selected_eq_Name;
  eng::Ref<eng::ui::Label> Label_selected_eq_Rare;
  eng::Ref<eng::ui::Label> Label_selected_eq_Plus;
  eng::Ref<eng::ui::Label> Label_selected_eq_Have;
  /// The icon (all charms of one rarity share it) and the two frame parts.
  eng::Ref<eng::ui::Sprite> Sprite_selected_eq_Icon;
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_selected_eq_frame;
  /// Stat line 1: its name (in the element's colour when the stat is an element's), its value and
  /// the element's icon.
  eng::Ref<eng::ui::Label> Label_selected_eq_SP1_NAME;
  eng::Ref<eng::ui::Label> Label_selected_eq_SP1;
  eng::Ref<eng::ui::Sprite> Sprite_Selected_sp1_ele;
  /// Stat line 2, the same way.
  eng::Ref<eng::ui::Label> Label_selected_eq_SP2_NAME;
  eng::Ref<eng::ui::Label> Label_selected_eq_SP2;
  eng::Ref<eng::ui::Sprite> Sprite_Selected_sp2_ele;
  /// Owned charms " / " the number of charms.
  eng::Ref<eng::ui::Label> Label_Now_On_Charm;
  /// The not-owned marker.
  eng::Obj OB_LOCKED;
  /// The shown charm's equip and unequip buttons.
  eng::Obj BTN_EQUIP;
  eng::Obj BTN_UNEQUIP;
  /// Set by the scene; the panel never shows or hides them.
  eng::Obj BTN_UPGRADE;
  eng::Obj BTN_MAXLV;

  /// Redraws the detail view, the count and the grid.
  void SetUI_This() override;
  /// Shows or hides the detail view; hiding also empties its labels and turns the icon off.
  void OB_ACTIVE(bool bool_active_);

  /// Gated: wears or takes off the shown charm.
  void toequip_eq();
  void tounequip_eq();
  /// Gated, while a charm is owned: wears every owned charm; takes off every charm.
  void toequip_eq_all();
  void tounequip_eq_all();

  /// The charm the last redraw showed (0: none).
  int shown_index() const { return Index_This; }

 protected:
  void on_created() override;

 private:
  /// Draws stat line `kind` / `value` on its three widgets.
  void draw_stat_line(int kind, int value, int element, const eng::Ref<eng::ui::Label>& name,
                      const eng::Ref<eng::ui::Label>& text, const eng::Ref<eng::ui::Sprite>& icon) const;
  /// The save, the redraw, the clip and the effect after an equip change; the charm dot is cleared
  /// last after wearing.
  void after_change(bool equip);

  int Index_This = 0;
  int name_ins_ = 1;
  int rare_ins_ = 1;
  int plus_ins_ = 0;
  int have_ins_ = 0;
  int default_sp1_index = 0;
  int default_sp1_value = 0;
  int default_sp2_index = 0;
  int default_sp2_value = 0;
  int sp1_ele = 0;
  int sp2_ele = 0;
  int MAX_INDEX = 300;
  int NOW_ON_HAVE = 0;
  bool Equiped_Charm = false;
};

}  // namespace rvd
