/*
 * Reads and writes the shared `UI_ACTIVE` flag through the current state component. The gate is
 * one flag, not a count, so a single opening ends however many closings came before.
 */
#include "feedback/InputGate.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Current.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {

void close_input_gate() {
  if (State_Manager* state = State_Manager::instance.get()) state->UI_ACTIVE = false;
}

void open_input_gate() {
  if (State_Manager* state = State_Manager::instance.get()) state->UI_ACTIVE = true;
}

bool input_gate_open() {
  const State_Manager* state = State_Manager::instance.get();
  return !state || state->UI_ACTIVE;
}

void close_popup(eng::Component& popup, bool modal) {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
  if (modal) open_input_gate();
  // Destruction comes last, since `popup` is still needed to find its object.
  eng::destroy(popup.obj());
}

}  // namespace rvd
