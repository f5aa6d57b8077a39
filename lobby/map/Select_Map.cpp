/*
 * Runs the map screen from a few page numbers, the State_UI members: a navigation method checks
 * whether it may act, changes a number and calls SetUI, which redraws the screen from those
 * numbers and the save record. Changes to the record go through SaveData_SelectMap instead, which
 * saves first and also refreshes the mode locks and the active chapter pages. Leaving the screen
 * goes through Scene_Manager, with a battle's mode and stage handed over in the settings. Other
 * screens reach the map through `instance`, set in on_created.
 */
#include "lobby/map/Select_Map.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/input/Input.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Top_Infor_Data.hpp"
#include "lobby/map/MapKit.hpp"
#include "lobby/map/UI_Btn_Ticket_Buy.hpp"
#include "lobby/map/UI_D_Mode.hpp"
#include "lobby/map/UI_D_Mode_Adv.hpp"
#include "lobby/map/UI_D_Mode_Arena.hpp"
#include "lobby/map/UI_D_Mode_Tower.hpp"
#include "lobby/map/Unlock_Map_Select.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleInputs.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "shell/flow/Scene_Manager.hpp"

namespace rvd {

namespace {

constexpr int kAdventureMode = 1;
/// The panels' redraw runs over these mode numbers; only 2 to 12 have a panel.
constexpr int kModeSlots = 20;
/// The world strips' title kinds.
constexpr int kWorldStrip1 = 0;
constexpr int kWorldStrip2 = 1;
constexpr int kWorldStrip3 = 2;

const eng::Color kChapterLocked{0.5f, 0.5f, 0.5f, 1};
const eng::Color kChapterOpen{1, 1, 1, 1};

// An empty group gives -1, so the right arrows, which stop at state >= last page, do not move. The
// cast comes before the subtraction because 0 - 1 would wrap in size_t.
int last_page(const std::vector<eng::Obj>& group) { return static_cast<int>(group.size()) - 1; }

/// The world strip's title and its colour.
void world_title(const eng::Ref<eng::ui::Label>& label, const eng::Ref<eng::ui::Sprite>& sprite, int page, int kind) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Without the rule database the strip keeps the title and colour it already has.
  if (!db) return;
  set_text(label, db->Get_String_Wolrd_Name(page, kind));
  const eng::Color c = db->Get_Color_Wolrd(page, kind);
  set_color(label, c);
  set_color(sprite, c);
}

}  // namespace

eng::Ref<Select_Map> Select_Map::instance;

void Select_Map::on_created() {
  instance = this;
  Bool_Can_Go_Chapter = true;
}

void Select_Map::on_start() {
  State_UI_All = kPageMap;
  State_UI_All_DUNGEON = 0;
  State_UI_World = 0;
  State_UI_World_2 = 0;
  State_UI_Mode = kModeAdventure;
  State_UI_Chapter = 1;
  // Needed even though Start_Dungeon_Open follows, since that redraws only when the lobby asked
  // for mode 9.
  SetUI();
  Start_Dungeon_Open();
}

void Select_Map::Start_Dungeon_Open() {
  LOBBY_DUNGEON_OPEN = settings::LOBBY_MODE_SELECT.get();
  if (LOBBY_DUNGEON_OPEN == kOpenOnArrival) {
    // The strip moves to the trial's page before the level is checked, so a player below the level
    // stays on the map but sees where the trial lies. Without the unlock manager the required
    // level is 0.
    State_UI_World = kTrialWorldPage;
    const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
    const int opens = unlock ? unlock->LV_UNLOCK_MODE[static_cast<std::size_t>(kOpenOnArrival)] : 0;
    if (DataManager::Instance()->gameData.playerLevel >= opens) {
      State_UI_All = kPageMode;
      State_UI_Mode = kOpenOnArrival;
    }
    SetUI();
  }
  // Read once: the next opening without a new request is a plain one.
  settings::LOBBY_MODE_SELECT.set(0);
}

void Select_Map::on_frame() {
  if (input_gate_open() && engine().input().key_down(eng::Key::Escape)) toback();
}

// ---- redraws ------------------------------------------------------------------------------------

