#pragma once
// The battle scene's manager: the part that the countdown component needs when the application goes
// to the background during a battle.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class GameScript_Adv_MMS : public eng::Component {
 public:
  /// The manager of the running battle; empty outside the battle scene.
  static eng::Ref<GameScript_Adv_MMS> instance;

  /// Battle panel state: 0 playing, 1 paused (the pause panel is up), other values other panels.
  int State_UI = 0;

  /// The application went to the background: pauses the battle (time scale 0) when no popup holds
  /// the input gate and no battle panel is open; otherwise nothing. Coming back does not resume.
  void topause_game();

  void on_created() override;
};

}  // namespace rvd
