// The screen half of the lobby controller: the panel state and its redraw, the few ways into a menu
// page that the settings page and the lobby's tappable objects use, and the hooks the wallet and
// the level-up call. The page groups inside the menu pages, the tab bars and the other panels come
// with their screens; until then their hooks draw nothing, so the wallet's commits and the
// level-up run (and save) in a lobby without them.
#include <cstddef>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "shell/flow/State_Manager.hpp"
#include "shell/settings/Game_Option.hpp"

namespace rvd {

namespace {

/// Tutorial that introduced the lobby's left view.
constexpr int kTutorialLeftView = 9;

/// Hides every object of `list`, then shows the one at `selected` (none when it is outside).
void show_only(const std::vector<eng::Obj>& list, int selected) {
  for (const eng::Obj& o : list)
    if (o) o->set_active(false);
  if (selected < 0 || static_cast<std::size_t>(selected) >= list.size()) return;
  if (const eng::Obj& o = list[static_cast<std::size_t>(selected)]) o->set_active(true);
}

bool gate_open() {
  const State_Manager* s = State_Manager::instance.get();
  return s && s->UI_ACTIVE;
}

}  // namespace

void Lobby_Main::SetUI_ONOFF() {
  show_only(UI_MASTER, UI_STATE_MASTER);
  show_only(UI_ALL, UI_STATE_ALL);
  show_only(UI_INVENS, UI_STATE);
}

void Lobby_Main::OpenUI() {
  if (!gate_open()) return;
  UI_STATE_ALL = kAllMenu;
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

// The monster and equipment pages also reset their sub-pages here once those page groups exist.
void Lobby_Main::SelectBot_BTN(int numb) {
  if (!gate_open()) return;
  OpenUI();
  UI_STATE = numb;
  SetUI_ONOFF();
}

void Lobby_Main::Open_Potion_Craft() {
  UI_STATE_ALL = kAllMenu;
  UI_STATE = kPagePotionShop;
  SetUI_ONOFF();
}

void Lobby_Main::to_Open_Base_Mine() {
  if (!gate_open()) return;
  OpenUI();
  UI_STATE = kPageDungeon;
  UI_STATE_5_DUNGEON = 0;
  SetUI_ONOFF();
}

void Lobby_Main::SelectBot_Rank() {
  if (Game_Option* option = Game_Option::instance.get()) option->toleader();
}

// The character header: "LV." and the level, the experience percent and bar, the skin's icon and glow.
void Lobby_Main::SetUI_Infor_Char() {}

// The inventory panel of one item kind redraws through its panel script.
void Lobby_Main::SetUI_Equipments(int /*type_*/) {}

// Opens the panel or tab that the closed tutorial introduced; the tutorial of the left view pans
// the camera there. The other tutorials' panels open here once their page groups exist.
void Lobby_Main::ViewTutorial_Set(int numb_) {
  if (numb_ == kTutorialLeftView)
    if (Game_Option* option = Game_Option::instance.get()) option->toleft_cam();
}

// Every trainer-skill row redraws (UI_Ability_Manager.SetUI_UI_Inven_Trainer_Skill).
void Lobby_Main::SetUI_OnOff_Inven_Trainer_Skill() {}

// Every ability-upgrade row redraws (UI_Ability_Manager.SetUI_UI_Inven_Abilitys).
void Lobby_Main::SetUI_OnOff_Inven_Hero_Upgrade_Ability() {}

}  // namespace rvd
