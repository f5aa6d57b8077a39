#pragma once
// ShopTemplates: shop popups that no screen shows yet: the eleven-skin popup, filled by its owner
// with the skin indexes, and the panel of ten result objects that removes itself after its time.
#include "engine/core/Template.hpp"

namespace rvd {

class ShopTemplates {
 public:
  /// Cards of the skin popup.
  static constexpr int kSkinCards = 11;

  /// The eleven-skin popup: eleven skin cards (back, face with name, rarity, picture, two frames
  /// and the hidden glow), the open-all button and the close button, hidden until every card is open.
  static const eng::Template& skins_popup();
  /// The ten-object panel "Weapons_10x" with its objects "Weapon_0" to "Weapon_9", which hold no
  /// receiver of their own.
  static const eng::Template& ten_panel();
};

}  // namespace rvd
