#pragma once
// Draw_Skin: the card of one trainer skin in the eleven-skin popup. It starts closed and opens once
// by a tap; it never opens by itself. Alone it holds the input gate; inside the popup it leaves the
// gate to the popup. Its close makes no sound.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Draw_Skin : public eng::Component {
 public:
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Rare;
  eng::Ref<eng::ui::Sprite> Sprite_Item;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Color;
  eng::Ref<eng::ui::Sprite> Sprite_Shine_Glow;
  eng::Obj OB_WAIT;
  eng::Obj OB_RESULT;
  bool Bool_11x = false;
  bool Bool_Opened = false;

  /// Receives "SetSkin": the skin's name, picture "h" + index, rarity name, and name, rarity and
  /// frames in the rarity colour; the glow only from rarity 3.
  void SetSkin(int index);
  /// Receives "toOpen" too: opens the card once.
  void toOpen();
  /// The close: the gate opened again and the card destroyed, without a sound.
  void Desthis();

  void on_start() override;
  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
