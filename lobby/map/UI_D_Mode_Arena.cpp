/*
 * Replaces the parts of the dungeon panel that depend on a stage: the points from the save record
 * take the stage name's label, and both paging arrows are hidden.
 */
#include "lobby/map/UI_D_Mode_Arena.hpp"

#include <string>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

void UI_D_Mode_Arena::draw_names() {
  Arena_Point = DataManager::Instance()->gameData.Arena_Point;
  if (const DataBaseScript* db = DataBaseScript::instance.get())
    set_text(Label_Name, db->Get_String_Dungeon_Name(MODE, NOW_STAGE, false));
  // Outside the test above, because the points need only the save record.
  set_text(Label_Dungeon_Name, std::to_string(Arena_Point));
}

void UI_D_Mode_Arena::SetUI_Eqs() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  for (const auto& bg : Sprite_Drop_Color_Bg) set_color(bg, db->Get_Color_By_Star(Max_Drop_Rare));
}

void UI_D_Mode_Arena::SetUI_Btns() {
  show(BTN_LEFT, false);
  show(BTN_RIGHT, false);
}

}  // namespace rvd
