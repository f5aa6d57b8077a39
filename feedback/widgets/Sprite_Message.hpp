#pragma once
// Sprite_Message: the icon of a material toast, named by the message "Set_Material" ("m151").
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Sprite_Message : public eng::Component {
 public:
  /// The sprite whose name is set.
  eng::Ref<eng::ui::Sprite> Sprite_This;

  /// Receives "Set_Material": the sprite shows the named image.
  void Set_Material(std::string GetStringData);

  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
