#pragma once
// Bone_Parent: the holder of a set of debris pieces. `Shot_Bones` tells each piece
// "Wing_With_Power" with the power held to 200..700; nothing calls it, and no piece answers it (the
// pieces push themselves at their first frame).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class Bone_Parent : public eng::Component {
 public:
  /// Bounds the power is held to.
  static constexpr float kMinPower = 200;
  static constexpr float kMaxPower = 700;

  /// The pieces.
  std::vector<eng::Obj> OB_BONES;

  /// Sends "Wing_With_Power" with `power_` clamped to [200, 700] to every piece (receiver not required).
  void Shot_Bones(float power_);
};

}  // namespace rvd
