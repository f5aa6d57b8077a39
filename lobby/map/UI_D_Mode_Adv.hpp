#pragma once
// UI_D_Mode_Adv: the panel of the adventurer trial (mode 9), whose stages are the adventurer
// grades: it shows the grade's picture and number in the grade's colour, and the enemy trainer with
// the egg of its element. No sweep; the long paging step is always 5.
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/map/DungeonPanel.hpp"

namespace rvd {

class UI_D_Mode_Adv : public DungeonPanel {
 public:
  static constexpr int kTrialMode = 9;
  static constexpr int kLongStep = 5;

  UI_D_Mode_Adv() { MODE = kTrialMode; }

  eng::Ref<eng::ui::Sprite> Sprite_Egg;
  eng::Ref<eng::ui::Label> Label_No;
  /// Scene data the panel never changes.
  eng::Obj UI_MODE_8_ITEM_VIEW;
  eng::Obj UI_MODE_8_ARROW_ITEM;

  void SetUI_Eqs() override;

 protected:
  int long_step() const override { return kLongStep; }
  void draw_names() override;

 private:
  int Enemy_Trainer = 1;
  int Enemy_Elemental = 1;
};

}  // namespace rvd
