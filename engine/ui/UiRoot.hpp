#pragma once
// UiRoot: the root of a UI tree; widgets below it are laid out in UI units.

#include "engine/core/Component.hpp"

namespace eng::ui {

class UiRoot : public Component {
 public:
  float virtual_height = 1280;  ///< UI units per screen height
};

}  // namespace eng::ui
