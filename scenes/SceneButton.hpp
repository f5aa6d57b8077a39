#pragma once
// SceneButton: a tappable button of a scene builder: an object with a touch area and a button
// whose one binding is `on_click`.
#include <functional>
#include <string>

#include "engine/core/Obj.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::scene {

/// Builds the button `name` under `parent`; returns its object.
eng::Obj scene_button(eng::SceneBuilder& b, std::string name, eng::Obj parent, std::function<void()> on_click);

}  // namespace rvd::scene
