#pragma once
// GameScript_Adv_MMS: the manager of the battle scene. It reads which battle the player chose (the
// preferences "MODE" and "STAGE_NUMB"), takes a snapshot of the party, the trainer, the potions and
// the eggs from the save record, runs the start sequence (fade-in, start panel, the tutorial popup
// of the first battles, countdown), has the battle controller dress the map and bring on each wave,
// and keeps the scene state `State_UI`, from which it shows the battle's panels every frame.
//
// Scene states: 0 fighting, 1 paused, 2 the wave's enemies are down, 3 taming, 4 start, 5 defeat
// under way, 6 clear under way, 7 the party has left, 8 game over, 9 stage cleared.
//
// Start: the frame after the scene starts, state 4; 0.5 s later the tutorial popup of levels 0 to 3
// (the battle then waits until it is closed) or at once the countdown; 2 s after that, state 0 and
// the first wave. Every wait counts game time.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/Camera.hpp"

namespace rvd {

class Result_UI_Equipmnet;
class Result_UI_Material;
class UI_Mon_Lobby;

class GameScript_Adv_MMS : public eng::Component {
 public:
  /// Party slots of the snapshot (only 0 to 3 fight) and egg kinds carried into the battle.
  static constexpr int kPartySlots = 6;
  static constexpr int kFightingSlots = 4;
  static constexpr int kEggKinds = 10;
  /// The scene states.
  static constexpr int kStateFight = 0;
  static constexpr int kStatePause = 1;
  static constexpr int kStateWaveDown = 2;
  static constexpr int kStateTaming = 3;
  static constexpr int kStateStart = 4;
  static constexpr int kStateDefeating = 5;
  static constexpr int kStateClearing = 6;
  static constexpr int kStatePartyGone = 7;
  static constexpr int kStateGameOver = 8;
  static constexpr int kStateCleared = 9;
  /// Levels 0 to 3 see a tutorial popup before their battle.
  static constexpr unsigned kLastTutorialLevel = 3;
  /// Seconds of the start panel before the tutorial check, and of the countdown.
  static constexpr float kStartPanelSeconds = 0.5f;
  static constexpr float kCountdownSeconds = 2.0f;
  /// The battle camera's size until the option panel applies the zoom preference.
  static constexpr float kCameraSize = 24;
  /// How far left the wave markers' row moves for each wave beyond the first.
  static constexpr float kWaveRowStep = -21.5f;

  /// The manager of the running battle; empty outside the battle scene.
  static eng::Ref<GameScript_Adv_MMS> instance;

  // ---- the battle and the scene state -------------------------------------------------------------
  /// Dungeon mode 1 to 12 and the stage within it (0 when the preference is absent).
  int GAME_MODE = 0;
  int GAME_STAGE = 0;
  /// The current wave, and the last one (the stage has GAME_Wave_Max + 1 waves).
  int GAME_Wave_Now = 0;
  int GAME_Wave_Max = 0;
  /// Set on the first frame of state 8 or 9: the scene computes one result.
  bool GameEnd = false;
  int State_UI = kStateStart;
  /// A tab set: exactly `UI_ALL`[State_All] is shown.
  std::vector<eng::Obj> UI_ALL;
  /// The party's monsters that died in this battle (counted by the controller).
  int DEATH_PLAYER_MONSTER_NUMB = 0;

  // ---- the party snapshot (slots 0 to 5) ------------------------------------------------------------
  std::array<int, kPartySlots> Index_Monster{};
  std::array<int, kPartySlots> Ele_Monster{};
  std::array<int, kPartySlots> Rare_Monster{};
  std::array<int, kPartySlots> Grade_Monster{};
  std::array<int, kPartySlots> Level_Monster{};
  /// HP and skill gauge each slot carries from one wave to the next, once the controller has set
  /// `Bool_Monster_Saved_Hp_Skcoldtime`.
  std::array<double, kPartySlots> Monster_Hp{};
  std::array<float, kPartySlots> Monster_Skill_Coldtime{};
  bool Bool_Monster_Saved_Hp_Skcoldtime = false;

