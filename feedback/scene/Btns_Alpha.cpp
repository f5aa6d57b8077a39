/*
 * Polls the input gate every frame and rewrites only the sprite's alpha, leaving its other colour
 * channels alone.
 */
#include "feedback/scene/Btns_Alpha.hpp"

#include "feedback/InputGate.hpp"

namespace rvd {

void Btns_Alpha::on_frame() { Checking_Btn(); }

void Btns_Alpha::Checking_Btn() {
  if (eng::ui::Sprite* s = Sprite_Btn.get()) s->color.a = input_gate_open() ? kOpenAlpha : kClosedAlpha;
}

}  // namespace rvd
