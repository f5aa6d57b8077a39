#pragma once
// BTN_SkinCollect: one row of the skin collection: a set of up to six trainer skins, complete (its
// bonus on) as soon as every skin in it is owned; nothing to pay or press. Spare copies play no
// part. It draws itself each time it is shown.
#include <array>

#include "collection/collections/SkinCollect_Icon.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class BTN_SkinCollect : public eng::Component {
 public:
  static constexpr int kSlots = 6;

  int SCL_Numb = 1;  ///< the entry shown
  bool FirstRun = false;
  std::array<eng::Ref<SkinCollect_Icon>, kSlots> Ob_Skin_Icon;
  std::array<int, kSlots> in_skin_index{};  ///< the set's skins, 0 an empty slot
  int MAX_SKIN_NEED = 0;  ///< skins in the set
  int NOW_SKIN_NEED = 0;  ///< owned skins among them
  int SP_INDEX = 0;
  int SP_VALUE = 0;
  eng::Ref<eng::ui::Sprite> Sprite_Top_Color;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_SP_INDEX_VALUE;

  /// Redraws the row from the owned skins.
  void SETUI();

  void on_enabled() override {
    FirstRun = true;
    SETUI();
  }
};

}  // namespace rvd
