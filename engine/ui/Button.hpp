#pragma once
// Button: bindings the scene builder sets, run after the object's own click hooks (only while the
// button is enabled).

#include <functional>
#include <vector>

#include "engine/core/Component.hpp"

namespace eng::ui {

class Button : public Component {
 public:
  std::vector<std::function<void()>> on_click;  ///< run in order at each delivered click
};

}  // namespace eng::ui
