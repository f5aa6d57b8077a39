#pragma once
// Object_In_Use: the holder of one unit's status-effect objects, made as a child of the unit. The
// unit takes the holder's objects one per condition slot (or one per potion state) and shows the
// one of an active condition; the holder itself only sets the sorting order of its sprites.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/SpriteRenderer.hpp"

namespace rvd {

class Object_In_Use : public eng::Component {
 public:
  /// The effect objects, one per slot; hidden until their condition holds.
  std::vector<eng::Obj> OB_THIS;
  /// The sprites drawn at the order SetDepth gives.
  std::vector<eng::Ref<eng::SpriteRenderer>> Sprite_Depths;

  /// Gives every sprite of `Sprite_Depths` the sorting order `depth_`.
  void SetDepth(int depth_);
};

}  // namespace rvd
