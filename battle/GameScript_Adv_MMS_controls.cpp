// The battle controls of the scene manager: pause and resume, the back key, the game-speed and
// automatic-skill buttons, the end buttons and the repeat series with its drop preview.
#include <array>
#include <cstddef>
#include <string>

#include "battle/ControlKit.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/IEquipmentView.hpp"
#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Database_Etc.hpp"
#include "rules/Numbers.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "shell/flow/Scene_Manager.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {

namespace {

using control_kit::click_sound;

/// The speed steps: time scale, label and the colour of the arrow and label. The label names the
/// step, not the scale: the first step runs at 1.25, the second at 1.5.
struct SpeedStep {
  float scale;
  const char* label;
  eng::Color color;
};
// The rows are indexed directly by the stored GAMESPEED value, so their order is tied to the
// kSpeed constants below. Row 0 is the normal speed: it keeps the label of the first step but
// draws it in the off colour.
constexpr std::array<SpeedStep, 3> kSpeedSteps{{
    {1.0f, "1.5X", GameScript_Adv_MMS::kColorOff},
    {1.25f, "1.5X", GameScript_Adv_MMS::kColorOn},
    {1.5f, "2.0X", GameScript_Adv_MMS::kColorFast},
}};
// These numbers are what the GAMESPEED setting stores as well as row indexes, so renumbering them
// would change the meaning of settings already saved.
constexpr int kSpeedOff = 0;
constexpr int kSpeedFirst = 1;
constexpr int kSpeedSecond = 2;
/// The text of the repeat button ("Repeat"), followed by " x30".
constexpr int kRepeatButtonText = 34;
/// The main stage line, which always shows the drop preview.
constexpr int kMainLine = 1;

Scene_Manager* scenes() { return Scene_Manager::instance.get(); }

}  // namespace

// ---- pause and resume -------------------------------------------------------------------------------

void GameScript_Adv_MMS::topause() {
  // Only a running fight can be paused. In any other state nothing changes except that the click
  // at the end still sounds.
  if (State_UI == kStateFight) {
    State_UI = kStatePause;
    SetUI();
    engine().time().set_scale(0);
  }
  click_sound();
}

void GameScript_Adv_MMS::toresume() {
  if (State_UI == kStatePause) {
    State_UI = kStateFight;
    SetUI();
    // Time_Scale_GameSpeed still holds the chosen speed because pausing zeroes only the engine's
    // scale. A fight paused at 1.25 therefore resumes at 1.25.
    engine().time().set_scale(Time_Scale_GameSpeed);
  }
  click_sound();
}

void GameScript_Adv_MMS::check_back_key() {
  if (!engine().input().key_down(eng::Key::Escape)) return;
  // The two branches exclude each other on purpose. topause() already changes State_UI, so a
  // second independent check would resume the fight on the same key press.
  if (State_UI == kStateFight)
    topause();
  else if (State_UI == kStatePause)
    toresume();
}

void GameScript_Adv_MMS::topause_game() {
  const State_Manager* state = State_Manager::instance.get();
  // The fight state is tested here although topause() tests it too, because topause() would
  // otherwise play its click outside a fight.
  if (state && state->UI_ACTIVE && State_UI == kStateFight) topause();
}

// ---- game speed and automatic skill -----------------------------------------------------------------

void GameScript_Adv_MMS::SetUI_Option() {
  // Redraws both buttons from the stored settings and derives Time_Scale_GameSpeed from them. It
  // never touches the engine clock, so a caller that wants the new speed at once must set the
  // scale afterwards.
  const DataBaseScript* db = DataBaseScript::instance.get();
  const eng::Color skill = settings::AUTOSKILL.get() != 0 ? kColorOn : kColorOff;
  if (Sprite_AutoSkill) Sprite_AutoSkill->color = skill;
  if (Label_AutoSkill) Label_AutoSkill->color = skill;

  const int speed = settings::GAMESPEED.get();
  // A stored value outside 0 to 2 has no row in the table. The speed button and
  // Time_Scale_GameSpeed then keep what they had, while the skill colours above are already
  // updated.
  if (speed < kSpeedOff || speed > kSpeedSecond) return;
  const SpeedStep& step = kSpeedSteps[static_cast<std::size_t>(speed)];
  // Exactly one of the two objects is visible: entry 0 for either raised speed, entry 1 for normal
  // speed.
  show(OB_ONOFF_GAMESPEED[0], speed != kSpeedOff);
  show(OB_ONOFF_GAMESPEED[1], speed == kSpeedOff);
  if (Sprite_GameSpeed && db) Sprite_GameSpeed->sprite_name = db->Get_String_Btn_Tap_GameSpeed(speed);
  if (Sprite_GameSpeed_Arrow) Sprite_GameSpeed_Arrow->color = step.color;
  if (Label_GameSpeed) {
    Label_GameSpeed->color = step.color;
    Label_GameSpeed->text = step.label;
  }
  Time_Scale_GameSpeed = step.scale;
}

