/*
 * Settles speed and clip name, then starts the clip on the object's own clip player or logs which
 * of the two is lacking.
 */
#include "feedback/timed/ClipMove.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/view/ClipPlayer.hpp"

namespace rvd {

void ClipMove::StarAnimation() {
  if (Animation_Speed == 0.0f) Animation_Speed = 1.0f;
  // Copied before the check, so animation_name() returns the requested name even when nothing
  // plays.
  Animation_Name = Animation_Move;
  eng::ClipPlayer* player = object().find<eng::ClipPlayer>();
  if (Animation_Name.empty() || !player) {
    eng::log().error(type_name() + " on '" + object().name() +
                     "': " + (player ? "no clip is set" : "the object has no clip player"));
    return;
  }
  player->set_speed(Animation_Name, Animation_Speed);
  player->play(Animation_Name);
}

}  // namespace rvd
