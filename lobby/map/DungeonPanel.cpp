/*
 * Keeps a current stage for one dungeon mode and redraws the whole panel from it. The first
 * SetUI_Mode call picks that stage from the save record; the paging methods then change NOW_STAGE
 * and call SetUI_Mode again. The redraw runs names, drops, buttons, tickets and animations in
 * turn, all but the last being virtual steps. togo_mode then acts on the stage and ticket count
 * the redraw left behind.
 */
#include "lobby/map/DungeonPanel.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/timed/UI_MOVE.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/map/MapKit.hpp"
#include "lobby/map/Select_Map.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {

using namespace map_csv;

constexpr float kNoTicketAlpha = 0.5f;
/// The soul drop's big picture and small icon show the monster at these grades.
constexpr int kPictureGrade = 2;
constexpr int kIconGrade = 1;

}  // namespace

void DungeonPanel::on_start() { SetUI_Mode(); }

void DungeonPanel::start_stage() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  MAX_CLEARED_STAGE = record_entry(DataManager::Instance()->gameData.Max_Dungeon_Clear, MODE);
  // Added in 64 bits and cut to the int range, so a cleared stage at the int limit does not wrap.
  // With 4 of 10 cleared the panel opens on 5; with 10 cleared, 11 is brought back to 10 below.
  NOW_STAGE = static_cast<int>(std::min<long long>(static_cast<long long>(MAX_CLEARED_STAGE) + 1, INT32_MAX));
  MAX_STAGE = db ? db->Get_Max_Stage_Dungeon(MODE) : MAX_STAGE;
  if (NOW_STAGE < 1) NOW_STAGE = 1;
  if (NOW_STAGE > MAX_STAGE) NOW_STAGE = MAX_STAGE;
}

void DungeonPanel::SetUI_Mode() {
  // Without this flag each arrow press would jump back to the stage that start_stage picks, since
  // paging redraws through this same method.
  if (!stage_set_) {
    start_stage();
    stage_set_ = true;
  }
  // Reset before the drops are read: a stage whose minimum rarity is 0 sets no maximum in
  // SetUI_Eqs, and would otherwise be tinted by the previous stage's.
  Max_Drop_Rare = 1;
  draw_names();
  SetUI_Eqs();
  SetUI_Btns();
  SetUI_Tickets();
  SetUI_UI_MOVE();
}

void DungeonPanel::draw_names() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  set_text(Label_Name, db->Get_String_Dungeon_Name(MODE, NOW_STAGE, false));
  set_text(Label_Dungeon_Name, db->Get_String_Dungeon_Name(MODE, NOW_STAGE, true));
  set_text(Label_Stage, "[99FF66]" + std::to_string(NOW_STAGE) + "[-] / " + std::to_string(MAX_STAGE));
}

void DungeonPanel::SetUI_Eqs() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const std::optional<Map_Csv_Data> v = map_kit::stage_vector(MODE, NOW_STAGE);
  // Without a table row or either rule object, the drop views keep what they showed.
  if (!db || !qel || !v) return;
  const auto at = [&v](Element e) { return map_kit::whole((*v)[e]); };
  if (at(kRareMin) > 0) Max_Drop_Rare = at(kRareMax);
  for (const auto& bg : Sprite_Drop_Color_Bg) set_color(bg, db->Get_Color_By_Star(Max_Drop_Rare));

  if (Bool_With_Soul) {
    const int s = at(kSoulMonster);
    Soul_Index = s;
    // Without a soul drop the soul views keep what they showed.
    if (s > 0) {
      Soul_Numb = at(kSoulCount);
      Soul_Rare = qel->Get_Rare_by_mon_index(s);
      set_text(Label_Soul_No, "no." + std::to_string(s));
      set_sprite(Sprite_Boss, qel->Get_Sprite_Name_Monster_by_Grade(s, kPictureGrade));
      set_sprite(Sprite_Icon_Soul, qel->Get_Sprite_Name_Monster_by_Grade(s, kIconGrade));
      for (const auto& frame : Sprite_Frame_Soul_Color) set_color(frame, db->Get_Color_By_Star(Soul_Rare));
    }
  }
  if (Bool_With_Material) {
    const int m = at(kMaterial);
    Material_Index = m;
    // As with souls, index 0 means no drop: Material_Index is updated, but the icon and frames
    // stay as they were.
    if (m > 0) {
      Material_Rare = db->Get_Rare_Material(m);
      set_sprite(Sprite_Icon_Material, "m" + std::to_string(m));
      for (const auto& frame : Sprite_Frame_Material_Color) set_color(frame, db->Get_Color_By_Star(Material_Rare));
    }
  }
}

