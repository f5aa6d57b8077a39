/*
 * Connects the option controls to stored preferences and to the objects that show them. The
 * switch, quality, zoom and automatic-taming handlers write the preference first and then call
 * SetUI methods that read it back, so the picture follows the store. The egg choice lives in the
 * battle's Selected_Tame_Egg instead and is drawn from the index passed in. For the end buttons,
 * SetUI_Unlock_Btns caches the player's level in NOWLV, and Check_Restart_Next_Btns_Ets_Mode
 * relies on that cache when it runs again alone.
 */
#include "battle/GameScript_Option_Game.hpp"

#include <cstddef>
#include <string>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/ControlKit.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/sound/InGameBgm.hpp"
#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd {

eng::Ref<GameScript_Option_Game> GameScript_Option_Game::instance;

namespace {

using control_kit::click_sound;

using MMS = GameScript_Adv_MMS;

/// The zoom steps: camera size, the anchor's height and the step's label.
struct ZoomStep {
  float size;
  float anchor_y;
  const char* label;
};
// Indexed directly by the stored "WideCam" value, so the entries must stay in step order; users
// check the range against kZoomSteps first.
constexpr ZoomStep kZoom[GameScript_Option_Game::kZoomSteps] = {{24, 0, "1"}, {28, -1, "2"}, {32, -2, "3"}};

/// The shown bonus's wording before the bracket ("Taming chance"), and its colours.
constexpr int kTamingBonusText = 668;
// Both colours open a tag that SetUI_Taming_Rare_Egg closes with "[-]".
constexpr const char* kBonusNone = "[FFFFFF]";
constexpr const char* kBonusSome = "[99FF66]";

/// The modes of the end buttons: the main line, the trials, the arena.
constexpr int kMainLine = 1;
// Modes are compared by order as well as by equality: 2 to 8 lie between the main line and the
// trials and share one rule.
constexpr int kTrials = 9;
constexpr int kArena = 11;

/// [0] shown and [1] hidden when `first`, the reverse otherwise.
void show_pair(const std::array<eng::Obj, 2>& pair, bool first) {
  show(pair[0], first);
  show(pair[1], !first);
}

/// Entry `i` of a list the scene fills, or nullptr outside it.
template <class T>
const T* entry(const std::vector<T>& list, int i) {
  // The pointer leads into the list itself, so it must not be kept across a change of the list; an
  // empty list gives nullptr for every index.
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

int player_level() { return DataManager::Instance()->gameData.playerLevel; }

}  // namespace

void GameScript_Option_Game::on_created() { instance = this; }

void GameScript_Option_Game::on_start() {
  Potion_Bar_Start();
  Set_Quality();
  // Must precede SetUI, which opens the page with this index.
  State_Option = 0;
  SetUI();
  SetUI_WideCam();
  SetUI_Unlock_Btns();
  SetUI_Taming_Auto(true);
  SetUI_Potion();
  Check_Unlock();
}

// ---- looks ------------------------------------------------------------------------------------------

void GameScript_Option_Game::Potion_Bar_Start() {
  // The reverse of SetUI_Pause_Potion_Bar, which copies the slider back into the preference.
  if (Bar_Red_Potion) Bar_Red_Potion->set_value(settings::Potion_float.get());
}

void GameScript_Option_Game::Set_Quality() {
  show(OFF_OB_WEATHER, settings::Ef_Weather.get() == 0);
  const bool glow_on = settings::Ef_UI_Glow.get() != 0;
  for (const eng::Obj& o : OFF_OB_UI_GLOW) show(o, !glow_on);
}

// Closes every page and dims every tab before opening the one at State_Option, so the previous tab
// need not be remembered. The zoom and the taming displays are not redrawn here.
void GameScript_Option_Game::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  for (const eng::Obj& page : UI_OPTION) show(page, false);
  for (const eng::Ref<eng::ui::Sprite>& tab : Sprite_Tap_Top)
    if (tab) tab->color = MMS::kColorOff;
  if (const eng::Obj* page = entry(UI_OPTION, State_Option)) show(*page, true);
  // The pointer tells whether the index is in range, the Ref behind it whether that slot is
  // filled. Without the database script the open tab keeps the off colour.
  if (const eng::Ref<eng::ui::Sprite>* tab = entry(Sprite_Tap_Top, State_Option); tab && *tab && db)
    (*tab)->color = db->Get_Color_Orange();

