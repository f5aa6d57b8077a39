#pragma once
// SetOb_Parts: one part of a trainer's body (a skin part or the weapon) as N variant objects, of
// which exactly one is shown.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class SetOb_Parts : public eng::Component {
 public:
  /// The variants, by skin or weapon index.
  std::vector<eng::Obj> OB_PARTS;
  /// The number of variants seen at the last SetOB.
  int Lenth_This = 1;

  /// Shows variant `index_` only. An index past the last variant shows the last one and logs
  /// "MAX LENTH SETOB:INDEX:<index> / MAX:<count>"; a negative index shows none.
  void SetOB(int index_);
};

}  // namespace rvd
