#pragma once
// Small steps the battle's controls and its option panel share: the click of a pressed button and
// showing or hiding an object the scene may have left unset.
#include "battle/BattleKit.hpp"

namespace rvd::control_kit {

/// The click sound of a pressed control; nothing without the click player.
void click_sound();
/// Shows or hides an object the scene may have left unset.
using battle_kit::show;

}  // namespace rvd::control_kit