  for (const eng::Ref<eng::ui::Sprite>& s : Sprite_Performance)
    if (s) s->color = MMS::kColorOff;
  // A stored quality the panel has no sprite for lights none.
  if (const eng::Ref<eng::ui::Sprite>* s = entry(Sprite_Performance, settings::Performance.get()); s && *s)
    (*s)->color = MMS::kColorOn;

  // The page, tabs and quality are drawn by now; only the switch pictures need the database
  // script, and they keep their last look without it.
  if (!db) return;
  // The stored values are "off" flags: 0 asks for the picture with true, any other value with
  // false. That holds for texton1 too, despite its name.
  const auto on_off = [db](const eng::Ref<eng::ui::Sprite>& s, const IntSetting& off) {
    if (s) s->sprite_name = db->Get_String_Btn_On_Off(off.get() == 0);
  };
  on_off(Sprite_ONOFF_DAM_TEXT, settings::texton1);
  on_off(Sprite_ONOFF_SFX_BGM, settings::bgmoff);
  on_off(Sprite_ONOFF_SFX_EFFECT, settings::effectoff);
}

void GameScript_Option_Game::SetUI_WideCam() {
  const int step = settings::WideCam.get();
  // A stored step outside 0 to 2 leaves camera, anchor and label as they were.
  if (step < 0 || step >= kZoomSteps) return;
  const ZoomStep& z = kZoom[step];
  if (Cam_2D) Cam_2D->ortho_size = z.size;
  // An absolute position, so repeated calls do not add up: step 2 gives size 32, height -2 and
  // label "3" however often it is drawn.
  if (Pos_Cam) Pos_Cam->transform().set_position({0, z.anchor_y, 0});
  if (Label_Cam) Label_Cam->text = z.label;
}

void GameScript_Option_Game::SetUI_Potion() {
  Equiped_Trainer_Potion = DataManager::Instance()->gameData.Equiped_Potion_Trainer;
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  for (const eng::Ref<eng::ui::Sprite>& s : Sprite_Trainer_Potion)
    if (s) s->sprite_name = db->Get_Sprite_Potion(Equiped_Trainer_Potion);
}

void GameScript_Option_Game::Check_Unlock() {
  // Locked is the starting point, so a missing unlock manager leaves the button locked and its
  // touch area disabled.
  show(OB_LOCKED_SPDUP, true);
  if (Collider_Spdup) Collider_Spdup->set_enabled(false);
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  const int level = player_level();
  const bool open = unlock && level >= unlock->LV_SPD_UP;
  if (open) {
    show(OB_LOCKED_SPDUP, false);
    if (Collider_Spdup) Collider_Spdup->set_enabled(true);
  }
  // The hint shows on the level at which the button opens.
  show(OB_TUTORIAL_SPDUP, unlock && level == unlock->LV_SPD_UP);
}

// ---- handlers ---------------------------------------------------------------------------------------

void GameScript_Option_Game::totap_option(int numb_) {
  // The pages decide whether a tab exists, so a page without a tab sprite can still be opened.
  if (entry(UI_OPTION, numb_)) {
    State_Option = numb_;
    SetUI();
  }
  click_sound();
}

void GameScript_Option_Game::tocam() {
  const int step = settings::WideCam.get();
  // Step 2 wraps to (2 + 1) % 3 = 0. A value out of range is not written back.
  if (step >= 0 && step < kZoomSteps) settings::WideCam.set((step + 1) % kZoomSteps);
  SetUI();
  // Needed besides SetUI, which does not touch the camera or the zoom label.
  SetUI_WideCam();
  click_sound();
}

