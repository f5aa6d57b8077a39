#include "feedback/widgets/Img_Text.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/DigitRow.hpp"

namespace rvd {

namespace {

/// Places the number's digits fill: the plain form shows up to six, the thousands form drops three.
constexpr int kPlaces = 6;
constexpr int kThousandsFrom = 7;  ///< digit count from which the K form is used
constexpr int kNinesFrom = 10;     ///< digit count from which six nines are shown
constexpr int kDroppedInK = 3;
constexpr int kNine = 9;

}  // namespace

void Img_Text::SetTextData(int GetNumber) {
  // There is no minus sprite: a negative amount would index a digit below 0.
  const int n = std::max(GetNumber, 0);
  const int length = digits::decimal_length(n);
  digits::hide_all(NumberRender);

  if (length < kThousandsFrom) {
    for (int k = 0; k < length; ++k) digits::show_place(NumberRender, k);
    for (int k = 0; k < kPlaces; ++k) digits::set_digit(NumberRender, Sprite, k, digits::digit_at(n, k));
    return;
  }
  if (length < kNinesFrom) {
    for (int k = 0; k < length - kDroppedInK; ++k) digits::show_place(NumberRender, k);
    for (int k = 0; k < kPlaces; ++k)
      digits::set_digit(NumberRender, Sprite, k, digits::digit_at(n, k + kDroppedInK));
    if (OB_K) OB_K->set_active(true);
    if (OB_K_Deactive) OB_K_Deactive->set_active(false);
    return;
  }
  for (int k = 0; k < static_cast<int>(NumberRender.size()); ++k) digits::show_place(NumberRender, k);
  for (int k = 0; k < kPlaces; ++k) digits::set_digit(NumberRender, Sprite, k, kNine);
}

}  // namespace rvd
