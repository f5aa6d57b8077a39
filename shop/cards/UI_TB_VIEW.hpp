#pragma once
// UI_TB_VIEW: the secret-book draw panel: the draw level with its experience bar, the six books the
// level can give with their chances, and the material that pays the draws. It draws itself when it
// first starts, each time it is shown and after each secret-book draw.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_TB_VIEW : public eng::Component {
 public:
  /// Books offered, one row per offset 1 to 6 above the level.
  static constexpr int kRows = 6;
  /// The material that pays secret-book draws.
  static constexpr int kDrawMaterial = 148;

  eng::Ref<eng::ui::Label> Label_Now_Have_m148;
  eng::Ref<eng::ui::Label> Label_Draw_Lv;
  eng::Ref<eng::ui::Label> Label_Draw_Exp;
  eng::Ref<eng::ui::ProgressBar> Bar_Exp;
  std::array<eng::Ref<eng::ui::Sprite>, kRows> Sprite_Bg_Items;
  std::array<eng::Ref<eng::ui::Sprite>, kRows> Sprite_Round_Items;
  std::array<eng::Ref<eng::ui::Sprite>, kRows> Sprite_Icon_Items;
  std::array<eng::Ref<eng::ui::Label>, kRows> Label_No_Items;
  std::array<eng::Ref<eng::ui::Label>, kRows> Label_Persent_Items;
  bool StartBool = false;

  void SetUI();

  void on_start() override;
  void on_enabled() override;
};

}  // namespace rvd
