#pragma once
// Slash_Random: shows one of its variants, drawn at random once before the object's first frame.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class Slash_Random : public eng::Component {
 public:
  /// The variants, one of which is shown; at least one must be set.
  std::vector<eng::Obj> OB_RANDOM;

  /// Draws a variant, hides every variant and shows the one drawn. Without variants nothing is
  /// drawn (an error line).
  void Set_Slash();

  /// The variant drawn.
  int chosen() const { return rand_numb; }

  void on_start() override;

 private:
  int rand_numb = 0;
};

}  // namespace rvd
