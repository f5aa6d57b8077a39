/*
 * Fills the toast from a flat list of material and count pairs, which arrives as a message through
 * message_map.
 */
#include "collection/craft/Break_Item_Message.hpp"

#include <cstddef>
#include <string>

#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"

namespace rvd {

void Break_Item_Message::Set_Materials_3(eng::Shared<int> getdata_) {
  const std::size_t given = getdata_ ? getdata_->size() : 0;
  for (std::size_t i = 0; i < kMaterials; ++i) {
    // Testing the pair's second position covers both reads: 5 numbers fill two cells and hide the
    // third. An absent list counts as empty and hides all three.
    const bool has_pair = 2 * i + 1 < given;
    show(Sprite_Get_Material[i].object(), has_pair);
    show(Label_Get_Numb[i].object(), has_pair);
    if (!has_pair) continue;
    set_sprite(Sprite_Get_Material[i], "m" + std::to_string((*getdata_)[2 * i]));
    set_text(Label_Get_Numb[i], "+" + std::to_string((*getdata_)[2 * i + 1]));
  }
}

void Break_Item_Message::DesThis() { close_popup(*this, false); }

const eng::MessageMap* Break_Item_Message::message_map() const {
  // Built on the first call and shared by every toast.
  static const auto m =
      eng::MessageMap::of<Break_Item_Message>().on("Set_Materials", &Break_Item_Message::Set_Materials_3).done();
  return &m;
}

}  // namespace rvd
