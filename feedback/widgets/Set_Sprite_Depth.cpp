#include "feedback/widgets/Set_Sprite_Depth.hpp"

#include "rules/Numbers.hpp"

namespace rvd {

void Set_Sprite_Depth::Set_Depth(int depth_) {
  eng::SpriteRenderer* first = Sprite_Depth.get();
  if (!first) return;
  first->sorting_order = depth_;
  if (!Bool_With_Sprite_2) return;
  // A depth from a spawner near the int range must not wrap the second sprite to the far end.
  if (eng::SpriteRenderer* second = Sprite_Depth_2.get())
    second->sorting_order = add_saturating_int(depth_, Plus_Depth_2);
}

const eng::MessageMap* Set_Sprite_Depth::message_map() const {
  static const auto m =
      eng::MessageMap::of<Set_Sprite_Depth>().on("Set_Depth", &Set_Sprite_Depth::Set_Depth).done();
  return &m;
}

}  // namespace rvd
