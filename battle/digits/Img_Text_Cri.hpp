#pragma once
// Img_Text_Cri: the damage number of a critical hit. It draws its digits as the plain floating
// number does (up to six as they are, seven to nine in thousands with the K mark, ten as six nines)
// and sets the critical label just left of them: 0.037 further left for every further digit.
#include "engine/core/Obj.hpp"
#include "feedback/widgets/Img_Text.hpp"

namespace rvd {

class Img_Text_Cri : public Img_Text {
 public:
  /// The critical label; placed by the number's length.
  eng::Obj CRI_TEXT_POS;

  /// Local x of the label for a number of one digit, and how much further left each digit sets it.
  static constexpr float kLabelX = 0.225f;
  static constexpr float kLabelStepX = -0.037f;
  /// Local y of the label.
  static constexpr float kLabelY = 0.108f;

  void SetTextData(int GetNumber) override;
};

}  // namespace rvd