  // ---- the trainer ------------------------------------------------------------------------------------
  int Equiped_Skin = 1;
  int Trainer_Lv = 0;
  int Trainer_Skill_Index = 0;
  /// The trainer skill's cooldown, the time since its last use (both seconds) and its strength.
  float Trainer_Skill_Coldtime_Max = 10;
  float Trainer_Skill_Coldtime_Stream = 0;
  float Trainer_Skill_Value = 10;
  /// Elapsed / cooldown, drawn by the skill button (0 for a skill without a cooldown), and ready.
  float Float_size_Y_Trainer_Skill = 1;
  bool Bool_Trainer_Skill_On = false;

  // ---- potions and eggs ------------------------------------------------------------------------------
  /// Monster potions left (potion kind 0).
  int Now_Potion = 0;
  /// The trainer's potions left and the kind equipped.
  int Now_Trainer_Potion = 0;
  int Now_Equiped_Trainer_Potion_Index = 1;
  bool Bool_Can_Auto_Trainer_Potion = false;
  float Coldtime_Stream_Trainer_Potion = 0;
  float Float_size_Trainer_Potion = 1;
  /// Eggs of each kind carried into the battle; kind 0 is the basic egg.
  std::array<int, kEggKinds> Now_Eggs{};
  /// Potion strengths the units read.
  int Red_Potion_Plus = 20;
  int Red_Potion_Persent = 3;
  bool On_Red_Potion = false;
  int Trainer_Potion_Duration_Time = 30;
  int Orange_Potion_Plus = 100;
  int Orange_Potion_Persent = 10;
  int White_Potion_Plus = 100;
  int White_Potion_Persent = 10;
  float Yello_Potion_Undead_Time = 2;
  float AB12_Potion_Ability_Up = 1;

  /// The time scale of the chosen game speed: 1, 1.25 or 1.5.
  float Time_Scale_GameSpeed = 1;

  // ---- editor values ---------------------------------------------------------------------------------
  eng::Ref<eng::Camera> Cam_2D;
  eng::Ref<eng::ui::Label> Label_Mode_Stage;
  eng::Ref<eng::ui::Label> Label_Mode_Stage_Option;
  eng::Ref<eng::ui::Label> Label_Mode_Stage_Clear;
  eng::Ref<eng::ui::Label> Label_Mode_Stage_Over;
  eng::Ref<eng::ui::Sprite> Sprite_Color_Mode_Stage;
  /// The wave display: "now / count", the markers' row and, per wave, its marker, its reached
  /// mark and its arrow.
  eng::Ref<eng::ui::Label> Label_Wave_Number;
  eng::Obj Pos_Wave_UI;
  std::vector<eng::Obj> OB_WAVE_ACTIVE;
  std::vector<eng::Obj> OB_WAVE_NOW;
  std::vector<eng::Obj> OB_WAVE_ARROW;
  /// The counters.
  eng::Ref<eng::ui::Label> Label_Potion;
  eng::Ref<eng::ui::Sprite> Sprite_Green_Potion;
  eng::Ref<eng::ui::Sprite> Sprite_Green_Potion_Btn;
  eng::Ref<eng::ui::Label> Label_Green_Potion;
  eng::Ref<eng::ui::Label> Label_Egg_0;
  /// The panels.
  eng::Obj UI_START;
  eng::Obj UI_GAME;
  eng::Obj UI_GAME_MONSTER_INFOR;
  eng::Obj UI_PAUSE;
  eng::Obj UI_CLEAR_WAIT;
  eng::Obj UI_OVER_WAIT;
  eng::Obj UI_CLEAR;
  eng::Obj UI_OVER;
  eng::Obj UI_TAMING;
  eng::Obj UI_POTION_SHOP;

