/*
 * Drives one stage from scene load to result. It reads the chosen stage from the preferences,
 * copies what the fight needs from the player's record into its own members, and runs a timed
 * start sequence that hands the party to the battle controller. From then on each frame shows the
 * panels of `State_UI`, ticks the trainer's two cooldowns and handles the end of the game once.
 * `State_UI` is the shared switch: this code and the battle controller both write it, and the next
 * frame acts on it. The record must be loaded before the start sequence runs, since that uses the
 * trainer's level and the party.
 */
#include "battle/GameScript_Adv_MMS.hpp"

#include <cstddef>
#include <iterator>
#include <string>

#include "battle/BattleKit.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "data/record/DataManager.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "shell/flow/State_Manager.hpp"
#include "shop/potions/Shop_Battle_Manager.hpp"

namespace rvd {

// Set in on_created. The battle controller's HUD and taming code reach the potion, egg and
// cooldown values through it and test it for null first.
eng::Ref<GameScript_Adv_MMS> GameScript_Adv_MMS::instance;

namespace {


/// The panels the states show, in the order of `kPanelsOf`'s bits.
enum Panel : unsigned {
  // Bit n belongs to entry n of the `panels` list in SetUI, so a new panel must take the same
  // position in both.
  kStart = 1u << 0,
  kGame = 1u << 1,
  kInfo = 1u << 2,
  kPause = 1u << 3,
  kClearWait = 1u << 4,
  kOverWait = 1u << 5,
  kClear = 1u << 6,
  kOver = 1u << 7,
  kTaming = 1u << 8,
  kPotionShop = 1u << 9,
};

/// The panels shown in states 0 to 9; every panel not named is hidden.
constexpr unsigned kPanelsOf[] = {
    kGame | kInfo,        // 0 fighting
    kPause,               // 1 paused
    kInfo,                // 2 the wave's enemies are down
    kTaming,              // 3 taming
    kStart | kInfo,       // 4 start
    kInfo | kOverWait,    // 5 defeat under way
    kInfo | kClearWait,   // 6 clear under way
    0,                    // 7 the party has left
    kOver | kPotionShop,  // 8 game over
    kClear | kPotionShop, // 9 stage cleared
};

/// The potion kinds whose strengths the units read.
constexpr int kRedPotion = 0;
constexpr int kOrangePotion = 2;
constexpr int kWhitePotion = 3;
constexpr int kYellowPotion = 6;
/// The trainer-potion button while no potion is left.
constexpr float kEmptyButtonAlpha = 0.5f;
/// The battle title's colour.
constexpr eng::Color kTitleYellow{1, 1, 0, 1};

/// An entry of a record array; 0 for an index outside it (a broken record).
template <class A>
auto record_entry(const A& array, int index) -> typename A::value_type {
  return index >= 0 && static_cast<std::size_t>(index) < array.size() ? array[static_cast<std::size_t>(index)]
                                                                      : typename A::value_type{};
}

/// A cooldown's elapsed time grows by `delta` up to `max`; the ratio is 0 for a cooldown of 0 or
/// less, so a skill without one is never ready.
float tick_cooldown(float& stream, float max, float delta) {
  // The sum may pass `max` for one call: with `max` 10, 9.99 plus 0.02 gives 10.01 and a ratio
  // just above 1, and the next call sets it back to 10. Callers therefore test for >= 1, not for
  // equality.
  if (stream < max)
    stream += delta;
  else
    stream = max;
  return max > 0 ? stream / max : 0.0f;
}

}  // namespace

// ---- creation and scene start ---------------------------------------------------------------------

void GameScript_Adv_MMS::on_created() {
  instance = this;
  if (State_Manager* state = State_Manager::instance.get()) {
    state->UI_ACTIVE = true;
    state->State_Scene = 1;
    state->Bool_Lobby = false;
    state->State_Scene_This = State_Manager::STATE_SCENE::GAME_BATTLE;
  }
  Game_Play_Time = 0;
  // The stage choice arrives through these two preferences. The wave count, the map, the titles,
  // the waves and the drops are all looked up by this pair, so it has to be read first.
  GAME_MODE = eng::prefs().get_int("MODE");
  GAME_STAGE = eng::prefs().get_int("STAGE_NUMB");
  Bool_Monster_Saved_Hp_Skcoldtime = false;
  GAME_Wave_Now = 0;
  // This is the index of the last wave, not the number of waves: 4 means five waves, 0 to 4. The
  // wave display adds 1 for the player.
  if (const Map_Csv_Manager* stages = Map_Csv_Manager::instance.get())
    GAME_Wave_Max = stages->Get_Map_Max_Wave(GAME_MODE, GAME_STAGE);
  State_UI = kStateStart;
  Time_Scale_GameSpeed = 1;
  SetUI_Option();
  eng::time().set_scale(Time_Scale_GameSpeed);
}

// The record is loaded first because the later steps depend on its copies. The map is set up here,
// but the monsters wait until the start sequence has ended.
void GameScript_Adv_MMS::on_start() {
  PlayerData_Load_Adv();
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) {
    battle->SetMap_Start(GAME_MODE, GAME_STAGE);
    if (const Map_Csv_Manager* stages = Map_Csv_Manager::instance.get())
      battle->MAX_THIS_DUNGEON_ALL_MONSTER = stages->Get_Map_Max_Monsters(GAME_MODE, GAME_STAGE);
  }
  // The routine begins by waiting a frame, so its titles and wave row are drawn only after the
  // rest of this method has run.
  start_routine(WaitStart(), "WaitStart");
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get()) fx->ToScreen_Black(true);
  // The option panel, which starts after the manager, then applies the zoom preference.
  if (Cam_2D) Cam_2D->ortho_size = kCameraSize;
  State_All = 0;
  SetUI_All();
  Start_Repeat_Battle();
}

