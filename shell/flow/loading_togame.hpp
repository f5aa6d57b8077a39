#pragma once
#include "engine/core/Ref.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "shell/flow/TimedLoader.hpp"

namespace rvd {

/// The loader between the lobby, the selection screen, the battle and the world. Music goes off on
/// the way into a battle or the world and on again on the way to the lobby; after `Time_Next` it
/// loads the lobby (`Bool_ToGame` false, whatever `Bool_ToGame_World` says), the world or the battle.
class loading_togame : public TimedLoader {
 public:
  float Time_Next = 1.0f;       ///< Seconds to wait.
  bool Bool_ToGame = true;      ///< False: back to the lobby.
  bool Bool_ToGame_World = false;  ///< With Bool_ToGame: the world instead of the battle.
  /// Optional bar showing streamtime / Time_Next every frame; full at once when there is no wait.
  eng::Ref<eng::ui::ProgressBar> persent_bar;

 protected:
  float wait_seconds() const override { return Time_Next; }
  void on_scene_start() override;
  void leave() override;
  void after_frame() override;
};

}  // namespace rvd
