#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

/// Switches a list of objects on on demand (for controls); nothing happens when its scene starts.
class Ios_Active : public eng::Component {
 public:
  std::vector<eng::Obj> Deactive_Ob;  ///< The objects (setting).

  /// Switches every object of Deactive_Ob on.
  void Active_All();
};

}  // namespace rvd
