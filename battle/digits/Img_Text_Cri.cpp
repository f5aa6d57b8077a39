#include "battle/digits/Img_Text_Cri.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/DigitRow.hpp"

namespace rvd {

void Img_Text_Cri::SetTextData(int GetNumber) {
  Img_Text::SetTextData(GetNumber);
  // Placed by the length of what is drawn: a negative number is drawn as 0.
  const int length = digits::decimal_length(std::max(GetNumber, 0));
  if (CRI_TEXT_POS)
    CRI_TEXT_POS->transform().set_local_position(
        {static_cast<float>(length - 1) * kLabelStepX + kLabelX, kLabelY, 0});
}

}  // namespace rvd
