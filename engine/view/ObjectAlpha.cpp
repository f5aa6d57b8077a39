/*
 * Overwrites the alpha of each sprite renderer and widget found on the object, leaving red, green
 * and blue alone.
 */
#include "engine/view/ObjectAlpha.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Widget.hpp"
#include "engine/view/SpriteRenderer.hpp"

namespace eng {

void set_object_alpha(SceneObject& o, float alpha) {
  for (auto* s : o.find_all<SpriteRenderer>()) s->color.a = alpha;
  for (auto* w : o.find_all<ui::Widget>()) w->color.a = alpha;
}

}  // namespace eng
