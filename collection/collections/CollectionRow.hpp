#pragma once
// CollectionRow: what every row of the collection and proficiency panels shares. A row shows one
// entry (its number, name, bonus line, level and the buttons that enable or upgrade it) drawn from
// the save record and the tables; it draws itself each time it is shown, and again after every
// step through the controller, which does all checking and paying. A row keeps only what its last
// draw computed. Widgets the scene leaves unset are skipped.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class CollectionRow : public eng::Component {
 public:
  /// The highest level of an entry unless its row says otherwise.
  static constexpr int kMaxLevel = 10;

  bool FirstRun = false;  ///< set by the first draw
  int SP_INDEX = 0;       ///< the ability the bonus raises
  int SP_VALUE = 0;       ///< the base bonus
  int SP_VALUE_Plus = 0;  ///< the part of the bonus the levels add: SP_VALUE x level
  int Now_Lv = 0;
  int Max_Lv = kMaxLevel;
  /// The entry is enabled (the proficiency row: the item is owned).
  bool Bool_Active_Collection = false;

  eng::Ref<eng::ui::Sprite> Sprite_Top_Color;  ///< the header band
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_SP_INDEX_VALUE;  ///< the bonus line
  eng::Obj BTN_BUY;      ///< enables the entry
  eng::Obj BTN_UPGRADE;  ///< raises its level

  /// Redraws the row from the save record, the wallet and the tables; never writes them.
  virtual void SETUI() = 0;
  /// Plays effect `efnumb` of the lobby's frame-effect list seated under the row's frame(s).
  virtual void UIEF_ON(int efnumb) = 0;

  /// Draws the row each time it is shown.
  void on_enabled() override {
    FirstRun = true;
    SETUI();
  }
};

/// Copies frame effect `efnumb` of the lobby's effect player under `frame`, at its origin and scale
/// 1; nothing without an effect player, such an effect or a frame.
void play_frame_effect(int efnumb, const eng::Obj& frame);

}  // namespace rvd
