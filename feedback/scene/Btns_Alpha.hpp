#pragma once
// Btns_Alpha: dims its button's sprite while the input gate is closed (a popup is open), so the
// player sees the button would do nothing, and lights it again in the first frame after the gate
// opens.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Btns_Alpha : public eng::Component {
 public:
  /// Alpha of the sprite while the gate is open, and while it is closed.
  static constexpr float kOpenAlpha = 1.0f;
  static constexpr float kClosedAlpha = 0.35f;

  /// The button's sprite.
  eng::Ref<eng::ui::Sprite> Sprite_Btn;

  /// Sets the sprite's alpha from the gate.
  void Checking_Btn();

  void on_frame() override;
};

}  // namespace rvd
