/*
 * Draws a level as a row of digit sprites: it clamps the number, fills the places it needs and
 * shifts the row by the length shown.
 */
#include "battle/digits/Img_Text_Lv.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/DigitRow.hpp"

namespace rvd {

namespace {
constexpr int kNine = 9;
}  // namespace

void Img_Text_Lv::SetTextData(int GetNumber) {
  // There is no minus sprite: a negative number would index a digit below 0.
  const int n = std::max(GetNumber, 0);
  const int length = digits::decimal_length(n);
  // Places left over from a longer earlier number would otherwise stay visible.
  digits::hide_all(NumberRender);
  Numb_Length = length;
  if (length > kPlaces) {
    Numb_Length = kPlaces;
    // A row of six places turns 1234567 into 999999.
    for (int k = 0; k < static_cast<int>(NumberRender.size()); ++k) {
      digits::show_place(NumberRender, k);
      digits::set_digit(NumberRender, Sprite, k, kNine);
    }
  } else {
    for (int k = 0; k < length; ++k) {
      digits::show_place(NumberRender, k);
      digits::set_digit(NumberRender, Sprite, k, digits::digit_at(n, k));
    }
  }
  // Three digits give (3 - 6) * 0.075 = -0.225; six leave the row at 0.
  if (Pos_Numb)
    Pos_Numb->transform().set_local_position({static_cast<float>(Numb_Length - kPlaces) * kShiftPerDigit, 0, 0});
}

}  // namespace rvd
