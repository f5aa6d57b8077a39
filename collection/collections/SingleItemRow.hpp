#pragma once
// SingleItemRow: the rows that show one item (a monster, a trainer skin or a weapon) with the
// count it asks for, a progress bar towards it, the upgrade material and its price. The effect of
// a step is seated under the first frame of the item.
#include <array>

#include "collection/collections/CollectionRow.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class SingleItemRow : public CollectionRow {
 public:
  eng::Ref<eng::ui::Sprite> Sprite_Mon;                      ///< the item's icon
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Mon_Frame;  ///< the icon's two frames
  eng::Ref<eng::ui::Label> Label_No;                         ///< "no." + the item
  eng::Ref<eng::ui::Label> Label_Lv;                         ///< "Lv." + the level
  eng::Ref<eng::ui::Label> Label_Kill_Numb;                  ///< held versus needed
  eng::Ref<eng::ui::Sprite> Sprite_Mat;                      ///< the upgrade material's icon
  eng::Ref<eng::ui::Label> Label_Price_Mat;                  ///< held material / its price
  eng::Ref<eng::ui::ProgressBar> BAR_MONCL;
  eng::Ref<eng::ui::Sprite> Sprite_Bar_Color;  ///< the bar's fill
  eng::Ref<eng::ui::Sprite> Sprite_btn_buy;    ///< the enable button's sprite (not on proficiency rows)
  eng::Ref<eng::ui::Sprite> Sprite_btn_upgrade;
  eng::Obj BTN_MAX;  ///< the marker shown at the highest level

  float bar_float = 0;  ///< the bar's value, 0.01 .. 1
  int Mon_Num = 0;      ///< the row record's base count (kills, spare copies, experience)
  int Mat_Index = 0;    ///< the upgrade material
  int Mat_Num = 0;      ///< its base count
  int Rare_CL = 0;
  int Elemental_CL = 0;
  int Now_Need_Upgrade_Mat = 0;  ///< material the next level costs
  double Now_Have_Mat = 0;       ///< material held

  void UIEF_ON(int efnumb) override;

 protected:
  /// What the rows of enabled entries counted in copies or kills draw the same way.
  struct Counted {
    int entry = 0;
    int item = 0;              ///< the monster or skin
    double held = 0;           ///< kills or spare copies held
    bool enabled = false;
    int level = 0;
    eng::Color frame;          ///< the frames' colour
    bool plain_price = false;  ///< the material price without thousands separators
  };
  /// Draws the row of a monster, hero or monster-soul entry; the caller has read the row record
  /// into Mon_Num, Mat_Index, Mat_Num, SP_INDEX and SP_VALUE and set the icon. Returns the count
  /// the next level asks for: Mon_Num x (level + 1).
  int draw_counted(const Counted& c);
  /// Sets the bar (held to 0.01 .. 1) and bar_float.
  void set_bar_value(float share);
};

}  // namespace rvd
