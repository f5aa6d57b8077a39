/*
 * Creates scene objects and records each handle in creation order for the later wake.
 */
#include "engine/core/SceneBuilder.hpp"

#include "engine/core/Engine.hpp"

namespace eng {

Obj SceneBuilder::object(std::string_view name, Obj parent, bool active) {
  SceneObject& o = e_.make_object(std::string(name), true);
  Obj h = o.handle();
  made_.push_back(h);
  // Keeping local values leaves the new object at its parent's origin.
  if (parent) o.set_parent(parent, false);
  if (!active) o.set_active(false);
  return h;
}

void SceneBuilder::tag(Obj o, std::string tag) {
  if (o) o->set_tag(std::move(tag));
}

}  // namespace eng
