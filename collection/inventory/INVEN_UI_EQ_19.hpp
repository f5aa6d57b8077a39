#pragma once
// INVEN_UI_EQ_19: the inventory panel of the adventurer grades (kind 19). Clearing trial n unlocks
// grade n; the one grade worn gives its damage, health and potion percentages. Grades have no
// copies, levels or prices: the panel shows the grade, its name in its colour (the names repeat in
// cycles of eleven, marked in the second and third cycle) and its three bonuses, and wears or takes
// off the shown grade. The slots stay where the scene placed them.
#include <string>
#include <vector>

#include "collection/inventory/InventoryPanel.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class INVEN_UI_EQ_19 : public InventoryPanel {
 public:
  /// The adventurer panel of the lobby; set when it is created.
  static eng::Ref<INVEN_UI_EQ_19> instance;

  INVEN_UI_EQ_19();

  /// A note for whoever sets the scene up; nothing reads it.
  std::string S_INFOR;
  /// "(no." index ") " and the grade's name, in the grade's colour.
  eng::Ref<eng::ui::Label> Label_selected_eq_Name;
  /// The icon and the frames (in the grade's colour).
  eng::Ref<eng::ui::Sprite> Sprite_selected_eq_Icon;
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_selected_eq_frame;
  /// Equip button, equipped marker (which takes the grade off), locked marker.
  eng::Obj BTN_EQUIP;
  eng::Obj BTN_EQUIPED;
  eng::Obj BTN_LOCKED;
  /// The grade's damage, health and potion bonuses.
  eng::Ref<eng::ui::Label> Label_Damup;
  eng::Ref<eng::ui::Label> Label_Hpup;
  eng::Ref<eng::ui::Label> Label_Potionup;

  /// Redraws the detail view and the slots.
  void SetUI_This() override;
  /// Every slot from element 1 redraws itself; the slots keep their places.
  void SetUI_OnOff_Inven();

  /// Gated: wears the shown grade; wears none.
  void toequip_eq();
  void tounequip_eq();

  /// The grade the last redraw showed.
  int shown_index() const { return Index_This; }

 protected:
  void on_created() override;

 private:
  /// Now_Advanturer takes `grade`, then the save, the redraw, the clip and the effect.
  void wear(int grade, int clip, bool equip);

  int Index_This = 1;
  int damup = 0;
  int hpup = 0;
  int potionup = 0;
};

}  // namespace rvd
