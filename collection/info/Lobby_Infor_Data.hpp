#pragma once
// Lobby_Infor_Data: the profile block: the worn skin, the weapon and the pet, each with a glow in its star
// colour (no pet: the empty pet icon without glow). Drawn each time it is shown.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Lobby_Infor_Data : public eng::Component {
 public:
  eng::Ref<eng::ui::Sprite> Sprite_Hero, Sprite_Hero_Glow, Sprite_Weapon, Sprite_Wp_Glow, Sprite_Pet, Sprite_Pet_Glow;

  /// Draws the block from the record.
  void SetUI_Enable();
  void on_enabled() override { SetUI_Enable(); }
};

}  // namespace rvd
