#pragma once
// Break_Item_Message: the toast of three materials gained at once. The hub hands it the six numbers
// (material, count, three times) by the message "Set_Materials" right after it makes the toast;
// each of its three cells shows the material's picture and "+" with the count. A cell whose pair
// is missing from a short list stays hidden.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Break_Item_Message : public eng::Component {
 public:
  static constexpr int kMaterials = 3;

  std::array<eng::Ref<eng::ui::Sprite>, kMaterials> Sprite_Get_Material;
  std::array<eng::Ref<eng::ui::Label>, kMaterials> Label_Get_Numb;

  /// Receives "Set_Materials": {material, count, material, count, material, count}.
  void Set_Materials_3(eng::Shared<int> getdata_);
  /// The toast's close button.
  void DesThis();

  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
