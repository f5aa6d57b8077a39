#pragma once
// The screen kit: the small steps every screen takes on its widgets. A scene may leave any object or
// widget of a component unset, and a widget may be destroyed while a handle to it is kept, so each
// step does nothing with an absent one instead of stopping the screen.
#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Widget.hpp"

namespace rvd {

/// Shows or hides `o` (a widget's object is `widget.object()`); nothing for an absent object.
void show(const eng::Obj& o, bool on);

/// Writes `text` into `label`; nothing for an absent label.
void set_text(const eng::Ref<eng::ui::Label>& label, std::string text);

/// Gives `sprite` the image `name` of its atlas; nothing for an absent sprite.
void set_sprite(const eng::Ref<eng::ui::Sprite>& sprite, std::string name);

/// Sets `bar` to `value` (held to 0..1; its bindings run when the value changes); nothing for an
/// absent bar.
void set_bar(const eng::Ref<eng::ui::ProgressBar>& bar, float value);

/// Tints `widget` with `color`; nothing for an absent widget.
template <std::derived_from<eng::ui::Widget> W>
void set_color(const eng::Ref<W>& widget, eng::Color color) {
  if (W* w = widget.get()) w->color = color;
}

/// The first child of `parent`, in sibling order, named `name` (children only, not their
/// children); an empty handle for an absent parent or when no child has that name.
eng::Obj find_child(const eng::Obj& parent, std::string_view name);

}  // namespace rvd
