#pragma once
#include "engine/core/Component.hpp"

namespace rvd {

/// Sets the frame rate to 60 when its scene starts.
class fps60 : public eng::Component {
 public:
  void on_start() override;
};

}  // namespace rvd