  /// Brings on the current wave: the controller's wave set-up, then its drop rolls.
  void Start_Game_Make_Monsters();
  /// Redraws the wave display; `Start_Once_` also lays out the markers.
  void SetUI_Wave(bool Start_Once_);
  /// The next wave (a control's handler).
  void tonext_Wave();
  /// Starts the countdown to the first wave.
  void Start_Game_1();
  /// The start check: the tutorial popup of levels 0 to 3, or the countdown at once.
  void Start_Game_0_Check();
  /// True for the levels that see a tutorial popup, 0 to 3.
  bool Check_Tutorial_Exist() const;
  /// The trainer-potion button half transparent while no potion is left.
  void SetUI_Potion_Once();

  // ---- the HUD cards (GameScript_Adv_MMS_cards.cpp) -------------------------------------------------
  /// The battle's cards from the snapshot: the party's bottom and middle cards by slot, both trainer
  /// cards with the skin, and the toggles of the bottom trainer and pet cards; then the result cards.
  void SetUI_Monster_UI();
  /// Team slot `mon_numb_` shown fallen / alive on its bottom and middle cards.
  void togray_screen_Monster(int mon_numb_);
  void towhite_screen_Monster(int mon_numb_);
  /// The automatic-use toggles: each flips its key (0 becomes 1, anything else 0) and redraws its
  /// bottom card; the party slot's skill and potion, the trainer's, and the pet's ("Pet_Auto").
  void toauto_skill(int numb_);
  void toauto_potion(int numb_);
  void toauto_skill_trainer();
  void toauto_potion_trainer();
  void toauto_skill_pet();

  /// Tab handler: shows `UI_ALL`[numb_].
  void totap_all(int numb_);
  /// Shows the panels of the current state.
  void SetUI();
  /// Reads the party, trainer, potion and egg snapshot from the save record.
  void PlayerData_Load_Adv();


  // ---- the battle controls (GameScript_Adv_MMS_controls.cpp) ----------------------------------------
  // Pause and resume through the global time scale, the back key, the game-speed and automatic-skill
  // buttons, the end buttons (exit, restart, next stage; restart and next need a ticket of the mode
  // left today) and the repeat series: a clear of a run in a series reloads the same stage 5 s later
  // until "REPEAT_NUM" has counted down to 0. Every way out of the scene sets the time scale to 1.

  /// Colours of the speed and automatic-skill buttons: on, off, and the second speed step.
  static constexpr eng::Color kColorOn{0, 1, 0, 1};
  static constexpr eng::Color kColorOff{0.5f, 0.5f, 0.5f, 1};
  static constexpr eng::Color kColorFast{0, 1, 1, 1};
  /// Seconds of game time from a clear in a series to the next run's load.
  static constexpr float kRepeatWait = 5.0f;
  /// Drop-preview icons: the stage's monster, its first and its second equipment.
  static constexpr int kDropPreviewIcons = 3;

  /// The player asked to end the series after this run.
  bool Bool_Repeat_10x_Exit = false;

