/*
 * Keeps the input gate closed until the button, the back key or the timed routine begun at
 * creation reaches DesThis. Whichever comes first closes the notice, and the alive check turns
 * later calls into nothing.
 */
#include "lobby/hub/UI_UNLOCK_TUTO.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "feedback/InputGate.hpp"

namespace rvd {

void UI_UNLOCK_TUTO::on_created() {
  close_input_gate();
  start_routine(close_after_wait(), "close_after_wait");
}

eng::Routine UI_UNLOCK_TUTO::close_after_wait() {
  // The wait suspends the routine instead of blocking, so on_frame keeps polling the back key
  // meanwhile.
  co_await eng::seconds(kShowSeconds);
  DesThis();
}

void UI_UNLOCK_TUTO::on_frame() {
  if (engine().input().key_down(eng::Key::Escape)) DesThis();
}

const eng::MessageMap* UI_UNLOCK_TUTO::message_map() const {
  static const auto m = eng::MessageMap::of<UI_UNLOCK_TUTO>()
                            .on("GetNum_", &UI_UNLOCK_TUTO::GetNum_)
                            .on("Check_New_Tap", &UI_UNLOCK_TUTO::Check_New_Tap)
                            .done();
  return &m;
}

void UI_UNLOCK_TUTO::GetNum_(int level) {
  Numb_LV = level;
  if (eng::ui::Label* l = Label_value.get()) l->text.clear();
  getstring_.clear();
}

void UI_UNLOCK_TUTO::Check_New_Tap(int /*tap*/) {}

void UI_UNLOCK_TUTO::DesThis() {
  if (alive()) close_popup(*this, true);
}

}  // namespace rvd
