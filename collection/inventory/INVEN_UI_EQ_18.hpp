#pragma once
// INVEN_UI_EQ_18: the inventory panel of the secret books (kind 18). Books form a chain: five spare
// copies of book n merge into a copy of book n + 1 (the first makes it owned, later ones are its
// spare copies). A book is levelled up for gold (1,500 x L^2 + 1,000 at level L) up to its rarity's
// cap (25, 35, 50, 65, 80, 100 for rarities 1 to 6, 50 for any other), a spare copy breaks into
// 2 x n of material 146, and one book is worn. Every owned book adds its attack, defence and health
// (growing with its level); the worn one also its damage percentage. The slots stay where the
// scene placed them. The last book is not merged, so no merge reaches past the books' arrays.
#include <string>

#include "collection/inventory/InventoryPanel.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class INVEN_UI_EQ_18 : public InventoryPanel {
 public:
  /// The secret-book panel of the lobby; set when it is created.
  static eng::Ref<INVEN_UI_EQ_18> instance;
  /// Alpha of a button's body while its action cannot be paid.
  static constexpr float kShortAlpha = 0.5f;

  INVEN_UI_EQ_18();

  /// A note for whoever sets the scene up; nothing reads it.
  std::string S_INFOR;
  /// Name (in its scene colour), rarity name in the rarity colour, "+" and the level.
  eng::Ref<eng::ui::Label> Label_selected_3_helmet_Name;
  eng::Ref<eng::ui::Label> Label_selected_3_helmet_Rare;
  eng::Ref<eng::ui::Label> Label_selected_3_helmet_Plus;
  /// Icon, frame and frame background (the two in the rarity colour).
  eng::Ref<eng::ui::Sprite> Sprite_selected_3_helmet_Icon;
  eng::Ref<eng::ui::Sprite> Sprite_selected_3_helmet_frame;
  eng::Ref<eng::ui::Sprite> Sprite_selected_3_helmet_frame_bg;
  /// Equip button, equipped marker, not-owned marker.
  eng::Obj BTN_EQUIP;
  eng::Obj BTN_EQUIPED;
  eng::Obj BTN_LOCKED;
  /// The merge, level-up and break controls.
  eng::Obj BTN_MERGE;
  eng::Obj BTN_UPGRADE;
  eng::Obj BTN_BREAK;
  /// Spare copies (empty at 0).
  eng::Ref<eng::ui::Label> Label_Have;
  /// The book's damage percentage, attack, defence and health (with its level's growth).
  eng::Ref<eng::ui::Label> Label_Damup;
  eng::Ref<eng::ui::Label> Label_ATK;
  eng::Ref<eng::ui::Label> Label_DEF;
  eng::Ref<eng::ui::Label> Label_HP;
  /// Gold for the next level; spare copies " / " copies per merge (green, or red while short).
  eng::Ref<eng::ui::Label> Label_Price_Upgrade;
  eng::Ref<eng::ui::Label> Label_Price_Merge;
  /// Icons of this book and of the book a merge makes.
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Merge_Now;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Merge_Next;
  /// The bodies of the level-up, merge and break buttons.
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Upgrade;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Merge;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Break;

  /// Redraws the detail view and the slots.
  void SetUI_This() override;
  /// Every slot from element 1 redraws itself; the slots keep their places.
  void SetUI_OnOff_Inven();

  /// Gated: wears the shown book (the one worn before is taken off).
  void toequip_eq();
  /// Gated: one level for its gold, when the wallet holds it.
  void toupgrade_eq();
  /// Gated: every five spare copies become one copy of the next book.
  void tomerge_eq();
  /// Gated: one spare copy breaks into material 146.
  void tobreak_eq();

  /// The book the last redraw showed.
  int shown_index() const { return Index_This; }

 protected:
  void on_created() override;

 private:
  int Index_This = 1;
};

}  // namespace rvd
