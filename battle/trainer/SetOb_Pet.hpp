#pragma once
// SetOb_Pet: the pet figure beside a trainer as N variant objects, of which exactly one is shown,
// with a shadow under every pet but pet 0 (no pet).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class SetOb_Pet : public eng::Component {
 public:
  /// The variants, by pet index; entry 0 stands for no pet.
  std::vector<eng::Obj> OB_PARTS;
  /// The shadow under the pet.
  eng::Obj OB_SHADOW;

  /// Shows variant `index_` only, and the shadow exactly when `index_` is not 0. Callers pass an
  /// index inside the list; one outside it shows no variant.
  void SetOB(int index_);
};

}  // namespace rvd
