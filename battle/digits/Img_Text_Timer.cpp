/*
 * Shows the units and tens of a count-down as sprites, with a warning tint near the end and an
 * animation at each call.
 */
#include "battle/digits/Img_Text_Timer.hpp"

#include <algorithm>

#include "feedback/widgets/DigitRow.hpp"

namespace rvd {

namespace {
constexpr int kUnits = 0;
constexpr int kTens = 1;
}  // namespace

void Img_Text_Timer::SetTextData(int GetNumber) {
  const int n = std::max(GetNumber, 0);
  // Bounded by the row's size, so 120 on a row of two shows two places.
  const int shown = std::min(digits::decimal_length(n), static_cast<int>(NumberRender.size()));
  digits::hide_all(NumberRender);
  for (int k = 0; k < shown; ++k) digits::show_place(NumberRender, k);
  digits::set_digit(NumberRender, Sprite, kUnits, digits::digit_at(n, kUnits));
  digits::set_digit(NumberRender, Sprite, kTens, digits::digit_at(n, kTens));
  if (n <= kRedFrom && !NumberRender.empty())
    if (eng::SpriteRenderer* units = NumberRender[kUnits].get()) units->color = kRed;
  if (eng::ClipPlayer* ani = AniThis.get()) ani->play();
}

}  // namespace rvd
