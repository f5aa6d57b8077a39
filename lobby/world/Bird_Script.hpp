#pragma once
// Bird_Script: the bird in the lobby scene. A tap on it (the lobby tap sends "Click_Chest") opens
// the stage selection.
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"

namespace rvd {

class Bird_Script : public eng::Component {
 public:
  /// "Click" in the debug log, then the lobby's way to the stage selection (while the gate is open).
  void Click_Chest();

  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
