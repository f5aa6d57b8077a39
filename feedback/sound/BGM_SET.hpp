#pragma once
// BGM_SET: a marker placed in a scene to set that scene's music state when it starts: towards a
// battle the lobby music runs muted (it keeps running, so it comes back from the beginning when the
// lobby returns), towards the lobby it plays. The scene's music manager then applies the settings.
#include "engine/core/Component.hpp"

namespace rvd {

class BGM_SET : public eng::Component {
 public:
  /// Fixed to int, so a state other than the two (editor data) is a value, not undefined behaviour.
  enum State_BGM : int { TOGAME = 0, TOLOBBY = 1 };

  /// The music state this scene sets.
  State_BGM STATE_BGM_ = TOGAME;

  /// Writes "bgm" (0 for TOLOBBY, 1 for TOGAME) and runs `SetBgm` on the music manager of the
  /// scene, when there is one; any other state does nothing.
  void on_start() override;
};

}  // namespace rvd
