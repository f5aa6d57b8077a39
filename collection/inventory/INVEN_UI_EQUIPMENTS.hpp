#pragma once
// INVEN_UI_EQUIPMENTS: the inventory panel of a plain equipment kind (1 the weapon, 3 to 12 the
// armour and jewellery, 14 the magic book, 16 the honor; one panel per kind, its kind set by the
// scene). It shows the selected item of its kind in detail (or the empty view when none is
// selected), lists the kind in a grid, and lets the player equip, unequip, upgrade with spare
// copies, break spare copies into material, and lock an item against breaking. The weapon's value
// is the trainer's final attack with it, in blue brackets.
//
// A break yields, by the kind's material base b and the rarity r, one of material b + r for r = 1
// to 4, 5 of b + 4 for r = 5, 10 of b + 4 for r = 6, and 1 of material 31 for any other rarity; it
// spends spare copies only (the owned flag, the plus and the equipped state stay). The lock hides
// only the break controls. Upgrades and breaks count the copies the record holds when they run, so
// copies spent on other screens since the last redraw are never spent twice.
#include <array>
#include <cstddef>

#include "collection/inventory/ItemDetailPanel.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class INVEN_UI_EQUIPMENTS : public ItemDetailPanel {
 public:
  /// Item kinds (EquipmentType) 0..19.
  static constexpr std::size_t kKinds = 20;
  /// The panel of each plain kind, set when the panel is created; empty for the other kinds.
  static std::array<eng::Ref<INVEN_UI_EQUIPMENTS>, kKinds> instances;
  /// The panel of kind `kind`; nullptr for a kind without one.
  static INVEN_UI_EQUIPMENTS* instance_of(int kind);
  /// Whether `kind` is one of the plain equipment kinds.
  static bool plain_kind(int kind);

  /// Alpha of the break buttons while there is no spare copy.
  static constexpr float kNoSpareBreakAlpha = 0.4f;

  /// The detail view, and the view shown while nothing is selected; every control sits inside the
  /// detail view.
  eng::Obj OB_ACTIVE;
  eng::Obj OB_DEACTIVE;
  /// The default stat's name.
  eng::Ref<eng::ui::Label> Label_Eq_Data_Name;
  /// The lock and unlock buttons.
  eng::Obj BTN_TOLOCK;
  eng::Obj BTN_TOUNLOCK;
  /// The break controls.
  eng::Obj BTN_BREAK;
  /// The break-one and break-all buttons, dimmed while there is no spare copy.
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Break;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Break_All;
  /// The item's icon and the icon of the material a break yields.
  eng::Ref<eng::ui::Sprite> Sprite_break_Icon_eq;
  eng::Ref<eng::ui::Sprite> Sprite_break_Icon_mat;

  /// Redraws the detail view and the grid.
  void SetUI_This() override;

  /// Gated: equips the shown item (the kind's equipped one is replaced), or unequips the kind.
  void toequip_eq();
  void tounequip_eq();
  /// Gated: plus + 1 for the price in spare copies, when held.
  void toupgrade_eq();
  /// Gated: breaks one spare copy, or all of them, into material, when there is one.
  void tobreak_eq();
  void tobreak_eq_all();
  /// Gated: locks or unlocks the shown item.
  void tolock_eq();
  void tounlock_eq();

 protected:
  void on_created() override;
  /// What a panel draws after the buttons of a shown item, before the view buttons; nothing here.
  virtual void draw_sections() {}

 private:
  /// Breaks `copies` spare copies (at least 1, at most those held).
  void break_copies(int copies);
  /// The equip or unequip: the kind's slot takes `index`, then the save, redraw, showcase, sound
  /// clip `clip` and the effect.
  void set_equipped(int index, int clip, bool equip);
  /// The lock flag set or cleared.
  void set_locked(bool locked);
  /// The default stat's labels; the weapon's value is the trainer's final attack.
  void draw_default_stat();
  void draw_break_and_lock();

  bool eq_locked = false;
};

}  // namespace rvd