  /// The automatic-skill button: its sprite and label, green while "AUTOSKILL" is on.
  eng::Ref<eng::ui::Sprite> Sprite_AutoSkill;
  eng::Ref<eng::ui::Label> Label_AutoSkill;
  /// The game-speed button: its sprite, arrow and label; [0] its speed-on look, [1] its speed-off look.
  eng::Ref<eng::ui::Sprite> Sprite_GameSpeed;
  eng::Ref<eng::ui::Sprite> Sprite_GameSpeed_Arrow;
  eng::Ref<eng::ui::Label> Label_GameSpeed;
  std::array<eng::Obj, 2> OB_ONOFF_GAMESPEED;
  /// The series' checkmark ("checkmark_on" while the series goes on) and the repeat button's label.
  eng::Ref<eng::ui::Sprite> Sprite_Onoff_Repeat_10x;
  eng::Ref<eng::ui::Label> Label_Max_Repeat_Btn;
  /// Shown during a series; the series counters ("run / 30").
  std::vector<eng::Obj> UI_REPEATS;
  std::vector<eng::Ref<eng::ui::Label>> Label_Repeats;
  /// The drop preview: its top-right copy and the pause panel's, each with three item icons (objects
  /// with an IEquipmentView); the pause panel's three drop-chance labels.
  eng::Obj UI_REPEATS_Drop_Item;
  eng::Obj UI_REPEATS_Drop_Item_Option;
  std::array<eng::Obj, kDropPreviewIcons> Repeat_Battle_VIEW_ITEMS;
  std::array<eng::Obj, kDropPreviewIcons> Repeat_Battle_VIEW_ITEMS_Option;
  std::array<eng::Ref<eng::ui::Label>, kDropPreviewIcons> Label_Persent_Drop_Item_Option;
  /// The clear panel's end buttons, hidden during a series.
  eng::Obj UI_BTNS_CLEAR;

  /// In the fight: pauses (state 1, time scale 0). The click sounds in every state.
  void topause();
  /// In pause: fights on at the chosen speed. The click sounds in every state.
  void toresume();
  /// The application went to the background: pauses the battle when no popup holds the input gate
  /// and the fight is on; otherwise nothing. Coming back does not resume.
  void topause_game();
  /// Applies the automatic-skill and game-speed buttons from "AUTOSKILL" and "GAMESPEED"; a stored
  /// speed outside 0..2 leaves the speed button and `Time_Scale_GameSpeed` as they were.
  void SetUI_Option();
  /// The speed button: 0 -> 1 -> 2 (from level LV_SPD_UP_2X; before it 1 -> 0) -> 0.
  void BTN_15X();
  /// The time scale of the chosen speed.
  void GameSpeed_Change();
  /// Flips "AUTOSKILL".
  void BTN_SK_AUTO();
  /// Back to the lobby, ending any series.
  void toexit();
  /// The same stage again, with a ticket of the mode left today; ends any series.
  void torestart();
  void torestart_clear();
  /// The next stage, with a ticket of the mode left today; ends any series.
  void tonext_clear();
  /// Starts a series of 30 runs of this stage (no ticket needed).
  void torestart_10x();
  /// Asks to end the series after this run, or takes that back.
  void torepeat_10x_onoff();
  /// The repeat display of the scene's start: the series counter, and the drop preview of a series
  /// or of mode 1.
  void Start_Repeat_Battle();
  /// At a clear: in a series, the next run 5 s later, or the end buttons when the player asked to
  /// stop.
  void Clear_End_Auto_Check();
  /// Runs of the series still to come after this one (0: no series).
  int repeat_num() const { return Repeat_Num; }
  /// A clear of this run loads the next one of its series.
  bool repeat_pending() const { return Repeat_Num > 0 && !Bool_Repeat_10x_Exit; }

  /// Seconds of game time spent fighting (state 0).
  float game_play_time() const { return Game_Play_Time; }

  // ---- the result (GameScript_Adv_MMS_results.cpp, GameScript_Adv_MMS_save.cpp) --------------------
  // On the first frame of state 9 the manager turns what the controller gathered into the result
  // panel and writes it into the save record (every mode), then saves; 2 s later the potions and the
  // basic egg are refilled and saved again. On the first frame of state 8 only an arena battle is
  // recorded; any other defeat forgets what the battle gathered or spent.

