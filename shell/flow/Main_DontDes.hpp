#pragma once
#include "engine/core/Component.hpp"

namespace rvd {

/// Keep-alive mark: when its scene starts it carries its own object (and everything under it)
/// across scene changes; the first scene's managers live on such an object.
class Main_DontDes : public eng::Component {
 public:
  void on_start() override;
};

}  // namespace rvd
