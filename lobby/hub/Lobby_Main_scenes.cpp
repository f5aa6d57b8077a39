// The lobby's opening, in its order: the scene flags, the wallet, the inventory selection, the
// panels at their entry values, the header and the showcase, then the info panels and the potion
// shop. The experience check and the entry link wait for the lobby's first frame (on_start).
#include "collection/info/UI_INFOR_EQUIPMENT.hpp"
#include "collection/info/UI_INFOR_HERO.hpp"
#include "data/record/GameData.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/ItemKindModel.hpp"
#include "shell/flow/State_Manager.hpp"
#include "shop/potions/Shop_Potion_Manager.hpp"

namespace rvd {

void Lobby_Main::open_lobby() {
  if (State_Manager* s = State_Manager::instance.get()) {
    s->UI_ACTIVE = true;
    s->State_Scene = 0;
    s->Bool_Lobby = true;
    s->State_Scene_This = State_Manager::STATE_SCENE::LOBBY;
  }
  LOAD_DATA();
  Start_Equipment_Equiped();
  UI_STATE_ALL = kAllNone;
  UI_STATE = 0;
  UI_STATE_4_SHOP = 0;
  UI_STATE_8_QUEST = 0;
  UI_STATE_2_MONSTER = 0;
  UI_STATE_2_0_MONSTER = 0;
  UI_STATE_1_2_MERGE = 2;
  UI_STATE_8_1 = 1;
  Selected_Skin_Index = player_record().Equiped_Skin;
  SetUI_ONOFF();
  SetUI_Infor_Char();
  Start_Trainer();
  // The equipment and hero info panels, then the potion shop.
  if (UI_INFOR_EQUIPMENT* info = UI_INFOR_EQUIPMENT::instance.get()) info->SetUI_Change();
  if (UI_INFOR_HERO* hero = UI_INFOR_HERO::instance.get()) hero->SetUI();
  if (Shop_Potion_Manager* potions = Shop_Potion_Manager::instance.get()) potions->SetUI_Potion();
}

}  // namespace rvd
