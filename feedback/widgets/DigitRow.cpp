/*
 * Splits a number into decimal digits and applies them to a row of sprite renderers. Places
 * outside the row and empty handles are skipped, so callers need not check the row's size.
 */
#include "feedback/widgets/DigitRow.hpp"

#include <string>

namespace rvd::digits {

int decimal_length(int n) { return static_cast<int>(std::to_string(n).size()); }

// Drops k digits, then takes the last: 507 with k = 1 becomes 50 and gives 0. Past the top digit
// the result is 0.
int digit_at(int n, int k) {
  for (int i = 0; i < k; ++i) n /= 10;
  return n % 10;
}

void hide_all(const Places& places) {
  for (const auto& r : places)
    if (r) r->set_enabled(false);
}

void show_place(const Places& places, int k) {
  if (k < 0 || k >= static_cast<int>(places.size())) return;
  if (eng::SpriteRenderer* r = places[static_cast<std::size_t>(k)].get()) r->set_enabled(true);
}

void set_digit(const Places& places, const Sprites& sprites, int k, int digit) {
  if (k < 0 || k >= static_cast<int>(places.size()) || digit < 0 || digit >= static_cast<int>(sprites.size()))
    return;
  if (eng::SpriteRenderer* r = places[static_cast<std::size_t>(k)].get())
    r->sprite = sprites[static_cast<std::size_t>(digit)];
}

}  // namespace rvd::digits
