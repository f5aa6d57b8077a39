#pragma once
// Texture: a widget showing a decoded picture (a downloaded promotion image).

#include <memory>

#include "engine/image/Image.hpp"
#include "engine/ui/Widget.hpp"

namespace eng::ui {

class Texture : public Widget {
 public:
  std::shared_ptr<const Image> image;  ///< nothing shown while empty
};

}  // namespace eng::ui