  /// Result item cells: 0 gold, 1 rubies, 2 boss coins, 3 experience stones, 4 the tamed monster, 5
  /// and 6 the equipment drops, 7 soul pieces; then materials, highest number first. Ten cells at
  /// most, in two rows of five 110 apart.
  static constexpr int kResultItemFlags = 20;
  static constexpr int kResultItemCells = 8;
  static constexpr int kResultCells = 10;
  static constexpr int kResultRow = 5;
  static constexpr float kResultCellStep = 110;
  /// Seconds before the level-up marks of the result cards, and between them; before the refill.
  static constexpr float kLevelupViewDelay = 2.0f;
  static constexpr float kLevelupViewStep = 0.5f;
  static constexpr float kAutoPotionDelay = 2.0f;

  /// The battle's raw trainer experience (the pet gains it too).
  int GetExp_Trainer = 0;

  /// The result panel's widgets: the stars, the item cells (`Bool_GETITEMS`'s order), the material
  /// cells, the amounts, the cells of cells 4 to 7.
  std::vector<eng::Obj> OB_STAR_CLEAR;
  std::vector<eng::Obj> OB_GETITEMS;
  std::vector<eng::Ref<Result_UI_Material>> OB_GETMATS;
  eng::Ref<eng::ui::Label> Label_Get_Gold;
  eng::Ref<eng::ui::Label> Label_Get_Gold_Plus_Passive;
  eng::Ref<eng::ui::Label> Label_Get_Ruby;
  eng::Ref<eng::ui::Label> Label_Get_BCoin;
  eng::Ref<eng::ui::Label> Label_Get_ExpStone;
  eng::Ref<Result_UI_Equipmnet> OB_GETEQ_MONSTER;
  eng::Ref<Result_UI_Equipmnet> OB_GETEQ_EQ1;
  eng::Ref<Result_UI_Equipmnet> OB_GETEQ_EQ2;
  eng::Ref<Result_UI_Equipmnet> OB_GETEQ_MONSTER_SOUL;
  /// The statistics rows of the four fighting slots: damage dealt, damage taken, healing received,
  /// each as a value, a bar of the slot's share of the team and that share in percent.
  template <class W>
  using SlotRow = std::array<eng::Ref<W>, kFightingSlots>;
  SlotRow<eng::ui::Label> Label_Infor_Attack_Damage;
  SlotRow<eng::ui::Label> Label_Infor_Hitted_Damage;
  SlotRow<eng::ui::Label> Label_Infor_Heal;
  SlotRow<eng::ui::ProgressBar> Bar_Infor_Attack_Damage;
  SlotRow<eng::ui::ProgressBar> Bar_Infor_Hitted_Damage;
  SlotRow<eng::ui::ProgressBar> Bar_IInfor_Heal;
  SlotRow<eng::ui::Label> Label_Infor_Attack_Damage_Persent;
  SlotRow<eng::ui::Label> Label_Infor_Hitted_Damage_Persent;
  SlotRow<eng::ui::Label> Label_Infor_Heal_Persent;

  /// The damage statistics of the four fighting slots.
  void SetUI_Result_Infor();
  /// A clear: the rewards, the result panel, the clear save and the level-up marks.
  void SetData_Down_GetItems();
  /// A defeat: in the arena the lost points, the honor and the materials, then the save; else nothing.
  void PlayerData_Save_GameOver();
  /// Writes a clear into the save record, saves, and begins the refill and the leaderboard post.
  void PlayerData_Save_Adv();
  /// Stars of a mode-1 clear: 1, one more within the star time, one more without a party death.
  int Check_Stage_Star() const;
  /// The soul cell: the boss's soul, else the highest monster whose souls were gathered.
  void Check_Result_Items();
  /// The pet's share of the battle's experience: at most one level.
  void Get_Exp_Pet_End();
  /// Saves the record (the end buttons' ticket counts come with the battle controls).
  void Save_End();
  /// Posts the stage cleared to the mode's leaderboard, for the modes that have one.
  void Social_Save_Leaderboard(int mode_, int stage_);
  /// Saves of the record this result made so far: 1 at the result, 2 after the refill of a clear.
  int result_saves() const { return Result_Saves; }
  /// The result's work is over: computed, saved and, after a clear, refilled.
  bool result_finished() const { return GameEnd && !Refill_Pending; }
  /// The experience the result gave the player and each party monster.
  int exp_trainer_real() const { return GetExp_Trainer_Real; }
  int exp_monster() const { return GetExp_Monster; }

