#pragma once
// UIPOPUP_INGAME_GETEQ: the battle's notice of an item or monster found: name, picture, rarity name
// and backgrounds in its colour (a monster's in its element's). It leaves the input gate alone while
// it is shown; its close sets the gate.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UIPOPUP_INGAME_GETEQ : public eng::Component {
 public:
  /// The first background's alpha.
  static constexpr float kFirstBackgroundAlpha = 0.4f;

  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Rare;
  eng::Ref<eng::ui::Sprite> Sprite_Item;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Color_Bg;
  int EQ_TYPE = 0;
  int EQ_INDEX = 1;
  int EQ_RARE = 1;
  int EQ_ELE = 1;

  /// Receives "SetEquipment" with {kind, index}.
  void SetEquipment(eng::Shared<int> getdata_);
  /// The close button: the standard click, the gate set, the notice destroyed.
  void Desthis();

  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