// Fills the battle's working copies. Spending during the fight lowers these members, as
// Trainer_Throw_Egg does with `Now_Eggs`, and leaves the record alone. Absent rule tables give 0
// for the trainer's skill and the monsters' data.
void GameScript_Adv_MMS::PlayerData_Load_Adv() {
  const GameData& data = DataManager::Instance()->gameData;
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  Equiped_Skin = data.Equiped_Skin;
  Trainer_Lv = data.playerLevel;
  Trainer_Skill_Index = data.Equiped_Skill;
  Trainer_Skill_Coldtime_Max = db ? db->Get_Trainer_Skill_Coldtime(Trainer_Skill_Index) : 0;
  // The skill starts uncharged and must run its full cooldown first, unlike the trainer potion
  // below, which starts full.
  Trainer_Skill_Coldtime_Stream = 0;
  Trainer_Skill_Value = db ? db->Get_Trainer_Skill_Value(Trainer_Skill_Index) : 0;
  for (int i = 0; i < kPartySlots; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // An empty or absent slot gives 0. The slots past `kFightingSlots` are read here too, but
    // afterwards only their `Index_Monster` is cleared; their grade, level and other values stay.
    const int mon = record_entry(data.Equiped_0_Mon, i);
    Index_Monster[k] = mon;
    Grade_Monster[k] = qel ? qel->Get_Grade_by_mon_index(mon) : 0;
    Rare_Monster[k] = qel ? qel->Get_Rare_by_mon_index(mon) : 0;
    Level_Monster[k] = qel ? qel->Get_Level_by_mon_index(mon) : 0;
    Ele_Monster[k] = qel ? qel->Get_Elemental_by_mon_index(mon) : 0;
    Monster_Hp[k] = 1;
    Monster_Skill_Coldtime[k] = 0;
  }
  // At most four monsters enter the battle, whatever the record holds in slots 4 and 5.
  for (int i = kFightingSlots; i < kPartySlots; ++i) Index_Monster[static_cast<std::size_t>(i)] = 0;
  for (int k = 0; k < kEggKinds; ++k) Now_Eggs[static_cast<std::size_t>(k)] = record_entry(data.Egg_Have, k);
  // Below the level of the taming give-up button a player always has one basic egg for the battle;
  // the record changes only when the egg is used and the result saved.
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  // Only an empty count is raised: 0 becomes 1, while 3 stays 3. Without the unlock table no egg
  // is added.
  if (unlock && data.playerLevel < unlock->LV_TAME_GIVEUP_BTN_On && Now_Eggs[0] <= 0) Now_Eggs[0] = 1;
  Now_Potion = record_entry(data.Potion_Have, 0);
  Now_Equiped_Trainer_Potion_Index = data.Equiped_Potion_Trainer;
  // An equipped index outside the record counts as no potion, which dims the button and blocks
  // both manual and automatic use.
  Now_Trainer_Potion = record_entry(data.Potion_Have, Now_Equiped_Trainer_Potion_Index);
  // The counts above are set even without the rule tables; only the potion strengths and times
  // below need them.
  if (!db) return;
  const int trainer_potion = Now_Equiped_Trainer_Potion_Index;
  Bool_Can_Auto_Trainer_Potion = db->Check_Bool_Can_Auto_Potion(trainer_potion);
  Red_Potion_Persent = db->Get_Potion_Ability_Persent(kRedPotion);
  Red_Potion_Plus = db->Get_Potion_Heal_Ability_Plus_Final(kRedPotion);
  On_Red_Potion = false;
  Trainer_Potion_Duration_Time = db->Get_Potion_Duration(trainer_potion);
  // The trainer potion is ready at once.
  Coldtime_Max_Trainer_Potion = Coldtime_Stream_Trainer_Potion =
      static_cast<float>(db->Get_Potion_Coldtime(trainer_potion));
  Orange_Potion_Persent = db->Get_Potion_Ability_Persent(kOrangePotion);
  Orange_Potion_Plus = db->Get_Potion_Heal_Ability_Plus_Final(kOrangePotion);
  White_Potion_Persent = db->Get_Potion_Ability_Persent(kWhitePotion);
  White_Potion_Plus = db->Get_Potion_Heal_Ability_Plus_Final(kWhitePotion);
  // For this kind the table's percent entry is used as a time, not as a share of HP.
  Yello_Potion_Undead_Time = static_cast<float>(db->Get_Potion_Ability_Persent(kYellowPotion));
  AB12_Potion_Ability_Up = 1;
}

