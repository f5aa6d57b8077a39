/*
 * Scales Speed by frame time, so the distance covered does not depend on the frame rate.
 */
#include "battle/trainer/skills/Trainer_Move.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace rvd {

void Trainer_Move::on_frame() {
  if (Move) transform().translate_local({Speed * eng::time().delta(), 0, 0});
}

}  // namespace rvd
