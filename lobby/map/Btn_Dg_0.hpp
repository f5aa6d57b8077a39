#pragma once
// Btn_Dg_0: one stage button of a chapter page: the stage number, its stars (mode 1), the marker of
// the next stage to play and the lock of the stages beyond it. It starts a run of an open stage
// (togo_dungeon), and as a message button it can also pass its stage number on by name.
#include <string>
#include <vector>

#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/TouchArea.hpp"
#include "feedback/buttons/MessageButton.hpp"

namespace rvd {

class Btn_Dg_0 : public MessageButton {
 public:
  // ---- scene values -----------------------------------------------------------------------------
  /// The stage's mode; 1 the adventure.
  int Game_Mode = 1;
  int stage = 0;
  /// The lock cover of a stage not yet reachable.
  eng::Obj OB_LOCK;
  /// The star group, and the star objects 0 to 3 (s stars show entries 0 to s).
  eng::Obj OB_STARS;
  std::vector<eng::Obj> OB_STAR;
  /// The marker of the next stage to play.
  eng::Obj OB_NOW_ON;
  /// An arrow marker, always hidden.
  eng::Obj OB_ARROW;
  eng::Ref<eng::ui::TouchArea> Collider_EnterBtn;
  eng::Ref<eng::ui::Label> Label_Stage_Name;
  /// The stage's monster level; its object is kept hidden.
  eng::Ref<eng::ui::Label> Label_Lv;

  /// Redraws whenever the button is shown.
  void on_enabled() override;

  /// The full redraw: level, number, stars and the open, next or locked state.
  void SetUI();
  /// Sets the mode and stage, then redraws.
  void Change_Stage(int game_mode_, int stage_);
  void SetUI_Star();
  void SetUI_CheckBtn();
  /// Starts a run of the stage while it is open.
  void togo_dungeon();

  /// Whether the stage may be started, as last drawn.
  bool can_go() const { return Bool_Can_Go; }

 protected:
  eng::MsgArg value() const override { return stage; }

 private:
  std::string stage_string;
  int Level_Map = 0;
  int Max_Clear_Stage = 0;
  bool Bool_Can_Go = false;
};

}  // namespace rvd
