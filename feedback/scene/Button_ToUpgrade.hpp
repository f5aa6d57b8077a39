#pragma once
// Button_ToUpgrade: a shortcut to a page of the upgrade scene: writes the page to the setting
// "UPGRADE", plays the hub's button sound and loads "11_Upgrade". It does not look at the input gate.
#include "engine/core/Component.hpp"

namespace rvd {

class Button_ToUpgrade : public eng::Component {
 public:
  /// The upgrade scene's pages.
  enum class State_Toshop { MINE = 0, UP2 = 1, UP3 = 2, UP4 = 3 };

  /// The scene the button opens.
  static constexpr const char* kScene = "11_Upgrade";

  /// The page written to "UPGRADE"; a value outside the four pages writes nothing.
  State_Toshop STATE_IGAWDA = State_Toshop::MINE;

  void on_click() override;
};

}  // namespace rvd
