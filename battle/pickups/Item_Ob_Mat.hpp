#pragma once
// Item_Ob_Mat: a material dropped by an enemy, or thrown by the lobby chest. It shows the factory's
// picture of its material with a glow in the colour of the material's rarity, is tossed along its
// own axes, and on arrival in a battle credits `Mat_Number` of its material.
#include "battle/pickups/TossedPickup.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/SpriteRenderer.hpp"

namespace rvd {

class Item_Ob_Mat : public TossedPickup {
 public:
  /// Bounds of the random wait before the flight, in seconds (both possible): battle and lobby.
  static constexpr float kWaitMin = 1.5f;
  static constexpr float kWaitMax = 2.1f;
  static constexpr float kWaitMinLobby = 0.5f;
  static constexpr float kWaitMaxLobby = 1.2f;

  /// The material's picture and the glow.
  eng::Ref<eng::SpriteRenderer> Sprite_Mat;
  eng::Ref<eng::SpriteRenderer> Sprite_Glow;

  /// Set-up in a battle: look, the toss with `Speed` and `Speed_Up`, the wait.
  void Set_Material(int index_);
  /// Set-up in the lobby: look, a random toss, the shorter wait.
  void Set_Material_Lobby(int index_);
  /// The count credited on arrival (1 unless set).
  void Set_Number(int numb_);
  /// Tints the glow with the colour of rarity `star_`.
  void Set_Star_Ob(int star_);

  const eng::MessageMap* message_map() const override;

 protected:
  void credit() override;

 private:
  /// The picture and glow of material `index_`.
  void show_material(int index_);

  int Mat_Number = 1;
};

}  // namespace rvd
