/*
 * Wraps single widget and object changes so that each resolves its handle once and acts only on a
 * non-null result. Strings arrive by value and are moved into the widget.
 */
#include "feedback/widgets/ScreenKit.hpp"

#include <utility>

#include "engine/core/SceneObject.hpp"

namespace rvd {

void show(const eng::Obj& o, bool on) {
  if (eng::SceneObject* p = o.get()) p->set_active(on);
}

void set_text(const eng::Ref<eng::ui::Label>& label, std::string text) {
  if (eng::ui::Label* l = label.get()) l->text = std::move(text);
}

void set_sprite(const eng::Ref<eng::ui::Sprite>& sprite, std::string name) {
  if (eng::ui::Sprite* s = sprite.get()) s->sprite_name = std::move(name);
}

void set_bar(const eng::Ref<eng::ui::ProgressBar>& bar, float value) {
  if (eng::ui::ProgressBar* b = bar.get()) b->set_value(value);
}

eng::Obj find_child(const eng::Obj& parent, std::string_view name) {
  const eng::SceneObject* p = parent.get();
  if (!p) return {};
  // Empty child handles are skipped, and the name must match exactly, including case.
  for (const eng::Obj& c : p->children())
    if (c && c->name() == name) return c;
  return {};
}

}  // namespace rvd
