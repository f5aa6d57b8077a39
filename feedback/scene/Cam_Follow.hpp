#pragma once
// Cam_Follow: a camera that follows an object at every fixed step: onto it, or a fraction `time_`
// of the remaining distance per step when smoothing. It stays where it is once the object is gone.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class Cam_Follow : public eng::Component {
 public:
  /// Close a fraction of the distance per step instead of jumping onto the target.
  bool Bool_Smooth_Follow = true;
  /// The object followed.
  eng::Obj Pos_Follow;
  /// Fraction of the remaining distance per fixed step (limited to 0..1): a quarter by default.
  float time_ = 0.25f;

  /// One step towards the target.
  void Follow_Target();

  void on_fixed_step() override;

 private:
  eng::Vec3 Pos_{};
};

}  // namespace rvd
