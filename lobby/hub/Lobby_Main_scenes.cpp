// The lobby's scene half: its flags and panels when it opens, the arrival panel and the way to the
// selection.
#include "data/store/SettingsKeys.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "shell/flow/Scene_Manager.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {

void Lobby_Main::open_lobby() {
  if (State_Manager* s = State_Manager::instance.get()) {
    s->UI_ACTIVE = true;
    s->State_Scene = 0;
    s->Bool_Lobby = true;
    s->State_Scene_This = State_Manager::STATE_SCENE::LOBBY;
  }
  UI_STATE_ALL = kAllNone;
  UI_STATE = 0;
  SetUI_ONOFF();
  Check_Start_Open_Inven();
}

// The deep link of "LOBBY_INVEN" into a panel; the panels read Start_Open_Inven when they exist.
void Lobby_Main::Check_Start_Open_Inven() {
  Start_Open_Inven = settings::LOBBY_INVEN.get();
  settings::LOBBY_INVEN.set(0);
}

void Lobby_Main::toworld() {
  const State_Manager* s = State_Manager::instance.get();
  if (!s || !s->UI_ACTIVE) return;
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
  if (Scene_Manager* m = Scene_Manager::instance.get()) m->toLoadScene_SelectMap();
}

void Lobby_Main::toworld_with_type(int type_) {
  settings::LOBBY_MODE_SELECT.set(type_);
  toworld();
}

}  // namespace rvd
