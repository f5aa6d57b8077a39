#pragma once
// Btn_Frame_Mine: the mine row of the mine panel. The gathered gold is rewritten every frame; the
// start, waiting and collect looks change only on a redraw (an activation, a start or a collection).
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class Btn_Frame_Mine : public eng::Component {
 public:
  bool StartBool = false;
  eng::Obj OB_START;       ///< the start button
  eng::Obj OB_WAIT;        ///< the waiting look
  eng::Obj OB_GET;         ///< the collect buttons, plain and video
  eng::Obj OB_WORKING_ON;  ///< the working sign
  int Now_Get_Gold = 0;
  int Max_Get_Gold = 0;
  eng::Ref<eng::ui::Label> Label_Max_Gold;
  eng::Ref<eng::ui::Label> Label_GetGold;
  eng::Ref<eng::ui::Label> Label_GetGold_in_btn;

  /// The full redraw: gold, cap and which look shows.
  void SetUI();
  /// The gathered gold into both gold labels.
  void Update_Gold_Check();
  /// The waiting look: start and collect buttons hidden.
  void SETUI_LOCK();

  void on_enabled() override;
  void on_frame() override;
};

}  // namespace rvd
