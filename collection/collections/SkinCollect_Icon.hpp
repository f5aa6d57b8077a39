#pragma once
// SkinCollect_Icon: one skin cell of a skin-collection row: the skin's icon (a black silhouette
// while it is missing), its frames in the skin's star colour and its number.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class SkinCollect_Icon : public eng::Component {
 public:
  /// The first frame of a missing skin.
  static constexpr float kMissingFrameAlpha = 0.5f;

  int skin_num = 0;    ///< the skin shown
  int Grade_This = 0;  ///< its rarity
  eng::Obj Ob_Active;  ///< the cell's visible part
  eng::Ref<eng::ui::Sprite> Sprite_Icon;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Flame;
  eng::Ref<eng::ui::Label> Label_No;

  /// Draws skin `numb` as owned.
  void SETUI_HAVE(int numb);
  /// Draws skin `numb` as missing.
  void SETUI_NOTHAVE(int numb);
  /// Hides the cell (a slot without a skin).
  void DeActive_This();

 private:
  void draw(int numb, bool owned);
};

}  // namespace rvd
