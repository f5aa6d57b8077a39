/*
 * Moves the object towards a target looked up by name at start. A flag, set at start or by a
 * matching trigger contact, gates the movement done in each frame.
 */
#include "feedback/timed/mag.hpp"

#include <algorithm>

#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Contact.hpp"

namespace rvd {

namespace {
constexpr const char* kTargetName = "PlayerPos";
constexpr const char* kPullTag = "Mag";
}  // namespace

void mag::on_start() {
  playerob = eng::find_by_name(kTargetName);
  if (!playerob) eng::log().error("mag on '" + object().name() + "': no object named \"PlayerPos\"");
  magnet = EVERY_MAG;
}

void mag::on_frame() {
  if (!magnet || !playerob) return;
  pos = playerob->transform().position();
  // With timer 0.25 a distance of 8 becomes 6, then 4.5. Values above 1 land on the target in one
  // frame, and negative ones give 0.
  const float f = timer > 0.0f ? std::min(timer, 1.0f) : 0.0f;
  const eng::Vec3 here = transform().position();
  transform().set_position(here + (pos - here) * f);
}

void mag::on_trigger_enter(const eng::Contact& c) {
  // Only the volume world pulls; a flat collider tagged "Mag" never meets this one anyway.
  if (c.other_collider && c.other_collider->dim == eng::Dim::Volume && c.other_tag() == kPullTag) magnet = true;
}

}  // namespace rvd
