#pragma once
// SpriteRenderer: draws one sprite asset at its object's world placement (data only; a renderer reads it).
// Draw order among sprites: sorting order, then world z, then creation id.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace eng {

/// A sprite asset by name, e.g. "Icon_Gold"; the renderer's catalogue maps it to an image.
struct SpriteRef {
  std::string name;
  bool operator==(const SpriteRef&) const = default;
};

class SpriteRenderer : public Component {
 public:
  SpriteRef sprite;       ///< the sprite shown; empty draws nothing
  Color color;            ///< tint and alpha; opaque white by default
  int sorting_order = 0;  ///< higher draws later (on top)
  bool flip_x = false;    ///< mirrored left to right
};

}  // namespace eng