void GameScript_Option_Game::Btn_Fps(int numb_) {
  // Stored before SetUI, which lights the quality sprite from the preference and not from `numb_`.
  settings::Performance.set(numb_);
  if (DataBaseScript* db = DataBaseScript::instance.get()) db->Set_Quality_Setting(numb_);
  SetUI();
  click_sound();
  // Comes after the quality change, so the weather and glow replacements follow the effect
  // switches as they stand then.
  Set_Quality();
}

void GameScript_Option_Game::flip_switch(const IntSetting& setting) {
  // The flip has to come first, because SetUI draws from the stored value.
  setting.flip();
  SetUI();
  click_sound();
}

void GameScript_Option_Game::Btn_DamageText() { flip_switch(settings::texton1); }
void GameScript_Option_Game::Btn_Autoskill() { flip_switch(settings::autoskill); }
void GameScript_Option_Game::Btn_EFFECTSOUND() { flip_switch(settings::effectoff); }

void GameScript_Option_Game::Btn_BGM() {
  flip_switch(settings::bgmoff);
  // The music follows at once.
  if (InGameBgm* music = InGameBgm::instance.get()) music->SetBgm();
}

void GameScript_Option_Game::SetUI_Pause_Potion_Bar() {
  if (Bar_Red_Potion) settings::Potion_float.set(Bar_Red_Potion->value());
}

void GameScript_Option_Game::BTN_AUTO_TAMING(int numb_) {
  settings::AUTO_TAME.set(numb_);
  // Both switch pairs are redrawn, but `false` leaves the UI_BTNS_AUTO_TAMING pair as it is.
  SetUI_Taming_Auto(false);
  click_sound();
}

void GameScript_Option_Game::BTN_AUTO_TAMING_OPTION(int numb_) {
  settings::AUTO_TAME.set(numb_);
  SetUI_Taming_Auto(true);
  click_sound();
}

void GameScript_Option_Game::BTN_AUTO_RARE_EGG(int numb_) {
  settings::EGG_USE_ON.set(numb_);
  const MMS* manager = MMS::instance.get();
  GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  if (manager && battle) {
    // The monster's element is used as an index into Now_Eggs, so a kind outside the array counts
    // as no eggs.
    const auto eggs_of = [manager](int kind) {
      return kind >= 0 && kind < MMS::kEggKinds ? manager->Now_Eggs[static_cast<std::size_t>(kind)] : 0;
    };
    // With none left of the wanted kind the earlier choice stays, though the preference has
    // changed: for `numb_` 0, element 3 and no eggs of kind 3, Selected_Tame_Egg is not touched.
    if (numb_ == 1 && eggs_of(0) > 0)
      battle->Selected_Tame_Egg = 0;
    else if (numb_ == 0 && eggs_of(battle->GET_MONSTER_ELEMENTAL) > 0)
      battle->Selected_Tame_Egg = battle->GET_MONSTER_ELEMENTAL;
  }
  SetUI_Taming_Rare_Egg_OnOff();
  click_sound();
}

void GameScript_Option_Game::toselect_tame_egg(int egg_index_) {
  GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  // Refused before anything is written, so the chosen egg and its marker stay as they are during a
  // throw.
  if (battle && battle->State_Taming > GameScript_Adv_Battle::kTamingChoosing) {
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Error(0);
    return;
  }
  // Stored before the drawing, which ends by making the battle redraw its own taming display.
  if (battle) battle->Selected_Tame_Egg = egg_index_;
  SetUI_Taming_Rare_Egg(egg_index_);
  click_sound();
}

// ---- taming displays ----------------------------------------------------------------------------------

void GameScript_Option_Game::SetUI_Taming_Auto(bool bool_with_btns) {
  const bool on = settings::AUTO_TAME.get() != 0;
  show_pair(ONOFF_AUTO_TAMING, on);
  show_pair(ONOFF_AUTO_TAMING_OPTION, on);
  if (bool_with_btns) SetUI_Taming_Auto_Btns();
}

