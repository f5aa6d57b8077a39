/*
 * Draws one stage button from the save record and the stage table, and lets it start a run. SetUI
 * is the full redraw, taken when the button is shown and when Change_Stage gives it another stage.
 * It loads the cleared stage before SetUI_CheckBtn, which derives Bool_Can_Go from it;
 * togo_dungeon relies on that stored flag and does not read the record again.
 */
#include "lobby/map/Btn_Dg_0.hpp"

#include <algorithm>
#include <optional>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/map/MapKit.hpp"
#include "lobby/map/Select_Map.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {
constexpr int kAdventureMode = 1;
}  // namespace

void Btn_Dg_0::on_enabled() {
  MessageButton::on_enabled();
  SetUI();
}

void Btn_Dg_0::Change_Stage(int game_mode_, int stage_) {
  Game_Mode = game_mode_;
  stage = stage_;
  SetUI();
}

void Btn_Dg_0::SetUI() {
  const std::optional<Map_Csv_Data> v = map_kit::stage_vector(Game_Mode, stage);
  // A mode and stage without a table row get level 0, and the redraw goes on.
  Level_Map = v ? map_kit::whole((*v)[map_csv::kBossLevel]) : 0;
  Max_Clear_Stage = record_entry(DataManager::Instance()->gameData.Max_Dungeon_Clear, Game_Mode);
  Bool_Can_Go = false;
  stage_string = std::to_string(stage);
  set_text(Label_Lv, "Lv." + std::to_string(Level_Map));
  if (Label_Lv) show(Label_Lv->obj(), false);
  set_text(Label_Stage_Name, stage_string);
  SetUI_Star();
  SetUI_CheckBtn();
}

void Btn_Dg_0::SetUI_Star() {
  if (Game_Mode != kAdventureMode) {
    show(OB_STARS, false);
    return;
  }
  show(OB_STARS, true);
  // All stars go dark before the count is applied, so a button reused for a stage with fewer stars
  // keeps none of the old ones.
  for (const eng::Obj& star : OB_STAR) show(star, false);
  if (OB_STAR.empty()) return;
  // A stored count outside 0 to 3 shows the nearest end of the star list.
  const int last = static_cast<int>(OB_STAR.size()) - 1;
  // With four entries, last is 3: a stored 5 becomes 3 and shows entries 0 to 3, while a stored 0
  // shows entry 0 alone.
  const int stars = std::clamp(record_entry(DataManager::Instance()->gameData.Star_Dungeon_1, stage), 0, last);
  for (int i = 0; i <= stars; ++i) show(OB_STAR[static_cast<std::size_t>(i)], true);
}

void Btn_Dg_0::SetUI_CheckBtn() {
  // In 64 bits: a stored count at the int limit must not wrap into "nothing cleared".
  const long long next_stage = static_cast<long long>(Max_Clear_Stage) + 1;
  const bool next = stage == next_stage;
  // With stage 4 cleared, stage 5 is open and marked as next, stages 1 to 4 are open without the
  // marker, and stage 6 is locked.
  Bool_Can_Go = stage <= next_stage;
  show(OB_NOW_ON, next);
  show(OB_ARROW, false);
  show(OB_LOCK, !Bool_Can_Go);
  if (eng::ui::TouchArea* area = Collider_EnterBtn.get()) area->set_enabled(Bool_Can_Go);
}

void Btn_Dg_0::togo_dungeon() {
  if (!Bool_Can_Go) return;
  if (Select_Map* map = Select_Map::instance.get()) map->toDungeon_Go(Game_Mode, stage);
}

}  // namespace rvd
