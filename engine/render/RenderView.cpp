/*
 * Takes one pass over the components, sorts each into the lists by its type, then puts sprites and
 * widgets into draw order. Placements and sort keys are copied into the items, while components,
 * the debug GUI and the audio log are only pointed to and must outlive the view. Cameras and audio
 * sources keep the order of the incoming list.
 */
#include "engine/render/RenderView.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/SceneObject.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Texture.hpp"
#include "engine/ui/UiRoot.hpp"

namespace eng {
namespace {

// Depth key of a sprite: farther (larger z, the camera looks along +z) draws first; a NaN position
// counts as 0 so the order stays a strict weak order.
float depth_key(float z) { return std::isnan(z) ? 0.0f : -z; }

// The object itself counts as well as its ancestors; the walk ends at the parentless top.
bool under_ui_root(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent().get())
    if (p->find<ui::UiRoot>()) return true;
  return false;
}

// The first cast that succeeds decides, so a class derived from a listed one takes that one's kind
// unless an earlier line matches.
RenderView::WidgetKind kind_of(const ui::Widget* w) {
  using K = RenderView::WidgetKind;
  if (dynamic_cast<const ui::Label*>(w)) return K::Label;
  if (dynamic_cast<const ui::Sprite*>(w)) return K::Sprite;
  if (dynamic_cast<const ui::Texture*>(w)) return K::Texture;
  if (dynamic_cast<const ui::ProgressBar*>(w)) return K::ProgressBar;
  if (dynamic_cast<const ui::InputField*>(w)) return K::InputField;
  if (dynamic_cast<const ui::Joystick*>(w)) return K::Joystick;
  return K::Other;
}

}  // namespace

RenderView::RenderView(const std::vector<Component*>& components, const DeviceInfo& device, const DebugGui& gui,
                       const AudioLog& audio, std::uint64_t frame)
    : screen_w_(device.screen_w), screen_h_(device.screen_h), frame_(frame), gui_(&gui), audio_(&audio) {
  for (const Component* c : components) {
    if (!c->alive() || !c->object().active_in_tree()) continue;
    const Transform& t = c->object().transform();
    // Stands before the enabled test on purpose of the list's rule: a disabled source on an active
    // object is still listed.
    if (const auto* src = dynamic_cast<const AudioSource*>(c)) sources_.push_back(src);
    if (!c->enabled()) continue;
    if (const auto* cam = dynamic_cast<const Camera*>(c)) {
      cameras_.push_back({cam, t.position(), cam->ortho_size, cam->clear, cam->is_main, cam->is_ui});
    } else if (const auto* s = dynamic_cast<const SpriteRenderer*>(c)) {
      if (!s->sprite.name.empty())
        sprites_.push_back({s, t.position(), t.rotation().z_deg(), t.lossy_scale(), s->sorting_order, s->creation_id()});
    } else if (const auto* w = dynamic_cast<const ui::Widget*>(c)) {
      if (under_ui_root(c->object()))
        widgets_.push_back({w, kind_of(w), t.position(), t.lossy_scale(), w->depth, w->creation_id()});
    }
  }
  std::stable_sort(sprites_.begin(), sprites_.end(), [](const SpriteItem& a, const SpriteItem& b) {
    const float za = depth_key(a.position.z), zb = depth_key(b.position.z);
    // Ties fall through from left to right. At equal sorting order, z 10 and z 2 give keys -10 and
    // -2, so the farther sprite comes first. The keys are named locals because std::tie binds to
    // lvalues.
    return std::tie(a.sorting_order, za, a.id) < std::tie(b.sorting_order, zb, b.id);
  });
  std::stable_sort(widgets_.begin(), widgets_.end(), [](const WidgetItem& a, const WidgetItem& b) {
    return std::tie(a.depth, a.id) < std::tie(b.depth, b.id);
  });
}

}  // namespace eng
