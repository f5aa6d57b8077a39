#pragma once
// OnOff_Set: restarts an object's animations and effects every `OnOff_Time` seconds by hiding it and
// showing it again in the same frame.
#include "battle/objects/OnOffPulse.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class OnOff_Set : public OnOffPulse {
 public:
  /// The object restarted.
  eng::Obj OnOff_Ob;

 protected:
  void pulse() override;
};

}  // namespace rvd
