#pragma once
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

/// The hero's level-up popup: the old and the new level, the material gift of the new level once
/// the shop is open, and the refill notice once potions are. Modal: it closes the input gate while
/// it is open. Its close (button or back key) opens the tutorial of the new level.
class UI_LV_Up : public eng::Component {
 public:
  eng::Ref<eng::ui::Label> Label_Lv_Now;
  eng::Ref<eng::ui::Label> Label_Lv_Next;
  /// The gift panel; shown from the shop button's level on.
  eng::Obj OB_GETITEM;
  /// The gift's two frame sprites and glow, in the gift's rarity colour.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Frame_GetItem;
  eng::Ref<eng::ui::Sprite> Sprite_Frame_GetItem_Glow;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_GetItem;
  eng::Ref<eng::ui::Label> Label_GetItem;
  /// The refill notice; shown from the potion level on.
  eng::Obj OB_POTION_FULL;

  /// Receives the old level `n` and draws the popup for the step to n + 1.
  void GetNum_(int n);
  /// Closes: click sound, input gate open, the new level's tutorial, the popup removed.
  void DesThis();

  /// Closes the input gate.
  void on_created() override;
  /// The back key closes the popup.
  void on_frame() override;
  const eng::MessageMap* message_map() const override;

 private:
  void draw();

  int Numb_now = 0;
  int Numb_next = 0;
  int gift_material_ = 0;
  int gift_count_ = 0;
  int gift_rare_ = 1;
};

}  // namespace rvd
