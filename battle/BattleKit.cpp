/*
 * Moves, pushes and stops battle objects and picks the one visible figure of a set. Homing reads a
 * transform's position, blends it toward the target and writes it back, so the position itself is
 * its only state. The figure switch hides the whole set before it shows one.
 */
#include "battle/BattleKit.hpp"

#include <string>
#include <utility>

#include "engine/core/Component.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/physics/Body2D.hpp"

namespace rvd::battle_kit {

eng::Vec3 lerp(eng::Vec3 from, eng::Vec3 to, float t) { return from + (to - from) * t; }

void home_step(eng::Transform& t, eng::Vec3 target) {
  // With x 0 and a target at 8, three calls give 2, 3.5 and 4.625: the gap shrinks by a quarter
  // each time.
  t.set_position(lerp(t.position(), target, kHomingShare));
}

void push_own_way(const eng::Transform& t, eng::Body2D* body, float right, float up) {
  if (!body) return;
  const eng::Vec3 r = t.right() * right;
  const eng::Vec3 u = t.up() * up;
  body->add_force({r.x, r.y}, eng::ForceMode::Continuous);
  body->add_force({u.x, u.y}, eng::ForceMode::Continuous);
}

void make_kinematic(eng::Body2D* body) {
  if (body) body->type = eng::BodyType::Kinematic;
}

bool show_only(const std::vector<eng::Obj>& figures, int index, const eng::Component& owner,
               std::string_view what) {
  for (const eng::Obj& figure : figures)
    if (figure) figure->set_active(false);
  // The sign test comes before the cast, because -1 would become a huge size_t. An empty entry
  // counts as not listed.
  const bool listed = index >= 0 && static_cast<std::size_t>(index) < figures.size() &&
                      figures[static_cast<std::size_t>(index)];
  if (!listed) {
    eng::log().error(owner.type_name() + " on '" + owner.object().name() + "': no " + std::string(what) +
                     " " + std::to_string(index));
    return false;
  }
  figures[static_cast<std::size_t>(index)]->set_active(true);
  return true;
}

}  // namespace rvd::battle_kit
