#pragma once
// Img_Text_Lv: a level number of digit sprites, over an enemy's HP bar and a monster shown in the
// lobby. Up to six digits it shows the number as it is; more read six nines. The row is shifted
// 0.075 to the left for each digit short of six, so a short level stays centred. A negative number,
// which no level is, shows 0.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "feedback/widgets/IText.hpp"

namespace rvd {

class Img_Text_Lv : public eng::Component, public IText {
 public:
  /// Digit places, units first; usually six.
  std::vector<eng::Ref<eng::SpriteRenderer>> NumberRender;
  /// The ten digit sprites: entry d shows the digit d.
  std::vector<eng::SpriteRef> Sprite;
  /// The object that holds the digit row; shifted by the number's length.
  eng::Obj Pos_Numb;

  /// Digits of the full row, and the shift of the row for each digit short of it.
  static constexpr int kPlaces = 6;
  static constexpr float kShiftPerDigit = 0.075f;

  void SetTextData(int GetNumber) override;

  /// Digits shown at the last call (at most six).
  int shown_length() const { return Numb_Length; }

 private:
  int Numb_Length = 0;
};

}  // namespace rvd