// ---- the start sequence -----------------------------------------------------------------------------

eng::Routine GameScript_Adv_MMS::WaitStart() {
  co_await eng::next_frame();
  State_UI = kStateStart;
  SetUI_Once();
  co_await eng::seconds(kStartPanelSeconds);
  Start_Game_0_Check();
}

bool GameScript_Adv_MMS::Check_Tutorial_Exist() const {
  // Unsigned, so a negative level counts as above 3.
  return static_cast<unsigned>(Trainer_Lv) <= kLastTutorialLevel;
}

// The fork of the start sequence: a tutorial level stops here and leaves the countdown to the
// popup, while other levels go straight to Start_Game_1.
void GameScript_Adv_MMS::Start_Game_0_Check() {
  if (Check_Tutorial_Exist()) {
    // The battle waits for the popup: closing it starts the countdown.
    if (EffectManager* hub = EffectManager::instance.get()) hub->SystemMessage_Tuto_View_InGame(Trainer_Lv);
    return;
  }
  Start_Game_1();
}

void GameScript_Adv_MMS::Start_Game_1() { start_routine(Wait_Start_Game_2(), "Wait_Start_Game_2"); }

// The fight state is set before the monsters are made, so play time starts counting from here.
// SetUI is called at once so that the panels change without waiting for the next on_frame.
eng::Routine GameScript_Adv_MMS::Wait_Start_Game_2() {
  co_await eng::seconds(kCountdownSeconds);
  State_UI = kStateFight;
  SetUI();
  Start_Game_Make_Monsters();
}

void GameScript_Adv_MMS::Start_Game_Make_Monsters() {
  GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  if (!battle) return;
  // The party is passed as a copy with its empty slots still in it as 0, so a monster's position
  // in the list remains its party slot.
  battle->SetWave_Setting(GAME_MODE, GAME_STAGE, std::vector<int>(Index_Monster.begin(), Index_Monster.end()),
                          GAME_Wave_Now);
  battle->SetDrop_Items_Data(GAME_MODE, GAME_STAGE);
}

