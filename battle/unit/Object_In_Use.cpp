/*
 * Gives all listed sprites one sorting order, skipping empty references.
 */
#include "battle/unit/Object_In_Use.hpp"

namespace rvd {

void Object_In_Use::SetDepth(int depth_) {
  for (const eng::Ref<eng::SpriteRenderer>& s : Sprite_Depths)
    if (s) s->sorting_order = depth_;
}

}  // namespace rvd
