/*
 * Shared helpers for the template catalogues. They either wrap a build recipe in a template or add
 * a component to a builder's object and return it for further wiring.
 */
#include "scenes/kit/TemplateKit.hpp"

#include "engine/core/SceneBuilder.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "feedback/widgets/Set_Sprite_Depth.hpp"
#include "feedback/timed/Des_Second.hpp"

namespace rvd::kit {

eng::Template world_effect(const std::string& name, float seconds) {
  // Name and time are captured by value, since the builder runs after the caller's arguments are
  // gone.
  return {name, {}, {}, {1, 1, 1}, [name, seconds](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            eng::SpriteRenderer& sprite = b.add<eng::SpriteRenderer>(root);
            sprite.sprite = {name};
            // The depth script gets a reference to the sprite made just above, so the renderer has
            // to be added first.
            b.add<Set_Sprite_Depth>(root).Sprite_Depth = b.ref(sprite);
            b.add<Des_Second>(root).DesTime = seconds;
            return root;
          }};
}

eng::Obj drawn(eng::SceneBuilder& b, const std::string& name) {
  const eng::Obj root = b.object(name);
  b.add<eng::SpriteRenderer>(root).sprite = {name};
  return root;
}

eng::BoxCollider& trigger_box(eng::SceneBuilder& b, eng::Obj o, eng::Vec2 size) {
  eng::BoxCollider& c = b.add<eng::BoxCollider>(o);
  c.is_trigger = true;
  c.size = size;
  return c;
}

// The result holds addresses of the elements of `ts`, so that vector must outlive the list and
// must not be resized afterwards. An empty vector gives an empty list.
eng::TemplateList list_of(const std::vector<eng::Template>& ts) {
  eng::TemplateList out;
  for (const eng::Template& t : ts) out.push_back(&t);
  return out;
}

eng::Ref<eng::ui::Label> ui_label(eng::SceneBuilder& b, std::string_view name, eng::Obj parent) {
  return &b.add<eng::ui::Label>(b.object(name, parent));
}

eng::Ref<eng::ui::Sprite> ui_sprite(eng::SceneBuilder& b, std::string_view name, eng::Obj parent,
                                    const std::string& look) {
  eng::ui::Sprite& s = b.add<eng::ui::Sprite>(b.object(name, parent));
  s.sprite_name = look;
  return &s;
}

eng::Ref<eng::ui::ProgressBar> ui_bar(eng::SceneBuilder& b, std::string_view name, eng::Obj parent,
                                      const std::string& look) {
  eng::ui::ProgressBar& p = b.add<eng::ui::ProgressBar>(b.object(name, parent));
  // The fill is a child of the bar's own object, always named "Fill", and the bar draws its
  // progress through it.
  p.foreground = ui_sprite(b, "Fill", p.obj(), look);
  return &p;
}

std::vector<eng::SoundRef> clips(const std::string& name, int n) {
  std::vector<eng::SoundRef> v;
  // For `n` = 3 and the name "hit" this gives "hit_0", "hit_1" and "hit_2"; zero or less gives an
  // empty list.
  for (int i = 0; i < n; ++i) v.push_back({name + "_" + std::to_string(i)});
  return v;
}

}  // namespace rvd::kit
