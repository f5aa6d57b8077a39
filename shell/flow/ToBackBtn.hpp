#pragma once
#include <string>

#include "engine/core/Component.hpp"

namespace rvd {

/// The back key's scene switch: when the back key goes down, UI sound 0 and a load of `BackScene`.
class ToBackBtn : public eng::Component {
 public:
  std::string BackScene;  ///< The scene to load (setting).

  void on_frame() override;
};

}  // namespace rvd
