// The screen half of the lobby controller as far as the wallet and the level-up call it. The
// lobby's screens fill these in; until then each is a hook that draws nothing, so the wallet's
// commits and the level-up run (and save) in a lobby without panels.
#include "lobby/Lobby_Main.hpp"

namespace rvd {

// The character header: "LV." and the level, the experience percent and bar, the skin's icon and glow.
void Lobby_Main::SetUI_Infor_Char() {}

// The inventory panel of one item kind redraws through its panel script.
void Lobby_Main::SetUI_Equipments(int /*type_*/) {}

// Opens the panel or tab that the closed tutorial introduced, then redraws the lobby.
void Lobby_Main::ViewTutorial_Set(int /*numb_*/) {}

// Every trainer-skill row redraws (UI_Ability_Manager.SetUI_UI_Inven_Trainer_Skill).
void Lobby_Main::SetUI_OnOff_Inven_Trainer_Skill() {}

// Every ability-upgrade row redraws (UI_Ability_Manager.SetUI_UI_Inven_Abilitys).
void Lobby_Main::SetUI_OnOff_Inven_Hero_Upgrade_Ability() {}

}  // namespace rvd
