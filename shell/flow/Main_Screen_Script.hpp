#pragma once
#include "engine/core/Component.hpp"

namespace rvd {

/// Refreshes the cached words of the current language when its scene starts.
class Main_Screen_Script : public eng::Component {
 public:
  void on_start() override;
};

}  // namespace rvd