void Select_Map::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const int cleared = record_entry(DataManager::Instance()->gameData.Max_Dungeon_Clear, kAdventureMode);
  const int max_chapter = db ? db->MAX_CHAPTER : 0;
  // Ten cleared stages open the next chapter: 9 cleared gives 9 / 10 + 1 = 1, 10 gives 2 and 25
  // gives 3. The cap stops at the last chapter; without the rule database it is 0 and every
  // chapter is drawn locked.
  const int unlocked = std::min(cleared / 10 + 1, max_chapter);
  for (std::size_t i = 1; i < Sprite_Chapter_Map.size(); ++i) {
    const bool open = static_cast<int>(i) <= unlocked;
    // The three chapter lists are filled separately in the scene, so the colliders and lock images
    // are checked against their own sizes.
    if (i < Collider_Chapter_Map.size())
      if (eng::ui::TouchArea* area = Collider_Chapter_Map[i].get()) area->set_enabled(open);
    set_color(Sprite_Chapter_Map[i], open ? kChapterOpen : kChapterLocked);
    if (i < OB_LOCKIMG_Chapter.size()) show(OB_LOCKIMG_Chapter[i], !open);
  }

  map_kit::show_only(UI_ALL, State_UI_All);
  map_kit::show_only(UI_ALL_DUNGEON, State_UI_All_DUNGEON);
  map_kit::show_only(UI_WORLD, State_UI_World);
  world_title(Label_Wolrd, Sprite_World_Color, State_UI_World, kWorldStrip1);
  // The second strip pages like the first, so its arrows have something to show.
  map_kit::show_only(UI_WORLD_2, State_UI_World_2);
  world_title(Label_Wolrd_2, Sprite_World_2_Color, State_UI_World_2, kWorldStrip2);
  world_title(Label_Wolrd_3, Sprite_World_3_Color, 0, kWorldStrip3);
  map_kit::show_only(UI_MODE, State_UI_Mode);
  map_kit::show_only(UI_CHAPTER, State_UI_Chapter);

  if (Top_Infor_Data* bar = TOP_INFOR_DATA.get()) bar->SetUI_Enable();
  for (int m = 0; m < kModeSlots; ++m) SetUI_Modes(m);
  SetUI_Tickets_Shop();
}

void Select_Map::SaveData_SelectMap() {
  DataManager::Instance()->SaveData();
  // SetUI must run before SetUI_GetReward: it decides which chapter page is visible, and only
  // pages active in the tree get the message.
  SetUI();
  if (Unlock_Map_Select* locks = Unlock_Map_Select::instance.get()) locks->Check_Unlock();
  SetUI_GetReward();
}

void Select_Map::SetUI_Modes(int mode_) {
  // Modes 9, 10 and 11 have panel types of their own and are called inside the switch; the rest
  // share UI_D_Mode and the single call at the end.
  UI_D_Mode* common = nullptr;
  switch (mode_) {
    case 2: common = Mode_2.get(); break;
    case 3: common = Mode_3.get(); break;
    case 4: common = Mode_4.get(); break;
    case 5: common = Mode_5.get(); break;
    case 6: common = Mode_6.get(); break;
    case 7: common = Mode_7.get(); break;
    case 8: common = Mode_8.get(); break;
    case 12: common = Mode_12.get(); break;
    case 9:
      if (UI_D_Mode_Adv* p = Mode_9_Adv.get()) p->SetUI_Mode();
      return;
    case 10:
      if (UI_D_Mode_Tower* p = Mode_10_Tower.get()) p->SetUI_Mode();
      return;
    case 11:
      if (UI_D_Mode_Arena* p = Mode_11_Arena.get()) p->SetUI_Mode();
      return;
    default:
      return;
  }
  if (common) common->SetUI_Mode();
}

void Select_Map::SetUI_Tickets_Shop() {
  for (const eng::Ref<UI_Btn_Ticket_Buy>& row : Ticket_Btns)
    if (UI_Btn_Ticket_Buy* r = row.get()) r->SetUI_Tickets();
}

void Select_Map::SetUI_GetReward() {
  // A hidden page can wait, since Frame_Dg_0 redraws itself when it is enabled.
  for (const eng::Obj& page : UI_CHAPTER)
    if (page && page->active_in_tree()) eng::send(page, "SetUI");
}

// ---- pages --------------------------------------------------------------------------------------

void Select_Map::go_to_page(int page_) {
  // The input gate is not checked here; the callers do that before they call.
  State_UI_All = page_;
  SetUI();
  map_kit::click();
}

