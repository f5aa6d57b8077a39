#pragma once
// Img_Text: a floating number of digit sprites, units first. Up to six digits it shows the number
// as it is; seven to nine digits drop the last three and show the K mark (1,234,567 reads 1234K);
// ten or more read six nines. A negative number, which no damage or heal amount is, shows 0, and a
// template with fewer places or digit sprites than the number asks for draws only what it has.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "feedback/widgets/IText.hpp"

namespace rvd {

class Img_Text : public eng::Component, public IText {
 public:
  /// Digit places, units first; usually six.
  std::vector<eng::Ref<eng::SpriteRenderer>> NumberRender;
  /// The ten digit sprites: entry d shows the digit d.
  std::vector<eng::SpriteRef> Sprite;
  /// Shown in the thousands form (the K mark); the template starts with it hidden.
  eng::Obj OB_K;
  /// Hidden in the thousands form, when set.
  eng::Obj OB_K_Deactive;

  void SetTextData(int GetNumber) override;
};

}  // namespace rvd
