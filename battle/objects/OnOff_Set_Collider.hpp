#pragma once
// OnOff_Set_Collider: a hitbox that pulses. Every `OnOff_Time` seconds it switches its collider off
// and at once on again, so every unit standing inside is contacted anew at the next physics step,
// for as long as it lives.
#include "battle/objects/OnOffPulse.hpp"
#include "engine/core/Ref.hpp"

namespace eng {
class Collider;
}

namespace rvd {

class OnOff_Set_Collider : public OnOffPulse {
 public:
  /// The collider switched.
  eng::Ref<eng::Collider> OnOff_Ob;

 protected:
  void pulse() override;
};

}  // namespace rvd
