/*
 * Finds the object a tap reaches by testing the engine's touch areas against the tapped pixel,
 * each in the UI space of its own root. Among the areas hit, the greatest draw key wins, so the
 * choice follows the drawing order and not the order of the components.
 */
#include "engine/window/TouchTarget.hpp"

#include <cstdint>
#include <optional>
#include <tuple>

#include "engine/core/Engine.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/ui/Widget.hpp"
#include "engine/view/Camera.hpp"
#include "engine/window/UiSpace.hpp"

namespace eng::window {
namespace {

using DrawKey = std::tuple<int, std::uint64_t>;  // depth, then creation id, as widgets are drawn

/// Where in the drawing order the object of `area` stands: at its top widget, or at depth 0 as
/// the area itself without one.
DrawKey drawn_at(const ui::TouchArea& area) {
  std::optional<DrawKey> top;
  // Tuples compare depth first: {5, 2} beats {3, 9}, and {5, 9} beats {5, 2}. Disabled widgets
  // don't raise the object.
  for (const ui::Widget* w : area.object().find_all<ui::Widget>())
    if (w->enabled() && (!top || DrawKey{w->depth, w->creation_id()} > *top))
      top = DrawKey{w->depth, w->creation_id()};
  return top ? *top : DrawKey{0, area.creation_id()};
}

// Null is a valid answer: ui_space_of then centres on the root.
const Camera* first_ui_camera(const Engine& e) {
  for (const Component* c : e.components())
    if (c->alive() && c->enabled() && c->object().active_in_tree())
      if (const auto* cam = dynamic_cast<const Camera*>(c); cam && cam->is_ui) return cam;
  return nullptr;
}

}  // namespace

Obj touch_target(const Engine& e, Vec2 px) {
  const Camera* cam = first_ui_camera(e);
  const int sw = e.device().screen_w, sh = e.device().screen_h;
  Obj best;
  DrawKey best_key{};
  for (const Component* c : e.components()) {
    const auto* area = dynamic_cast<const ui::TouchArea*>(c);
    if (!area || !area->alive() || !area->enabled() || !area->object().active_in_tree()) continue;
    const SceneObject& o = area->object();
    const std::optional<UiSpace> space = ui_space_of(o, cam, sw, sh);
    if (!space) continue;
    const Transform& t = o.transform();
    // The half pivot centres the area on its object; one scaled to zero has an empty rect and is
    // never hit.
    if (!ui_rect(t.position(), t.lossy_scale(), area->size, {0.5f, 0.5f}).contains(space->to_ui(px)))
      continue;
    const DrawKey key = drawn_at(*area);
    // On equal keys the area met first stays.
    if (!best || key > best_key) {
      best = o.handle();
      best_key = key;
    }
  }
  return best;
}

}  // namespace eng::window
