#pragma once
// Contact: what a trigger event tells its receiver about the other side.

#include <string>

#include "engine/core/Obj.hpp"

namespace eng {

class Collider;

struct Contact {
  Obj other;                         ///< the other collider's object
  Collider* other_collider = nullptr;  ///< valid during the call only
  /// The other object's tag ("" once it is gone).
  const std::string& other_tag() const;
};

}  // namespace eng