// Each press moves one step through the cycle. With the second step open, the setting goes 0, 1,
// 2, 0; below the required player level it goes 0, 1, 0.
void GameScript_Adv_MMS::BTN_15X() {
  const int speed = settings::GAMESPEED.get();
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  // Without the unlock levels the second step stays closed.
  const bool second_open = unlock && DataManager::Instance()->gameData.playerLevel >= unlock->LV_SPD_UP_2X;
  // A stored value outside the three steps matches no branch and is written back unchanged.
  int next = speed;
  if (speed == kSpeedOff)
    next = kSpeedFirst;
  else if (speed == kSpeedFirst)
    next = second_open ? kSpeedSecond : kSpeedOff;
  else if (speed == kSpeedSecond)
    next = kSpeedOff;
  settings::GAMESPEED.set(next);
  // This must come before the scale is set, since it is what turns the new setting into
  // Time_Scale_GameSpeed.
  SetUI_Option();
  engine().time().set_scale(Time_Scale_GameSpeed);
  click_sound();
}

void GameScript_Adv_MMS::GameSpeed_Change() { engine().time().set_scale(Time_Scale_GameSpeed); }

void GameScript_Adv_MMS::BTN_SK_AUTO() {
  settings::AUTOSKILL.flip();
  SetUI_Option();
  click_sound();
}

// ---- leaving or replaying the stage -----------------------------------------------------------------

void GameScript_Adv_MMS::toexit() {
  // A paused fight has scale 0 and a fast one up to 1.5. The scale belongs to the engine, so it is
  // put back to 1 before the scene changes.
  engine().time().set_scale(1);
  // Start_Repeat_Battle() reads this setting, and 0 means that no series is running.
  settings::REPEAT_NUM.set(0);
  if (Scene_Manager* s = scenes()) s->toLoadScene_Loading_tolobby_by_GameScene();
}

// Shared path of the restart and next buttons. When the ticket check refuses the mode, or the
// rules are absent, the stored stage and repeat count stay as they were and no scene is loaded.
void GameScript_Adv_MMS::replay_with_ticket(int stage_) {
  engine().time().set_scale(1);
  const DataBaseScript* db = DataBaseScript::instance.get();
  // The ticket is spent by the next clear's save, not here.
  if (!db || !db->Check_Mode_Ticket_On(GAME_MODE)) return;
  settings::STAGE_NUMB.set(stage_);
  settings::REPEAT_NUM.set(0);
  if (Scene_Manager* s = scenes()) s->toLoadScene_Loading_togame();
}

void GameScript_Adv_MMS::torestart() { replay_with_ticket(GAME_STAGE); }
void GameScript_Adv_MMS::torestart_clear() { replay_with_ticket(GAME_STAGE); }
void GameScript_Adv_MMS::tonext_clear() { replay_with_ticket(GAME_STAGE + 1); }

// ---- repeat series ----------------------------------------------------------------------------------

void GameScript_Adv_MMS::torestart_10x() {
  engine().time().set_scale(1);
  const DataBaseScript* db = DataBaseScript::instance.get();
  // The setting counts the battles left including the one about to load, so a series starts at the
  // full maximum. Without the rules, the maximum this object already holds is used.
  settings::REPEAT_NUM.set(db ? db->Repeat_AutoBattle_Numb() : Max_Repeat_Num);
  if (Scene_Manager* s = scenes()) s->toLoadScene_Loading_togame();
}

void GameScript_Adv_MMS::torepeat_10x_onoff() {
  // The flag means "leave the series", the reverse of the checkmark: false shows checkmark_on and
  // lets the series go on.
  Bool_Repeat_10x_Exit = !Bool_Repeat_10x_Exit;
  set_repeat_checkmark();
  click_sound();
}

void GameScript_Adv_MMS::set_repeat_checkmark() {
  if (Sprite_Onoff_Repeat_10x) Sprite_Onoff_Repeat_10x->sprite_name = Bool_Repeat_10x_Exit ? "checkmark_off" : "checkmark_on";
}

