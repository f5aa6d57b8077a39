#pragma once
// The step the battle's controls and its option panel share: the click of a pressed button.
namespace rvd::control_kit {

/// The click sound of a pressed control; nothing without the click player.
void click_sound();

}  // namespace rvd::control_kit
