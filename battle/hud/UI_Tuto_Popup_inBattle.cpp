/*
 * Shows one tutorial page at a time and holds the battle's start until the player closes it. The
 * page buttons all go through turn, which checks the range before drawing and clicking, and
 * DesThis hands control back to the battle.
 */
#include "battle/hud/UI_Tuto_Popup_inBattle.hpp"

#include "battle/GameScript_Adv_MMS.hpp"
#include "engine/core/Current.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/PagedPopup.hpp"

namespace rvd {

void UI_Tuto_Popup_inBattle::on_start() {
  close_input_gate();
  numb_ = 0;
  draw();
}

void UI_Tuto_Popup_inBattle::draw() { MAX_LENTH = show_page(OB_INVENS, numb_, BTN_NEXT, BTN_END); }

void UI_Tuto_Popup_inBattle::turn(int step) {
  const int next = numb_ + step;
  // The count comes from the last draw: with 3 pages, a step from page 2 to 3 is refused silently.
  if (next < 0 || next > MAX_LENTH - 1) return;
  numb_ = next;
  draw();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

void UI_Tuto_Popup_inBattle::toright() { turn(1); }
void UI_Tuto_Popup_inBattle::tonext() { turn(1); }
void UI_Tuto_Popup_inBattle::toleft() { turn(-1); }

void UI_Tuto_Popup_inBattle::DesThis() {
  if (!alive()) return;
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
  open_input_gate();
  if (GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get()) manager->Start_Game_1();
  eng::destroy(obj());
}

}  // namespace rvd
