#pragma once
// Bone_Part: a debris piece that pushes itself away at its first frame with a random force of up to
// `Pow` newtons sideways either way and up to `Pow` upward.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace eng {
class Body2D;
}

namespace rvd {

class Bone_Part : public eng::Component {
 public:
  /// The piece's body.
  eng::Ref<eng::Body2D> thisrid;
  /// Largest push in newtons; 0 leaves the piece where it is.
  float Pow = 0;

  /// x uniform in [-Pow, Pow], then y in [0, Pow], applied once as a continuous force.
  void Added_Bone_Push();
  /// The push used.
  eng::Vec2 push() const { return Bone_Vec2; }

  void on_start() override;

 private:
  eng::Vec2 Bone_Vec2{};
};

}  // namespace rvd
