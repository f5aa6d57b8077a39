#pragma once
// The shared drawing of the numbers made of digit sprites: a row of sprite renderers, units first,
// and the ten digit sprites. A template with fewer places or fewer digit sprites than a number asks
// for draws only what it has.
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/view/SpriteRenderer.hpp"

namespace rvd::digits {

/// The digit places of a number, units first.
using Places = std::vector<eng::Ref<eng::SpriteRenderer>>;
/// The ten digit sprites: entry d shows the digit d.
using Sprites = std::vector<eng::SpriteRef>;

/// Characters of the decimal text of `n` (a number of 0 or more).
int decimal_length(int n);
/// Decimal digit `k` of `n` (a number of 0 or more), units at 0.
int digit_at(int n, int k);
/// Hides every place.
void hide_all(const Places& places);
/// Shows place `k`.
void show_place(const Places& places, int k);
/// Gives place `k` the sprite of `digit`.
void set_digit(const Places& places, const Sprites& sprites, int k, int digit);

}  // namespace rvd::digits