void GameScript_Option_Game::SetUI_Taming_Auto_Btns() { show_pair(UI_BTNS_AUTO_TAMING, settings::AUTO_TAME.get() != 0); }

void GameScript_Option_Game::SetUI_Taming_Rare_Egg_OnOff() {
  // 0 means element eggs, so the first object of each pair shows at 0 and the second at any other
  // value.
  const bool element_eggs = settings::EGG_USE_ON.get() == 0;
  show_pair(ONOFF_RARE_EGG, element_eggs);
  show_pair(ONOFF_RARE_EGG_OPTION, element_eggs);
}

void GameScript_Option_Game::SetUI_Taming_Rare_Egg(int egg_index_) {
  const MMS* manager = MMS::instance.get();
  GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  for (const eng::Obj& marker : OB_SELECTED_RARE_EGG) show(marker, false);
  if (const eng::Obj* marker = entry(OB_SELECTED_RARE_EGG, egg_index_)) show(*marker, true);
  const auto eggs_of = [manager](int kind) {
    return manager && kind >= 0 && kind < MMS::kEggKinds ? manager->Now_Eggs[static_cast<std::size_t>(kind)] : 0;
  };
  // A label's position in the list is its egg kind; without the manager every count shows 0.
  for (std::size_t i = 0; i < Label_Numb_Have_Egg.size(); ++i)
    if (Label_Numb_Have_Egg[i]) Label_Numb_Have_Egg[i]->text = int_text(eggs_of(static_cast<int>(i)));

  const int element = battle ? battle->GET_MONSTER_ELEMENTAL : 0;
  Persent_up_Taming = db ? db->Get_Persent_Up_Taming_by_Eggs(egg_index_, element) : 0;
  Persent_up_Taming_Text = db ? db->Get_String_Up_Text(Persent_up_Taming) : std::string();
  // A bonus of 0 is written in the first colour, 25 or 100 in the second.
  string_color_taming_persent = Persent_up_Taming < 1 ? kBonusNone : kBonusSome;
  if (Label_Persent_View_Taming) {
    const DataTableManager* tables = DataTableManager::Instance.get();
    // The colour covers only the bonus text; "[-]" ends it before the closing bracket.
    Label_Persent_View_Taming->text = (tables ? tables->GetLanguageData(kTamingBonusText) : std::string()) + "(" +
                                      string_color_taming_persent + Persent_up_Taming_Text + "[-]) ";
  }
  // Looks only: one egg left gives full alpha, none gives half, and the button's input is not
  // changed here.
  if (Sprite_Alpha_Tame_Now) Sprite_Alpha_Tame_Now->color.a = eggs_of(egg_index_) < 1 ? kEmptyEggAlpha : 1.0f;

  SetUI_Taming_Rare_Egg_OnOff();
  if (battle) battle->SETUI_Taming();
  SetUI_Fruit();
}

void GameScript_Option_Game::SetUI_Fruit() {
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  if (!battle) return;
  // Starts at 1, so a label in entry 0 is never written; a list shorter than the fruit kinds is
  // simply filled as far as it goes.
  for (int fruit = 1; fruit < GameScript_Adv_Battle::kFruitKinds; ++fruit)
    if (const eng::Ref<eng::ui::Label>* label = entry(Label_Numb_Have_Fruit, fruit); label && *label)
      (*label)->text = int_text(battle->Fruit_Have[static_cast<std::size_t>(fruit)]);
}

// ---- end buttons --------------------------------------------------------------------------------------

