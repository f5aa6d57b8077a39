#pragma once
// Button_ToShop: a shortcut to a page of the shop scene: writes the page to the setting "SHOP",
// plays the hub's button sound and loads "4_Shop". It does not look at the input gate.
#include "engine/core/Component.hpp"

namespace rvd {

class Button_ToShop : public eng::Component {
 public:
  /// The shop's pages.
  enum class State_Toshop { GOLD = 0, GEM = 1, FREE = 2, SPEACIAL = 3 };

  /// The scene the button opens.
  static constexpr const char* kScene = "4_Shop";

  /// The page written to "SHOP"; a value outside the four pages writes nothing.
  State_Toshop STATE_IGAWDA = State_Toshop::GOLD;

  void on_click() override;
};

}  // namespace rvd
