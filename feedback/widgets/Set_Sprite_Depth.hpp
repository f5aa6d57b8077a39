#pragma once
// Set_Sprite_Depth: puts an effect's sprite (and optionally a second one a fixed step apart) at the
// sorting order its spawner names with the message "Set_Depth", so it draws over or under a unit.
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/SpriteRenderer.hpp"

namespace rvd {

class Set_Sprite_Depth : public eng::Component {
 public:
  /// The sprite put at the named order; without it nothing changes.
  eng::Ref<eng::SpriteRenderer> Sprite_Depth;
  /// A second sprite follows at the named order plus `Plus_Depth_2`.
  bool Bool_With_Sprite_2 = false;
  eng::Ref<eng::SpriteRenderer> Sprite_Depth_2;
  /// Offset of the second sprite's order, e.g. -1 to draw it just below.
  int Plus_Depth_2 = 0;

  /// Receives "Set_Depth".
  void Set_Depth(int depth_);

  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
