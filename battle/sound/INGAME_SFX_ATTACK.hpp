#pragma once
// INGAME_SFX_ATTACK: on an attack effect, plays the attack's sound when the effect starts (its first
// frame), through the battle's attack sound player, which stays silent while "effectoff" is set. A
// scene without that player plays nothing.
#include "engine/core/Component.hpp"

namespace rvd {

class INGAME_SFX_ATTACK : public eng::Component {
 public:
  /// The attack sound number.
  int ATTACK_SOUND_NUM = 0;

  void on_start() override;
};

}  // namespace rvd
