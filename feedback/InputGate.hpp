#pragma once
// The popups' side of the global input gate `UI_ACTIVE`: a modal popup closes it while it is open
// and opens it again in its close operation, which also plays the standard click and removes the
// popup. Every popup of the game closes through `close_popup`, so the three steps never drift apart.
// Without a state component in the scene the gate calls do nothing.

namespace eng {
class Component;
}

namespace rvd {

/// Clears `UI_ACTIVE`: button handlers do nothing until it is set again.
void close_input_gate();
/// Sets `UI_ACTIVE` again.
void open_input_gate();
/// True while `UI_ACTIVE` is set, and in a scene without a state component (nothing closes it there).
bool input_gate_open();
/// The close operation of a popup: the standard click (click clip 0), the gate opened again when
/// `modal`, and the popup's object destroyed.
void close_popup(eng::Component& popup, bool modal);

}  // namespace rvd
