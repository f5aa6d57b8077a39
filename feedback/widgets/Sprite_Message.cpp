/*
 * Turns the message "Set_Material" into a new sprite name, through a message table built on first
 * use and shared by every instance; without a sprite the text is dropped.
 */
#include "feedback/widgets/Sprite_Message.hpp"

#include <utility>

namespace rvd {

void Sprite_Message::Set_Material(std::string GetStringData) {
  if (eng::ui::Sprite* sprite = Sprite_This.get()) sprite->sprite_name = std::move(GetStringData);
}

const eng::MessageMap* Sprite_Message::message_map() const {
  static const auto m =
      eng::MessageMap::of<Sprite_Message>().on("Set_Material", &Sprite_Message::Set_Material).done();
  return &m;
}

}  // namespace rvd
