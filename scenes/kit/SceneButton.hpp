#pragma once
// SceneButton: a tappable button of a scene builder: an object with a touch area and a button
// whose one binding is `on_click`.
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::scene {

/// Builds the button `name` under `parent`; returns its object.
eng::Obj scene_button(eng::SceneBuilder& b, std::string_view name, eng::Obj parent,
                      std::function<void()> on_click);

/// Builds the button `name` under `parent` whose click runs the handler `op` of `screen` (nothing
/// once the screen is gone); returns its object.
template <class T>
eng::Obj scene_button(eng::SceneBuilder& b, std::string_view name, eng::Obj parent, eng::Ref<T> screen,
                      void (T::*op)()) {
  return scene_button(b, name, parent, [screen, op] {
    if (T* s = screen.get()) (s->*op)();
  });
}

}  // namespace rvd::scene
