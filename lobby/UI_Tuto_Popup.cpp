/*
 * Shows a tutorial popup one page at a time with the input gate shut. The arrow handlers share
 * `turn`, which moves the page index and redraws; closing reopens the gate, tells the lobby which
 * tutorial ended and destroys the popup.
 */
#include "lobby/UI_Tuto_Popup.hpp"

#include <cstddef>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/Lobby_Main.hpp"

namespace rvd {

void UI_Tuto_Popup::on_created() {
  close_input_gate();
  numb_ = 0;
  draw();
}

void UI_Tuto_Popup::draw() {
  MAX_LENTH = static_cast<int>(OB_INVENS.size());
  for (const eng::Obj& page : OB_INVENS)
    if (page) page->set_active(false);
  if (numb_ >= 0 && numb_ < MAX_LENTH && OB_INVENS[static_cast<std::size_t>(numb_)])
    OB_INVENS[static_cast<std::size_t>(numb_)]->set_active(true);
  // With 3 pages, pages 0 and 1 offer next and page 2 offers end; an empty list also offers end,
  // since 0 < -1 fails.
  const bool before_last = numb_ < MAX_LENTH - 1;
  if (BTN_NEXT) BTN_NEXT->set_active(before_last);
  if (BTN_END) BTN_END->set_active(!before_last);
}

void UI_Tuto_Popup::turn(int step) {
  const int next = numb_ + step;
  // Pages don't wrap: a step past either end changes nothing and stays silent.
  if (next < 0 || next > MAX_LENTH - 1) return;
  numb_ = next;
  draw();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

void UI_Tuto_Popup::toright() { turn(1); }
void UI_Tuto_Popup::tonext() { turn(1); }
void UI_Tuto_Popup::toleft() { turn(-1); }

void UI_Tuto_Popup::DesThis() {
  if (!alive()) return;
  if (EffectManager* hub = EffectManager::instance.get()) hub->AudioPlay(0);
  open_input_gate();
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->ViewTutorial_Set(Type_This);
  engine().destroy(obj());
}

}  // namespace rvd
