/*
 * Spawns effect copies and parents them to scene objects. The copying functions share one seating
 * step and return the copy's handle, which is empty when a required anchor is missing.
 */
#include "feedback/widgets/EffectCopy.hpp"

#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/ui/Events.hpp"
#include "engine/view/Camera.hpp"

namespace rvd {

void seat_under(const eng::Obj& copy, const eng::Obj& parent) {
  eng::SceneObject* o = copy.get();
  if (!o) return;
  // Position and scale are overwritten just below, so what the kept world placement preserves is
  // the rotation, including the one flash_at passes in.
  o->set_parent(parent, true);
  o->transform().set_local_position({0, 0, 0});
  o->transform().set_local_scale({1, 1, 1});
}

eng::Obj copy_under(eng::TemplateRef t, const eng::Obj& parent) {
  const eng::Obj copy = eng::current().spawn_in_place(t);
  seat_under(copy, parent);
  return copy;
}

eng::Obj flash_at(eng::TemplateRef t, const eng::Obj& anchor, eng::Quat rot, std::string_view player) {
  if (!anchor) {
    eng::log().error(std::string(player) + ": the effect's target is not set");
    return {};
  }
  const eng::Obj copy = eng::spawn(t, anchor->transform().position(), rot);
  seat_under(copy, anchor);
  return copy;
}

eng::Obj tap_effect(eng::TemplateRef t, const eng::Obj& pos_effect, const eng::Obj& pos_up, std::string_view player) {
  eng::Engine& e = eng::current();
  if (!pos_effect || !pos_up) {
    e.log().error(std::string(player) + ": the tap effect's anchors are not set");
    return {};
  }
  // The anchor has to move before the copy is made, since copy_under places the copy at the
  // anchor's origin.
  if (const eng::Camera* cam = e.ui().current_camera())
    pos_effect->transform().set_position(cam->screen_to_world(e.ui().last_pointer_screen()));
  else
    e.log().warning(std::string(player) + ": no UI camera handles input; the tap effect shows at its anchor");
  const eng::Obj copy = copy_under(t, pos_effect);
  // Reparenting comes last: while the copy is still a child of pos_effect, the next tap's move
  // would drag it along.
  if (copy) copy->set_parent(pos_up, true);
  return copy;
}

void report_missing_entry(std::string_view player, std::string_view list, int i) {
  eng::log().error(std::string(player) + ": no entry " + std::to_string(i) + " in " + std::string(list));
}

}  // namespace rvd
