#pragma once
// Btn_Dg_1: the older stage button of the adventure: the stage number twice, the cleared, enter
// and locked looks, and two images dimmed while the mode has no ticket left (the record's older
// ticket count). It starts no run itself: as a message button it passes its stage number on.
#include <string>
#include <vector>

#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "feedback/buttons/MessageButton.hpp"

namespace rvd {

class Btn_Dg_1 : public MessageButton {
 public:
  int stage = 0;
  eng::Obj BTN_CLEARED;
  eng::Obj BTN_LOCKED;
  eng::Obj BTN_ENTER;
  eng::Ref<eng::ui::TouchArea> Collider_EnterBtn;
  /// Entries 0 and 1 show the stage number.
  std::vector<eng::Ref<eng::ui::Label>> Label_Stage;
  /// Kept hidden.
  eng::Ref<eng::ui::Label> Label_Lv;
  /// Entries 0 and 1 dim while the mode has no ticket.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_On;

  /// Redraws whenever the button is shown.
  void on_enabled() override;
  void SetUI();
  void SetUI_CheckBtn();

 protected:
  /// The button's mode: 1 here, 2 for its dungeon twin.
  virtual int mode() const { return 1; }
  eng::MsgArg value() const override { return stage; }

 private:
  std::string stage_string;
};

}  // namespace rvd