void GameScript_Option_Game::SetUI_Unlock_Btns() {
  // Must be set before Check_Restart_Next_Btns_Ets_Mode, which tests this copy and does not read
  // the level again.
  NOWLV = player_level();
  // Both groups are hidden first, so at most one of them shows afterwards.
  show(BTN_NEXT_RESTART_ALL, false);
  show(BTN_NEXT_RESTART_ALL_ETC_MODE, false);
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  const bool next_open = unlock && NOWLV >= unlock->LV_NEXT_BTN_On;
  const MMS* manager = MMS::instance.get();
  // Without the manager the battle is treated as the main line.
  const int mode = manager ? manager->GAME_MODE : kMainLine;
  if (next_open) show(mode <= kMainLine ? BTN_NEXT_RESTART_ALL : BTN_NEXT_RESTART_ALL_ETC_MODE, true);
  Check_Restart_Next_Btns_Ets_Mode();
  show(UI_BTN_TAMING_GIVEUP, unlock && NOWLV >= unlock->LV_TAME_GIVEUP_BTN_On);
}

void GameScript_Option_Game::Check_Restart_Next_Btns_Ets_Mode() {
  const MMS* manager = MMS::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  if (!manager || !db) return;
  NOW_MODE_INS = manager->GAME_MODE;
  MAX_STAGE_INS = db->Get_Max_Stage_Dungeon(NOW_MODE_INS);
  NOW_STAGE_INS = manager->GAME_STAGE;
  // Below this level SetUI_Unlock_Btns has left both groups hidden, so their buttons need no
  // state.
  if (!unlock || NOWLV < unlock->LV_NEXT_BTN_On) return;
  if (NOW_MODE_INS <= kMainLine) {
    // With 10 stages the button shows on stage 9 and is hidden on stage 10; the main line uses no
    // tickets.
    show(BTN_NEXT, NOW_STAGE_INS < MAX_STAGE_INS);
    return;
  }
  show(OB_TICKET_ETC, false);
  // Cleared on every run, since the mode branches below only set the flags they need.
  Bool_Ticket_On = Bool_Can_Play_Next = Bool_Etc_Restart_Btn = Bool_Etc_Next_Btn = false;
  Now_Ticket = db->Now_Dungeon_Ticket(NOW_MODE_INS);
  Max_Ticket = db->Max_Dungeon_Ticket(NOW_MODE_INS);
  Bool_Can_Play_Next = db->Check_Mode_Ticket_On(NOW_MODE_INS);
  Bool_Etc_Next_Btn = NOW_STAGE_INS < MAX_STAGE_INS;
  // Mode 5 on stage 3 of 10 gets the ticket counter, restart and next; the trials get the same
  // without the counter.
  if (NOW_MODE_INS < kTrials) {
    Bool_Ticket_On = Bool_Etc_Restart_Btn = true;
  } else if (NOW_MODE_INS == kTrials) {
    Bool_Etc_Restart_Btn = true;
  } else if (NOW_MODE_INS == kArena) {
    Bool_Ticket_On = Bool_Etc_Restart_Btn = true;
    // Overrides the stage comparison above: the arena has no next button even below its last
    // stage.
    Bool_Etc_Next_Btn = false;
  }
  // The tower (10) and the modes above the arena keep only the next button.

  show(BTN_RESTART_ETC_MODE, Bool_Etc_Restart_Btn);
  show(BTN_NEXT_ETC_MODE, Bool_Etc_Next_Btn);
  show(OB_TICKET_ETC, Bool_Ticket_On);
  if (Label_Ticket_Etc_Mode) Label_Ticket_Etc_Mode->text = int_text(Now_Ticket) + " / " + int_text(Max_Ticket);
  if (Sprite_Ticket_Etc_Mode) Sprite_Ticket_Etc_Mode->sprite_name = db->Get_Sprite_Key(NOW_MODE_INS);
  // Lack of a ticket only dims the two buttons and does not hide them; can_play_next() gives the
  // same answer to callers.
  const float alpha = Bool_Can_Play_Next ? 1.0f : kNoTicketAlpha;
  if (Sprite_Btn_Next_Etc_Mode) Sprite_Btn_Next_Etc_Mode->color.a = alpha;
  if (Sprite_Btn_Restart_Etc_Mode) Sprite_Btn_Restart_Etc_Mode->color.a = alpha;
}

}  // namespace rvd
