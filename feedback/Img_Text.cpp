#include "feedback/Img_Text.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/SceneObject.hpp"

namespace rvd {

namespace {

/// Places the number's digits fill: the plain form shows up to six, the thousands form drops three.
constexpr int kPlaces = 6;
constexpr int kThousandsFrom = 7;  ///< digit count from which the K form is used
constexpr int kNinesFrom = 10;     ///< digit count from which six nines are shown
constexpr int kDroppedInK = 3;
constexpr int kNine = 9;
constexpr std::array<int, kPlaces + kDroppedInK> kPow10{1,      10,      100,      1000,     10000,
                                                        100000, 1000000, 10000000, 100000000};

int decimal_length(int v) { return static_cast<int>(std::to_string(v).size()); }

}  // namespace

void Img_Text::show_place(int k) {
  if (k >= static_cast<int>(NumberRender.size())) return;
  if (eng::SpriteRenderer* r = NumberRender[static_cast<std::size_t>(k)].get()) r->set_enabled(true);
}

void Img_Text::set_digit(int k, int digit) {
  if (k >= static_cast<int>(NumberRender.size()) || digit >= static_cast<int>(Sprite.size())) return;
  if (eng::SpriteRenderer* r = NumberRender[static_cast<std::size_t>(k)].get())
    r->sprite = Sprite[static_cast<std::size_t>(digit)];
}

void Img_Text::SetTextData(int GetNumber) {
  // There is no minus sprite: a negative amount would index a digit below 0.
  const int n = std::max(GetNumber, 0);
  const int length = decimal_length(n);
  for (const auto& r : NumberRender)
    if (r) r->set_enabled(false);

  if (length < kThousandsFrom) {
    for (int k = 0; k < length; ++k) show_place(k);
    for (int k = 0; k < kPlaces; ++k) set_digit(k, n / kPow10[static_cast<std::size_t>(k)] % 10);
    return;
  }
  if (length < kNinesFrom) {
    for (int k = 0; k < length - kDroppedInK; ++k) show_place(k);
    for (int k = 0; k < kPlaces; ++k)
      set_digit(k, n / kPow10[static_cast<std::size_t>(k + kDroppedInK)] % 10);
    if (OB_K) OB_K->set_active(true);
    if (OB_K_Deactive) OB_K_Deactive->set_active(false);
    return;
  }
  for (int k = 0; k < static_cast<int>(NumberRender.size()); ++k) show_place(k);
  for (int k = 0; k < kPlaces; ++k) set_digit(k, kNine);
}

}  // namespace rvd