void GameScript_Adv_MMS::Start_Repeat_Battle() {
  // Everything the series can show is hidden first, and the code below turns back on only what
  // this battle needs.
  bool_view_drop_item = bool_view_topright_drop_item = false;
  for (const eng::Obj& o : UI_REPEATS) show(o, false);
  show(UI_REPEATS_Drop_Item, false);
  show(UI_REPEATS_Drop_Item_Option, false);
  Repeat_Num = settings::REPEAT_NUM.get();
  // The maximum is refreshed before the button text and the counter, which both use it.
  if (const DataBaseScript* db = DataBaseScript::instance.get()) Max_Repeat_Num = db->Repeat_AutoBattle_Numb();
  if (Label_Max_Repeat_Btn) {
    const DataTableManager* tables = DataTableManager::Instance.get();
    Label_Max_Repeat_Btn->text =
        (tables ? tables->GetLanguageData(kRepeatButtonText) : std::string()) + " x" + int_text(Max_Repeat_Num);
  }
  Bool_Repeat_10x_Exit = false;
  set_repeat_checkmark();
  if (Repeat_Num > 0) {
    show(UI_BTNS_CLEAR, false);
    for (const eng::Obj& o : UI_REPEATS) show(o, true);
    // Repeat_Num counts down while the player sees a count going up. With a maximum of 30, a
    // remaining 30 gives "1 / 30" and a remaining 29 gives "2 / 30".
    const std::string counter = int_text(Max_Repeat_Num - Repeat_Num + 1) + " / " + int_text(Max_Repeat_Num);
    for (const eng::Ref<eng::ui::Label>& label : Label_Repeats)
      if (label) label->text = counter;
    bool_view_drop_item = bool_view_topright_drop_item = true;
  }
  // Outside a series the main line sets only this flag, so the top-right panel stays hidden and
  // just the option panel shows the drops.
  if (GAME_MODE == kMainLine) bool_view_drop_item = true;
  if (bool_view_drop_item) show_drop_preview();
}

void GameScript_Adv_MMS::show_drop_preview() {
  const Map_Csv_Manager* stages = Map_Csv_Manager::instance.get();
  if (!stages) return;
  const int monster = stages->Get_Map_Drop_Monster(GAME_MODE, GAME_STAGE);
  const std::array<int, 2> eq1 = stages->Get_Map_Drop_Eq_1(GAME_MODE, GAME_STAGE);
  const std::array<int, 2> eq2 = stages->Get_Map_Drop_Eq_2(GAME_MODE, GAME_STAGE);
  // Each entry is a pair of item kind and index. The monster lookup returns only an index, so kind
  // 0, the monsters, is added here; the equipment lookups already return pairs.
  const std::array<std::array<int, 2>, kDropPreviewIcons> items{{{0, monster}, eq1, eq2}};
  const auto draw = [&items](const std::array<eng::Obj, kDropPreviewIcons>& icons) {
    // An empty icon slot, or an icon without an equipment view, is skipped and the others are
    // still drawn.
    for (std::size_t i = 0; i < icons.size(); ++i)
      if (IEquipmentView* view = icons[i] ? icons[i]->find<IEquipmentView>() : nullptr) view->SetEquipments(items[i][0], items[i][1]);
  };
  if (bool_view_topright_drop_item) {
    show(UI_REPEATS_Drop_Item, true);
    draw(Repeat_Battle_VIEW_ITEMS);
  }
  show(UI_REPEATS_Drop_Item_Option, true);
  draw(Repeat_Battle_VIEW_ITEMS_Option);
  const std::array<float, 3> chances = stages->Get_Map_Drop_Items_Persent(GAME_MODE, GAME_STAGE);
  const Database_Etc* etc = Database_Etc::instance.get();
  for (std::size_t i = 0; i < Label_Persent_Drop_Item_Option.size(); ++i) {
    eng::ui::Label* label = Label_Persent_Drop_Item_Option[i].get();
    if (!label || !etc) continue;
    label->text = etc->Get_String_Drop_Persent_Text(chances[i]);
    label->color = etc->Get_Color_Drop_Persent_Text(chances[i]);
  }
}

// With no series running this does nothing. Otherwise the exit flag decides: either the next
// battle is scheduled after a wait, or the series ends here.
void GameScript_Adv_MMS::Clear_End_Auto_Check() {
  if (Repeat_Num <= 0) return;
  if (!Bool_Repeat_10x_Exit) {
    start_routine(Wait_Check_Repeat(), "Wait_Check_Repeat");
    return;
  }
  // Start_Repeat_Battle() hid the clear buttons for the series, so they are brought back when the
  // player has chosen to leave it.
  show(UI_BTNS_CLEAR, true);
  for (const eng::Obj& o : UI_REPEATS) show(o, false);
}

eng::Routine GameScript_Adv_MMS::Wait_Check_Repeat() {
  co_await eng::seconds(kRepeatWait);
  torepeat_auto();
}

void GameScript_Adv_MMS::torepeat_auto() {
  engine().time().set_scale(1);
  // The count is taken from Repeat_Num, read when this battle started, and the next battle picks
  // up the lowered value from the setting. A battle started with 30 stores 29.
  settings::REPEAT_NUM.set(Repeat_Num - 1);
  if (Scene_Manager* s = scenes()) s->toLoadScene_Loading_togame();
}

}  // namespace rvd
