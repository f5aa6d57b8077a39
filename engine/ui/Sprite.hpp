#pragma once
// Sprite: an image from an atlas by name, optionally filled (potion bars, cooldown dials).

#include <string>

#include "engine/ui/Widget.hpp"

namespace eng::ui {

class Sprite : public Widget {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };
  std::string atlas;        ///< atlas name
  std::string sprite_name;  ///< sprite inside the atlas, e.g. "Icon_Gem"
  Fill fill = Fill::None;   ///< how fill_amount cuts the image
  float fill_amount = 1;    ///< 0..1 of the image shown
  bool fill_invert = false; ///< fill from the other side
};

}  // namespace eng::ui
