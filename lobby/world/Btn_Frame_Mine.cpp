/*
 * Shows the mine's state and its gathered gold. SetUI chooses between the start, waiting and
 * collect looks from the saved working flag and the mine's readiness, while on_frame refreshes
 * only the gold labels, so the look stays as it was until the next SetUI or SETUI_LOCK.
 */
#include "lobby/world/Btn_Frame_Mine.hpp"

#include "data/record/DataManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/world/Time_Lobby.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

namespace {

std::string gold_text(double gold) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Without the rules database the number is written plainly, its fraction cut off.
  return db ? db->Get_String_Number_Gold(gold) : std::to_string(static_cast<long long>(gold));
}

}  // namespace

void Btn_Frame_Mine::Update_Gold_Check() {
  Time_Lobby* mine = Time_Lobby::instance.get();
  // The cast drops the fraction, so 12.9 gathered shows as 12; without a mine it shows 0.
  Now_Get_Gold = mine ? static_cast<int>(mine->Now_Get_Gold()) : 0;
  set_text(Label_GetGold, gold_text(Now_Get_Gold));
  set_text(Label_GetGold_in_btn, gold_text(Now_Get_Gold));
}

void Btn_Frame_Mine::SetUI() {
  Time_Lobby* mine = Time_Lobby::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  Max_Get_Gold = db ? db->Get_Mine_Max_Gold() : 0;
  show(OB_WORKING_ON, false);
  if (DataManager::Instance()->gameData.Offline_Working) {
    // A working mine that cannot be found counts as not ready, which gives the waiting look.
    const bool ready = mine && mine->Can_Get_Gold();
    show(OB_START, false);
    show(OB_GET, ready);
    show(OB_WAIT, !ready);
    show(OB_WORKING_ON, true);
  } else {
    show(OB_START, true);
    show(OB_WAIT, false);
    show(OB_GET, false);
  }
  Update_Gold_Check();
  set_text(Label_Max_Gold, "Max : " + gold_text(Max_Get_Gold));
}

// Lasts only until the next SetUI, which picks the look afresh; the working sign and the labels
// are left alone.
void Btn_Frame_Mine::SETUI_LOCK() {
  show(OB_START, false);
  show(OB_GET, false);
  show(OB_WAIT, true);
}

void Btn_Frame_Mine::on_enabled() {
  SetUI();
  StartBool = true;
}

void Btn_Frame_Mine::on_frame() { Update_Gold_Check(); }

}  // namespace rvd
