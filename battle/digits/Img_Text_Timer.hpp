#pragma once
// Img_Text_Timer: a two-digit count-down of digit sprites. It shows the units and the tens (no more
// digits are drawn, so 120 reads 20), turns the units red from 5 down, and plays its animation at
// every call. Nothing turns the red back: a timer that once showed 5 or less stays red. A negative
// number shows 0.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "feedback/widgets/IText.hpp"

namespace rvd {

class Img_Text_Timer : public eng::Component, public IText {
 public:
  /// Digit places, units first; two are drawn.
  std::vector<eng::Ref<eng::SpriteRenderer>> NumberRender;
  /// The ten digit sprites: entry d shows the digit d.
  std::vector<eng::SpriteRef> Sprite;
  /// Played at every call.
  eng::Ref<eng::ClipPlayer> AniThis;

  /// From this value down the units are drawn red.
  static constexpr int kRedFrom = 5;
  /// The tint of the units at the end of the count-down.
  static constexpr eng::Color kRed{1, 0, 0, 1};

  void SetTextData(int GetNumber) override;
};

}  // namespace rvd
