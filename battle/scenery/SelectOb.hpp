#pragma once
// SelectOb: a one-of-N selector. After every selection exactly one of its variants is shown. An
// index that names no variant (a stage row pointing past the scene's variants) changes nothing and
// writes an error line, so the stage keeps the variant it had.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class SelectOb : public eng::Component {
 public:
  /// The variants, by index.
  std::vector<eng::Obj> OB_SET;

  /// Shows `OB_SET`[`numb_`] and hides every other variant.
  void SetOb(int numb_);
};

}  // namespace rvd
