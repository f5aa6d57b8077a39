#pragma once
// How the lobby's modal popups hold the global input gate: closed while they are open, opened again
// when they close. Without a state component in the scene both do nothing.
#include "shell/State_Manager.hpp"

namespace rvd::lobby_detail {

/// Sets `UI_ACTIVE`: false keeps every button handler inert.
inline void set_input_gate(bool open) {
  if (State_Manager* state = State_Manager::instance.get()) state->UI_ACTIVE = open;
}

}  // namespace rvd::lobby_detail