void Select_Map::toselect_chapter(int chapter_) {
  // Acting only from the map means a second tap, after the page has changed, cannot switch the
  // chapter again.
  if (!Bool_Can_Go_Chapter || State_UI_All != kPageMap) return;
  State_UI_All = kPageMode;
  State_UI_Mode = kModeAdventure;
  State_UI_Chapter = chapter_;
  SetUI();
  map_kit::click();
}

void Select_Map::toselect_mode(int mode_) {
  if (State_UI_All != kPageMap) return;
  State_UI_All = kPageMode;
  State_UI_Mode = mode_;
  SetUI();
  map_kit::click();
}

// Opens the adventure page on the chapter last chosen, because State_UI_Chapter is left as it is.
void Select_Map::toselect_bossraid() { toselect_mode(kModeAdventure); }

void Select_Map::toselect_beastforest() { toselect_mode(2); }

void Select_Map::toselect_8() {
  if (!input_gate_open()) return;
  toselect_mode(8);
}

void Select_Map::toticketshop() {
  if (!input_gate_open()) return;
  go_to_page(kPageTicketShop);
}

void Select_Map::CloseUI_ticketshop() {
  if (!input_gate_open()) return;
  // Lands on the mode page even when the shop was opened from the map; State_UI_Mode decides which
  // panel shows there.
  go_to_page(kPageMode);
}

void Select_Map::CloseUI() {
  if (!input_gate_open()) return;
  go_to_page(kPageMap);
}

void Select_Map::toworld_mode(int numb_) {
  if (!input_gate_open()) return;
  // The number is stored unchecked; show_only leaves the whole dungeon list hidden when it is
  // outside the group.
  State_UI_All_DUNGEON = numb_;
  SetUI();
  map_kit::click();
}

void Select_Map::toleft_world() {
  if (!input_gate_open() || State_UI_World <= 0) return;
  --State_UI_World;
  SetUI();
  map_kit::click();
}

void Select_Map::toright_world() {
  // With three pages the last index is 2, so the strip moves from 0 to 1 to 2 and then stays,
  // without a redraw or a click.
  if (!input_gate_open() || State_UI_World >= last_page(UI_WORLD)) return;
  ++State_UI_World;
  SetUI();
  map_kit::click();
}

void Select_Map::toleft_sp() {
  if (!input_gate_open() || State_UI_World_2 <= 0) return;
  --State_UI_World_2;
  SetUI();
  map_kit::click();
}

void Select_Map::toright_sp() {
  if (!input_gate_open() || State_UI_World_2 >= last_page(UI_WORLD_2)) return;
  ++State_UI_World_2;
  SetUI();
  map_kit::click();
}

void Select_Map::toback() {
  map_kit::click();
  // The else keeps one press to one step: without it, the mode page would turn into the map and
  // then leave for the lobby at once.
  if (State_UI_All == kPageMode) {
    State_UI_All = kPageMap;
    SetUI();
  } else if (State_UI_All == kPageMap) {
    if (Scene_Manager* m = Scene_Manager::instance.get()) m->toLoadScene_Loading_tolobby();
  }
  // The ticket shop stays: it is left by its own buttons.
}

void Select_Map::Check_BackBtn() {
  if (engine().input().key_down(eng::Key::Escape)) toback();
}

// ---- runs ---------------------------------------------------------------------------------------

void Select_Map::toworld() {
  if (!input_gate_open()) return;
  map_kit::click();
  if (Scene_Manager* m = Scene_Manager::instance.get()) m->toLoadScene_Loading_toworld();
}

void Select_Map::toDungeon_Go(int GAME_MODE_, int GAME_STAGE_) {
  if (!input_gate_open()) return;
  map_kit::click();
  // The choice travels through these two settings rather than as arguments, so both must be
  // written before the scene change starts.
  settings::MODE.set(GAME_MODE_);
  settings::STAGE_NUMB.set(GAME_STAGE_);
  if (Scene_Manager* m = Scene_Manager::instance.get()) m->toLoadScene_Loading_togame();
}

void Select_Map::togo_mode_1(int numb_) { toDungeon_Go(kAdventureMode, numb_); }

void Select_Map::Set_Start_Stage() {}

void Select_Map::Stream_UI_Ticket() {}

}  // namespace rvd