void DungeonPanel::draw_arrows() {
  show(BTN_LEFT, NOW_STAGE > 1);
  show(BTN_RIGHT, NOW_STAGE < MAX_STAGE);
}

void DungeonPanel::draw_go_or_lock() {
  // Paging can go beyond the reachable stages, so the lock is decided for each stage shown: with 4
  // cleared, stage 5 can start and stage 6 shows the lock.
  const bool locked = NOW_STAGE > static_cast<long long>(MAX_CLEARED_STAGE) + 1;
  show(BTN_GO, !locked);
  show(BTN_LOCK, locked);
}

void DungeonPanel::SetUI_Btns() {
  draw_arrows();
  draw_go_or_lock();
}

void DungeonPanel::SetUI_Tickets() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  Now_Ticket = db->Now_Dungeon_Ticket(MODE);
  Max_TIcket = db->Max_Dungeon_Ticket(MODE);
  set_text(Label_Key, std::to_string(Now_Ticket) + " / " + std::to_string(Max_TIcket));
  // The alpha only dims the image; the refusal at zero tickets comes from the check in togo_mode.
  if (eng::ui::Sprite* go = Sprite_Go_Btn.get()) go->color.a = Now_Ticket > 0 ? 1.0f : kNoTicketAlpha;
}

void DungeonPanel::SetUI_UI_MOVE() {
  for (const eng::Ref<UI_MOVE>& move : UI_MOVES)
    if (UI_MOVE* m = move.get()) m->StarAnimation();
}

void DungeonPanel::toleft_mode() {
  // The gate test comes first, so paging does nothing while a modal popup holds the input gate
  // closed.
  if (!input_gate_open() || NOW_STAGE <= 1) return;
  --NOW_STAGE;
  SetUI_Mode();
  map_kit::click();
}

void DungeonPanel::toright_mode() {
  if (!input_gate_open() || NOW_STAGE >= MAX_STAGE) return;
  ++NOW_STAGE;
  SetUI_Mode();
  map_kit::click();
}

void DungeonPanel::toleft_mode_10() {
  if (!input_gate_open()) return;
  // The 64-bit difference cannot wrap and is held at 1: from stage 3 a step of 5 gives -2, which
  // becomes 1.
  NOW_STAGE = static_cast<int>(std::max<long long>(1, static_cast<long long>(NOW_STAGE) - long_step()));
  SetUI_Mode();
  map_kit::click();
}

void DungeonPanel::toright_mode_10() {
  if (!input_gate_open()) return;
  // The mirror case is held at the last stage: from stage 8 of 10 a step of 5 gives 13, which
  // becomes 10.
  NOW_STAGE = static_cast<int>(std::min<long long>(MAX_STAGE, static_cast<long long>(NOW_STAGE) + long_step()));
  SetUI_Mode();
  map_kit::click();
}

void DungeonPanel::togo_mode() {
  // Tests the count stored by the last SetUI_Tickets call, not a fresh one, so that step has to
  // run after tickets change.
  if (Now_Ticket <= 0) return;
  if (Select_Map* map = Select_Map::instance.get()) map->toDungeon_Go(MODE, NOW_STAGE);
}

}  // namespace rvd