void GameScript_Adv_MMS::SetUI_Once() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const std::string title = db ? db->Get_String_Dungeon_Name(GAME_MODE, GAME_STAGE, true) : std::string();
  for (const auto* label : {&Label_Mode_Stage, &Label_Mode_Stage_Option, &Label_Mode_Stage_Clear, &Label_Mode_Stage_Over})
    set_text(*label, title);
  if (Sprite_Color_Mode_Stage) Sprite_Color_Mode_Stage->color = kTitleYellow;
  SetUI_Monster_UI();
  SetUI_Wave(true);
}

// ---- the wave display -----------------------------------------------------------------------------------

void GameScript_Adv_MMS::SetUI_Wave(bool Start_Once_) {
  // Both numbers are indices from 0. With wave 1 of a last wave 4 the label reads "2 / 5", marks 0
  // and 1 show as reached and the arrow stands at 1.
  set_text(Label_Wave_Number, int_text(GAME_Wave_Now + 1) + " / " + int_text(GAME_Wave_Max + 1));
  // The scene lays out markers for its longest stage; a wave past them is left unmarked.
  const auto mark = [](const std::vector<eng::Obj>& row, int i, const char* name) {
    if (i >= 0 && static_cast<std::size_t>(i) < row.size()) {
      show(row[static_cast<std::size_t>(i)], true);
    } else {
      eng::log().warning("GameScript_Adv_MMS: no " + std::string(name) + " for wave " + int_text(i));
    }
  };
  if (Start_Once_) {
    // Hides the whole row first, because the scene may hold more markers than this stage has
    // waves.
    for (const eng::Obj& o : OB_WAVE_ACTIVE) show(o, false);
    for (int i = 0; i <= GAME_Wave_Max; ++i) mark(OB_WAVE_ACTIVE, i, "wave marker");
    // The row moves by one step for each wave after the first, so a stage with a single wave stays
    // at 0.
    if (Pos_Wave_UI) Pos_Wave_UI->transform().set_local_position({static_cast<float>(GAME_Wave_Max) * kWaveRowStep, 0, 0});
  }
  // Everything is cleared and then rebuilt from `GAME_Wave_Now`, so the result does not depend on
  // which wave was drawn before. The arrows have their own length check, as their list may be
  // shorter.
  for (std::size_t i = 0; i < OB_WAVE_NOW.size(); ++i) {
    show(OB_WAVE_NOW[i], false);
    if (i < OB_WAVE_ARROW.size()) show(OB_WAVE_ARROW[i], false);
  }
  for (int i = 0; i <= GAME_Wave_Now; ++i) mark(OB_WAVE_NOW, i, "reached mark");
  mark(OB_WAVE_ARROW, GAME_Wave_Now, "wave arrow");
}

// Moves only the counter and its display; the wave's enemies are not made here. There is no upper
// limit, so the caller must stop at `GAME_Wave_Max`, or the label would read "6 / 5".
void GameScript_Adv_MMS::tonext_Wave() {
  ++GAME_Wave_Now;
  SetUI_Wave(false);
}

// ---- panels ---------------------------------------------------------------------------------------------

void GameScript_Adv_MMS::SetUI() {
  // A state outside the table leaves the panels as they were last shown.
  if (State_UI < 0 || State_UI >= static_cast<int>(std::size(kPanelsOf))) return;
  const unsigned on = kPanelsOf[State_UI];
  const eng::Obj* panels[] = {&UI_START, &UI_GAME,  &UI_GAME_MONSTER_INFOR, &UI_PAUSE,  &UI_CLEAR_WAIT,
                              &UI_OVER_WAIT, &UI_CLEAR, &UI_OVER, &UI_TAMING, &UI_POTION_SHOP};
  // Game over, for example, has bits 7 and 9 set, so `UI_OVER` and `UI_POTION_SHOP` show and the
  // other eight are hidden.
  for (std::size_t i = 0; i < std::size(panels); ++i) show(*panels[i], (on & (1u << i)) != 0);
}

