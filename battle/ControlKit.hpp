#pragma once
// Small steps the battle's controls and its option panel share: the click of a pressed button,
// showing or hiding an object the scene may have left unset, and the flip of a stored switch.
#include "battle/BattleKit.hpp"

namespace rvd {
struct IntSetting;
}  // namespace rvd

namespace rvd::control_kit {

/// The click sound of a pressed control; nothing without the click player.
void click_sound();
/// Shows or hides an object the scene may have left unset.
using battle_kit::show;
/// A stored switch: 0 becomes 1, any other value 0.
void flip(const IntSetting& setting);

}  // namespace rvd::control_kit