  // ---- the result cards (GameScript_Adv_MMS_results.cpp) -------------------------------------------
  /// The result screen's cards of the trainer and of the four fighting slots, filled when the battle
  /// starts and given the battle's experience at the result; the level-up marks follow 2 s later.
  eng::Ref<UI_Mon_Lobby> Result_UI_Trainer;
  std::array<eng::Ref<UI_Mon_Lobby>, kFightingSlots> Result_UI_Monster;
  /// The statistics rows' monster cards, filled at the result.
  std::array<eng::Ref<UI_Mon_Lobby>, kFightingSlots> Result_UI_Monster_Infor;
  /// Fills the result cards of the trainer and the fighting slots from the snapshot and the record.
  void fill_result_cards();

  void on_created() override;
  void on_start() override;
  void on_frame() override;

 private:
  eng::Routine WaitStart();
  eng::Routine Wait_Start_Game_2();
  void SetUI_Once();
  /// The battle cards' part of SetUI_Monster_UI.
  void set_battle_cards();
  void SetUI_All();
  void Update_Game();
  void Check_Auto_Potion_Skill();
  void SetUI_Stream();
  /// The one result of the scene, on the first frame of state 8 or 9.
  void Check_Game_End();

  // ---- the battle controls ----
  eng::Routine Wait_Check_Repeat();
  void torepeat_auto();
  /// The back key: pause in the fight, resume in pause, nothing in any other state.
  void check_back_key();
  /// Redraws the series' checkmark.
  void set_repeat_checkmark();
  /// The drop preview of this stage.
  void show_drop_preview();
  /// Restart and next: the time scale 1, then, with a ticket left, stage `stage_`, "REPEAT_NUM" 0 and
  /// the battle's load.
  void replay_with_ticket(int stage_);

  int Repeat_Num = 0;
  int Max_Repeat_Num = 30;
  bool bool_view_drop_item = false;
  bool bool_view_topright_drop_item = false;

  int State_All = 0;
  float Game_Play_Time = 0;
  float Coldtime_Max_Trainer_Potion = 2;

  // ---- the result ---------------------------------------------------------------------------------------
  eng::Routine Wait_Levelup_View();
  eng::Routine Wait_Auto_Potion_Buy();
  /// Places the result cell `cell` at slot `slot` of the two rows.
  static void place_result_cell(const eng::Obj& cell, int slot);
  /// The record's mode table of a clear.
  void record_clear_of_mode();

  int GetGold_Default = 0;
  int GetGold_Plus_Passive = 0;
  int GetGold = 0;
  int GetRuby = 0;
  int GetBcoin = 0;
  int GetExp_Stone = 0;
  int GetArena_Point = 0;
  int GetHonor_m171 = 0;
  int GetHonor_m172 = 0;
  int GetExp_Trainer_Real = 0;
  int GetExp_Monster = 0;
  int GetEQ_1_TYPE = 0;
  int GetEQ_1_INDEX = 0;
  int GetEQ_2_TYPE = 0;
  int GetEQ_2_INDEX = 0;
  int GetMONSTER_INDEX = 0;
  int STAGE_STAR = 0;
  std::array<bool, kResultItemFlags> Bool_GETITEMS{};
  double Total_Infor_Attack_Damage = 0;
  double Total_Infor_Hitted_Damage = 0;
  double Total_Infor_Heal = 0;
  float Total_float_Infor_Attack_Damage = 0;
  float Total_float_Infor_Hitted_Damage = 0;
  float Total_float_Infor_Heal = 0;
  int Result_Saves = 0;
  bool Refill_Pending = false;
};

}  // namespace rvd