// At most one entry is visible afterwards; an index outside the list hides them all, which is why
// totap_all can store its argument unchecked.
void GameScript_Adv_MMS::SetUI_All() {
  for (const eng::Obj& o : UI_ALL) show(o, false);
  if (State_All >= 0 && static_cast<std::size_t>(State_All) < UI_ALL.size())
    show(UI_ALL[static_cast<std::size_t>(State_All)], true);
}

void GameScript_Adv_MMS::totap_all(int numb_) {
  State_All = numb_;
  SetUI_All();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

// Not part of the frame update, so it has to be called again when the count reaches or leaves 0.
void GameScript_Adv_MMS::SetUI_Potion_Once() {
  if (Sprite_Green_Potion_Btn) Sprite_Green_Potion_Btn->color.a = Now_Trainer_Potion <= 0 ? kEmptyButtonAlpha : 1.0f;
}


// ---- each frame -------------------------------------------------------------------------------------------

void GameScript_Adv_MMS::on_frame() {
  // The order matters: panels first, to follow a state set since the last frame, and the potion
  // and egg display last, so that it shows this frame's cooldown and any potion just used
  // automatically.
  SetUI();
  Check_Game_End();
  Update_Game();
  check_back_key();
  SetUI_Stream();
}

void GameScript_Adv_MMS::Check_Game_End() {
  // The end states last for many frames. The `GameEnd` latch lets the result be shown and saved a
  // single time instead of once per frame.
  if (GameEnd || (State_UI != kStateGameOver && State_UI != kStateCleared)) return;
  GameEnd = true;
  SetUI_Result_Infor();
  if (State_UI == kStateCleared)
    SetData_Down_GetItems();
  else
    PlayerData_Save_GameOver();
  // The potion panel shows beside the cleared and the game-over screen.
  if (Shop_Battle_Manager* shop = Shop_Battle_Manager::instance.get()) shop->SetUI_Potion_Shop();
}

void GameScript_Adv_MMS::Update_Game() {
  const float delta = eng::time().delta();
  Float_size_Y_Trainer_Skill = tick_cooldown(Trainer_Skill_Coldtime_Stream, Trainer_Skill_Coldtime_Max, delta);
  // Must be set before Check_Auto_Potion_Skill, which reads it in the same frame.
  Bool_Trainer_Skill_On = Trainer_Skill_Coldtime_Max > 0 && Float_size_Y_Trainer_Skill >= 1;
  Float_size_Trainer_Potion = tick_cooldown(Coldtime_Stream_Trainer_Potion, Coldtime_Max_Trainer_Potion, delta);
  Check_Auto_Potion_Skill();
  // Cooldowns run in every state, but play time counts only the fighting, not pauses, taming or
  // the start.
  if (State_UI == kStateFight) Game_Play_Time += delta;
}

void GameScript_Adv_MMS::Check_Auto_Potion_Skill() {
  GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!battle || !battle->InBattle || !qel) return;
  const eng::Prefs& prefs = eng::prefs();
  // The preferences are read on every frame of the battle, so switching automatic use on or off
  // takes effect at once.
  if (Now_Trainer_Potion > 0 && Bool_Can_Auto_Trainer_Potion && prefs.get_int(qel->String_Auto_Potion_Trainer) == 1 &&
      Coldtime_Stream_Trainer_Potion >= Coldtime_Max_Trainer_Potion)
    battle->Use_Trainer_Potion();
  // The time comparison alone would also pass for a skill without a cooldown (0 >= 0) and use it
  // on every frame; `Bool_Trainer_Skill_On` is false in that case and prevents it.
  if (prefs.get_int(qel->String_Auto_Skill_Trainer) == 1 && Trainer_Skill_Coldtime_Stream >= Trainer_Skill_Coldtime_Max &&
      Bool_Trainer_Skill_On)
    battle->Use_Trainer_Skill();
}

void GameScript_Adv_MMS::SetUI_Stream() {
  set_text(Label_Potion, int_text(Now_Potion));
  if (Sprite_Green_Potion) Sprite_Green_Potion->fill_amount = Float_size_Trainer_Potion;
  set_text(Label_Green_Potion, int_text(Now_Trainer_Potion));
  set_text(Label_Egg_0, int_text(Now_Eggs[0]));
}

}  // namespace rvd
