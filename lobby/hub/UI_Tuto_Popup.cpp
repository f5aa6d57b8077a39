/*
 * Steps through tutorial pages by index and, on closing, tells the lobby which tutorial it was.
 * Page changes go through turn, which checks the range against the count that draw last stored, so
 * draw has to run once before paging, as on_created makes sure.
 */
#include "lobby/hub/UI_Tuto_Popup.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/PagedPopup.hpp"
#include "lobby/hub/Lobby_Main.hpp"

namespace rvd {

void UI_Tuto_Popup::on_created() {
  close_input_gate();
  numb_ = 0;
  draw();
}

void UI_Tuto_Popup::draw() { MAX_LENTH = show_page(OB_INVENS, numb_, BTN_NEXT, BTN_END); }

void UI_Tuto_Popup::turn(int step) {
  const int next = numb_ + step;
  // With 3 pages the index runs from 0 to 2; a step to 3 is dropped without redraw or click.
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
  // Opened before the lobby call, so whatever that call does to the gate is not undone here.
  open_input_gate();
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->ViewTutorial_Set(Type_This);
  eng::destroy(obj());
}

}  // namespace rvd
