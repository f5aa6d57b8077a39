#pragma once
// GameScript_Adv_Battle: the battle controller, one component of the battle scene that runs the
// fight of one stage. When the scene starts it walks the trainer in and dresses the enemy trainer of
// the stage; the manager then has it dress the scene (background, weather, obstacle, music) and, at
// every wave, set the wave up from the stage vector and bring on the party and the enemies, the boss
// last. Units, trainers and pickups reach it through `instance` and read `InBattle`.
//
// The party and the enemies come by two timed sequences side by side: a monster costs 0.3 s of game
// time, an empty cell one frame. `InBattle` turns on when the party is in place, possibly while
// enemies still come.
//
// The end of a fight: every death is counted. A wave is cleared when its enemy sequence has ended
// and every enemy it made is dead (a wave whose boss is still to come is not cleared by the fall of
// the enemies before it); the party withdraws and, 5 s after the last kill, the next wave begins
// with the party's HP and skill gauges carried. After the last wave the victory sequence leads to
// the result (`End_Game`, state 9). When every party unit of the wave is dead the run is lost
// (state 5, then the game-over state 8 three seconds later). The first of these ends the fight
// (`InBattle` clear); deaths after it are counted but end nothing.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/view/Animator.hpp"

namespace rvd {

class Bg_Sprite_Objects;
class UI_Mon_Battle;
class UI_Pet_Battle;
class Enemy_Rividudo;
class ItemManager_InBattle;
class Player_Rividudo;
class Player_Trainer;

class GameScript_Adv_Battle : public eng::Component {
 public:
  /// Party slots and enemy cells of a wave.
  static constexpr int kPartySlots = 6;
  static constexpr int kEnemyCells = 10;
  /// Kills are counted by monster index 1 to 499.
  static constexpr int kKillIndexes = 500;
  /// Seconds between two monsters coming onto the field.
  static constexpr float kSpawnInterval = 0.3f;
  /// Seconds the trainer walks in.
  static constexpr float kWalkIn = 1.0f;

  /// One row of the mode table: which factory lists a mode's enemies and boss come from, and the
  /// multipliers they fight with.
  struct ModeRow {
    eng::TemplateList ItemManager_InBattle::*normal_list;
    float normal_factor;  ///< damage and HP of the normal enemies
    bool normal_skill;    ///< the normal enemies may use their skill
    eng::TemplateList ItemManager_InBattle::*boss_list;
    float boss_damage;
    float boss_hp;
    float boss_skill_charge;
  };
  /// The row of game mode `mode` 1 to 12; another mode takes mode 1's row (`known` false then).
  static const ModeRow& mode_row(int mode, bool* known = nullptr);

  /// The controller of the running battle; set when it is created.
  static eng::Ref<GameScript_Adv_Battle> instance;

  // ---- editor values --------------------------------------------------------------------------
  eng::Ref<Player_Trainer> Trainer_Player;
  /// Moves the trainer's stage group (trigger "tobackward" at the walk-in).
  eng::Ref<eng::Animator> Move_Ani_Trainer;
  /// The enemy trainer, hidden unless the stage has one.
  eng::Ref<Player_Trainer> Trainer_Enemy;
  eng::Ref<Bg_Sprite_Objects> Bg_Sprite_Manager;
  /// Spawn anchors: the party, the enemies, the enemies of a trainer battle, the taming monster.
  /// Units take only the anchor's x.
  eng::Obj Pos_P_MM;
  eng::Obj Pos_E_MM;
  eng::Obj Pos_E_MM_Tower;
  eng::Obj Pos_E_Taming;

  // ---- the stage and the wave ------------------------------------------------------------------
  /// This stage is fought against an enemy trainer (decided once, when the scene starts).
  bool Bool_With_Enemy_Trainer = false;
  /// Stage number; 0 or less is stored as 1.
  int NowStage = 1;
  int LV_BOSS_MM = 0;
  /// Boss monster of the wave; 0 = no boss.
  int BOSS_INDEX = 0;
  /// Level of the wave's normal enemies.
  int LV_MM = 0;
  /// The wave's normal enemies: cells 0 to 4 from the stage vector, 5 to 9 always 0.
  std::array<int, kEnemyCells> INDEX_MM{};

  // ---- the units of the wave -------------------------------------------------------------------
  /// The party's units by party slot; a cell is absent when empty or destroyed.
  std::array<eng::Obj, kPartySlots> INS_OB_IN_PLAYERMM_RARE;
  std::array<eng::Ref<Player_Rividudo>, kPartySlots> INS_OB_IN_PLAYERMM_RARE_Compo;
  /// The wave's normal enemies in creation order (not by cell of INDEX_MM).
  std::array<eng::Obj, kEnemyCells> INS_OB_IN_ENEMYMM;
  std::array<eng::Ref<Enemy_Rividudo>, kEnemyCells> INS_OB_IN_ENEMYMM_Script;
  eng::Obj INS_OB_IN_ENEMYMM_BOSS;
  eng::Ref<Enemy_Rividudo> INS_OB_IN_ENEMYMM_Boss_Script;
  /// Units of each side made and fallen in this wave.
  int MAX_OUT_PLAYER = 0;
  int MAX_OUT_ENEMY = 0;
  int NOW_DEATH_PLAYER = 0;
  int NOW_DEATH_ENEMY = 0;
  /// The fight runs: units act and the action buttons work.
  bool InBattle = false;
  /// The two sides' HP totals for the HP bars; each unit adds its maximum when set up.
  double Max_Hp_Player = 0;
  double Max_Hp_Enemy = 0;
  double Now_Hp_Player = 0;
  double Now_Hp_Enemy = 0;

  // ---- the whole stage --------------------------------------------------------------------------
  int KILL_MON_NORMAL = 0;
  int KILL_MON_BOSS = 0;
  std::array<int, kKillIndexes> KILL_MON_INDEX{};
  /// Monsters of the whole stage (set by the manager) and enemies killed so far.
  int MAX_THIS_DUNGEON_ALL_MONSTER = 0;
  int DEATH_THIS_DUNGEON_ALL_MONSTER = 0;

  // ---- the taming phase (GameScript_Adv_Battle_tame_phase.cpp) ---------------------------------------
  /// `State_Taming`: the monster is arriving, the player may choose, a throw or give-up is under way.
  static constexpr int kTamingArriving = 0;
  static constexpr int kTamingChoosing = 1;
  static constexpr int kTamingUnderWay = 2;
  /// Seconds from the phase's start to the monster, and from the monster to the choice.
  static constexpr float kTamingMonsterAfter = 2;
  static constexpr float kTamingChoiceAfter = 3;
  /// Fruit kinds by fruit index; fruit 0 is never in stock.
  static constexpr int kFruitKinds = 3;

  int State_Taming = kTamingArriving;
  /// The taming button group, and its two cells: 0 while the player may choose, 1 while a throw or
  /// give-up is under way.
  eng::Obj BTN_TAME_BTNS;
  std::array<eng::Obj, 2> BTN_TAME;
  /// The picture card of the monster to tame; its IEquipmentView draws the monster.
  eng::Obj UI_VIEW_TAME_MON;
  /// The chance of success.
  eng::Ref<eng::ui::Label> Label_View_Tame_Persent;
  /// Fruit left in this battle, by fruit index.
  std::array<int, kFruitKinds> Fruit_Have{0, 3, 3};
  /// The indexes of every fruit thrown in this battle scene, in throw order; never cleared, so only
  /// the scene's first throws can complete the combo.
  std::string string_throw;

  /// The arrival: state 0, scene state 3, the arrival effect; 2 s later the monster with the
  /// trainer's emote and the discovery notice; 3 s later the choice (and the automatic taming).
  eng::Routine Wait_Taming_Monster();
  /// The buttons of the current state and the chance: the smaller of F + E and 100 as a plain number,
  /// "% (", that value's colour, the wording of the uncapped F + E and "[-])".
  void SETUI_Taming();
  /// With "AUTO_TAME" exactly 1 while the player may choose: the throw when the selected egg is in
  /// stock, else the monster is given up at once.
  void Check_Auto_Taming();
  /// The battle holds an egg of kind `egg_index_`.
  bool Check_Egg_Number_Tame(int egg_index_) const;
  /// The egg button: the roll, state 2 and the throw when the selected egg is in stock; else the
  /// no-egg message for 3 s with the error sound, and the choice stays open.
  void Trainer_Egg();
  /// The give-up button: state 2, and the taming fails.
  void Trainer_Egg_Giveup();
  /// The roll at the throw (none for the tutorial's monster, which is always caught): F and E for the
  /// egg selected now, C = F / 2 once the combo is complete, success on a roll 0..100 of at most
  /// F + E + C.
  void Check_Change_Monster_Taming();
  /// A fruit button: throws fruit `index_` when one is left; the throw that completes the combo and
  /// every later one are last shots.
  void Trainer_Throw_Fruit(int index_);
  /// The combo is complete when the fruit thrown so far spell the monster's taming key.
  void Check_Taming_Cheat();
  /// True when a monster is to be tamed, "EGG_USE_ON" is 0 and the record holds an egg of element
  /// `ele_mon_`.
  bool Bool_Check_Use_Elemental_Egg(int ele_mon_) const;
  /// Monster `INDEX_MON` to tame, at `Pos_E_Taming`.
  void Make_Taming_Monster(int INDEX_MON);
  /// The tamed egg reached the trainer's hand: the success emote and the new-monster notice; the
  /// result follows 3 s later.
  void Taming_Success_End();
  /// The taming failed (given up, or the egg on the ground showed the escape): the failure emote,
  /// the monster leaves and the failure notice shows; the result follows 3 s later.
  void Taming_Fail_End();
  /// The taming icon: its tap effect and animation.
  void totouch_taming();

  /// Scenery and music of the stage.
  void SetMap_Start(int mode_, int numb_);
  /// Places the background layer for wave `wave_`.
  void SetMap_Bg_Pos_Change(int wave_);
  /// Sets wave `game_wave_` up and begins both spawn sequences, the party's first.
  void SetWave_Setting(int gamemode_, int stage_numb_, const std::vector<int>& getmonarray_rare_, int game_wave_);

  // ---- the trainer's actions, the buff dispatch, the level-up effects (GameScript_Adv_Battle_actions.cpp)
  /// Seconds of game time from the trainer's skill gesture and ping to the skill object.
  static constexpr float kTrainerSkillDelay = 0.2f;
  /// The ping effect of the trainer's skill.
  static constexpr int kTrainerSkillPing = 0;
  /// The trainer's potion: every present party unit gets the equipped kind, one potion is spent, its
  /// cooldown restarts, the trainer drinks. It checks neither stock nor charge: its callers do (the
  /// potion button and the manager's automatic potion).
  void Use_Trainer_Potion();
  /// The trainer's skill: its cooldown restarts on the manager, the card effect, and the cast.
  void Use_Trainer_Skill();
  /// The cast: the trainer's gesture and the ping at `Pos_Ping` at once, 0.2 s later the equipped
  /// skill object of the player's side at `Pos_Skill`.
  eng::Routine Wait_Trainer_Skill();
  /// A buff area without trigger contact, while the fight runs: condition `sp_index` for `sp_value`
  /// to every present unit of a side (`bool_all`) or to its unit with the lowest HP; an enemy-side
  /// buff also reaches the boss.
  void to_Buff_Monster(bool bool_player, bool bool_all, int sp_index, float sp_value);
  /// The lowest-HP unit of a side: the party slot or normal enemy cell, the first on a tie, 0 when
  /// all are at full HP (that cell may be empty); never the boss.
  int Check_Low_Hp_Monster(bool bool_player_);
  /// The trainer's potion gesture of kind `potion_index_`.
  void Trainer_Animation_Potion_Use(int potion_index_);
  /// In the victory: the level-up effect at every fighting party unit whose result card says the
  /// battle's experience raises it a level, at the trainer when it raises the player's level, and at
  /// the pet when it would level up.
  void Check_Levelup_Monster_Trainer();

  // ---- the HUD's effects and pop-ups (GameScript_Adv_Battle_hud.cpp) ----------------------------
  void TOUIEFFECT_TRAINER_SKILL();
  void TOUIEFFECT_MONSTER_SKILL(int slot_);
  void TOUIEFFECT_MONSTER_RED_POTION(int slot_);
  void TOUIEFFECT_MONSTER_Trainer_POTION(int slot_, int potion_index_);
  void TOUIEFFECT_MONSTER_HEAL(int slot_);

  /// One party unit: monster `index_` of party slot `egg_numb` at depth `Rand_Depth_`.
  void Make_Player_MM_RARE_By_Index(int index_, int egg_numb, int Rand_Depth_);
  /// One normal enemy of monster `index_`.
  void Make_Enemy_MM_By_Index(int index_, bool bool_trainer_battle, int game_mode_);
  /// The boss, monster `index_`.
  void Make_Enemy_MM_By_Index_Boss(int index_, bool bool_trainer_battle, int game_mode_);

  // ---- drops and loot (GameScript_Adv_Battle_drops.cpp) ---------------------------------------------
  /// Material cells and soul and mastery cells, by material and monster index.
  static constexpr int kMaterialCells = 200;
  static constexpr int kMonsterCells = 500;

  /// The stage's rewards (wave-0 stage vector): gold, rubies, boss coins, experience stones, the
  /// trainer's (and pet's) base experience, and the experience the party shares and each one's share.
  int GET_MAP_GOLD = 0;
  int GET_MAP_RUBY = 0;
  int GET_MAP_BCOIN = 0;
  int GET_MAP_EXPSTONE = 0;
  int GET_EXP_PLAYER = 0;
  int GET_EXP_MONSTER_TOTAL = 0;
  int GET_EXP_MONSTER_ONE = 0;
  /// Gold picked up from gold pickups during the run.
  int GET_MAP_DROP_GOLD = 0;
  /// The stage's own taming monster, and the one of this run (0 = none) with its element 1 to 5,
  /// its taming level and its taming key (the fruit sequence of the combo).
  int GET_MONSTER_INDEX_CSV_DEFAULT = 0;
  int GET_MONSTER_INDEX = 0;
  int GET_MONSTER_ELEMENTAL = 0;
  int GET_MONSTER_LEVEL = 0;
  std::string GET_MONSTER_CHEAT;
  /// A monster to tame shows up after the last wave; the taming will succeed; the tutorial forced it.
  bool Bool_TAMING_VIEW_MONSTER = false;
  bool Bool_GET_MONSTER = false;
  bool Bool_Tutorial_Static = false;
  /// The two equipment drops: item kind, index, dropped.
  int GET_EQ1_TYPE = 0;
  int GET_EQ1_INDEX = 0;
  bool Bool_GET_EQ1 = false;
  int GET_EQ2_TYPE = 0;
  int GET_EQ2_INDEX = 0;
  bool Bool_GET_EQ2 = false;
  /// The stage's fixed material and its count (paid).
  int GET_STATIC_MAT_INDEX = 0;
  int GET_STATIC_MAT_NUMB = 0;
  bool Bool_GET_STATIC_MAT = false;
  /// The monster whose soul pieces the boss drops, and how many.
  int GET_MAP_GET_SOUL_INDEX = 0;
  int GET_MAP_GET_SOUL_NUMB = 0;
  /// The soul shown on the result screen; the result sets the flag.
  int GET_MONSOUL_INDEX_ALL = 0;
  int GET_MONSOUL_NUMB_ALL = 0;
  bool Bool_GET_MONSOUL_ALL = false;
  /// Materials gained in the last wave (cleared at every wave) plus the fixed material.
  std::array<int, kMaterialCells> GET_MATERIALS{};
  /// Soul pieces and monster mastery experience gained, by monster index; never cleared in a battle.
  std::array<int, kMonsterCells> GET_MON_SOUL{};
  std::array<int, kMonsterCells> GET_EXP_MON_PRO{};
  /// Trainer attack mastery experience gained.
  int GET_EXP_ATTACK_PRO = 0;

  /// At every wave, after its set-up: the stage's rewards, the equipment drops, the monster to tame,
  /// the tutorial drops and the unlock vetoes, and each party monster's share of experience.
  void SetDrop_Items_Data(int gamemode_, int stage_numb_);
  /// The stage's monster was not found: a random monster of its element shows up instead.
  void Change_Drop_Normal_Monster();
  /// The boss of the last wave fell at `pos_`: the stage's loot scattered as pickups, once a scene.
  void DROP_ITEM_BOSS_2D_ITEM_VIEW(eng::Vec3 pos_);
  /// Gains reported by the pickups and the units.
  void TOGET_GOLD(int getgold_);
  void TOGET_MATERIAL(int index_, int numb_);
  void TOGET_MON_SOUL(int index_, int numb_);
  void TOGET_MON_PRO_EXP(int index_, int numb_);
  void TOGET_ATTACK_PRO_EXP(int numb_);
  /// An equipment pickup: the new-item notice when the player does not own the item yet.
  void TOGET_EQ_VIEW(int EQ_TYPE_, int EQ_INDEX_);
  /// Does nothing.
  void DropItems_View() {}

  // ---- taming eggs (GameScript_Adv_Battle_taming.cpp) -----------------------------------------------
  /// The egg to throw: 0 the normal egg, 1 to 5 the egg of that element.
  int Selected_Tame_Egg = 0;
  /// The automatic egg choice of a wave: the normal egg, or with "EGG_USE_ON" 0 the egg of the
  /// taming monster's element when the record holds one.
  void Set_Check_Tame_Egg();
  /// The trainer's egg left its hand: the throw sound, and one egg of the selected kind is spent.
  void Trainer_Throw_Egg();

  // ---- the end of a wave and of the stage ------------------------------------------------------------
  /// An enemy fell at `pos_mon_`: the kill counters, the boss loot of the last wave, the end test.
  void Death_Enemy(int index_mon_, bool bool_boss, eng::Vec3 pos_mon_);
  /// In a battle against an enemy trainer, the fallen enemy's egg flies back to it.
  void Death_Enemy_Egg_Make(eng::Vec3 pos_mon_, int ele_);
  /// A party unit fell: the death counters and the end test.
  void Death_Player();
  /// The fallen unit of party slot `egg_numb_` returns next wave with `hp_10per_` and no gauge.
  void Death_Player_Index(int egg_numb_, double hp_10per_);
  /// What the unit of party slot `egg_numb` carries into the next wave.
  void Save_Ins_Hp_Monster(int egg_numb, double ins_hp_);
  void Save_Ins_Skill_Coldtime_Monster(int egg_numb, float ins_coldtime_);
  /// While the fight runs: the wave cleared, else the run lost.
  void Check_Clear_Over();
  /// The next wave, or the victory after the last.
  void Check_Clear_Stage();
  /// The taming phase when a monster is to be tamed, else the result.
  void Check_END_GAME_OR_TAMING();
  /// The victory result: the music stops, state 9.
  void End_Game();
  /// Removes every unit of the wave quietly; the party's HP and gauges are kept for the next wave.
  void Destory_All_Battle_Rividudo();
  /// Removes the party quietly.
  void Destory_All_Battle_Rividudo_Player();
  /// The trainers' emotes on a victory (`bool_clear_`) or a defeat.
  void Check_Emote_Trainer(bool bool_clear_);
  /// After taming: 3 s, then the result.
  eng::Routine Wait_End_Game();

  // ---- the HUD: bars, cards and action buttons (GameScript_Adv_Battle_hud.cpp) ---------------------
  // Two rows of cards: the middle row shows HP, potion and skill state while the fight runs; the
  // bottom row shows experience, with the skill charge on its second bar. Object names of the
  // scene's buttons are listed in scenes/battle/Page_Hud.hpp.

  /// The party's and the enemies' HP totals, as bars and as "now / max" labels.
  eng::Ref<eng::ui::ProgressBar> Bar_Player;
  eng::Ref<eng::ui::ProgressBar> Bar_Enemy;
  eng::Ref<eng::ui::Label> Label_Player_Hp;
  eng::Ref<eng::ui::Label> Label_Enemy_Hp;
  /// The cards: the trainer's, the party's by party slot and the pet's, on both rows.
  eng::Ref<UI_Mon_Battle> Middle_UI_Trainer;
  eng::Ref<UI_Mon_Battle> Bot_UI_Trainer;
  std::array<eng::Ref<UI_Mon_Battle>, kPartySlots> Middle_UI_Monster;
  std::array<eng::Ref<UI_Mon_Battle>, kPartySlots> Bot_UI_Monster;
  eng::Ref<UI_Pet_Battle> Middle_UI_Pet;
  eng::Ref<UI_Pet_Battle> Bot_UI_Pet;

  /// The action buttons; each does nothing unless the fight runs (`InBattle`).
  /// The skill of party slot `mon_numb_` once its bar is full.
  void to_mm_skill(int mon_numb_);
  /// The pet's attack once its charge is full.
  void to_pet_skill();
  /// The trainer's skill once its cooldown has run.
  void to_trainer_skill();
  /// A monster potion for party slot `mon_numb_` while potions are left.
  void to_mm_potion(int mon_numb_);
  /// The trainer's potion while one is left and its cooldown has run.
  void to_Trainer_Potion();
  /// Does nothing.
  void to_yello_potion() {}
  /// Opens this game's video playlist (at any time).
  void toyoutube();

  /// Each frame: the skill charges and signs, the potion glows and faces, the HP totals and bars.
  void Stream_HP_MP_Bars();
  /// The HP totals of both sides from the units present.
  void Steam_Calculation_Hp();
  /// Each frame: every shown experience fraction moves towards its target at `Stream_Exp_Speed`.
  void SetUI_Stream_Exp();
  /// After every enemy death: the experience the stage will pay so far, previewed on the bottom row.
  void SetUI_Trainer_Exp_Change();
  /// The slot's skill bar is full (its skill button works).
  bool skill_ready(int slot_) const;

  // ---- experience (GameScript_Adv_Battle_exp.cpp) -----------------------------------------------------
  /// Speed of the experience bars, fractions per second of game time.
  float Stream_Exp_Speed = 0.3f;
  /// The pet of the battle (0 = none), its level and highest level, its experience and the
  /// experience its next level needs, as the record had them when the scene started, and the
  /// fraction its bar heads for.
  int Equiped_Pet_Index = 0;
  int lv_now_pet = 0;
  int Max_Lv_pet = 0;
  float now_exp_pet = 0;
  float need_exp_pet = 0;
  float Exp_Float_pet = 0;
  /// At scene start: the experience values from the record and the starting experience bars.
  void Start_Trainer_Exp();

  // ---- statistics by party slot, over the battle scene ------------------------------------------------
  std::array<double, kPartySlots> Player_Infor_Attack_Damage{};
  std::array<double, kPartySlots> Player_Infor_Hit_Damage{};
  std::array<double, kPartySlots> Player_Infor_Heal{};
  /// Damage dealt, damage taken and healing received by the unit of party slot `slot_`.
  void Get_Infor_Attack_Damage(int slot_, int dam_);
  void Get_Infor_Hitted_Damage(int slot_, int data_);
  void Get_Infor_Heal(int slot_, int data_);

  void on_created() override;
  void on_start() override;
  void on_frame() override;

 private:
  /// What a "now / max" HP label was last given: a frame whose totals and number culture did not
  /// change formats nothing (formatting was most of the HUD's work in a frame).
  struct DrawnTotal {
    eng::Ref<eng::ui::Label> label;
    double now = 0, max = 0;
    std::string group;
  };
  DrawnTotal drawn_player_hp_, drawn_enemy_hp_;
  // ---- the HUD and the experience bars ---------------------------------------------------------------
  /// The party slot's skill is charged.
  std::array<bool, kPartySlots> Skill_MM_Rare_On{};
  /// Sums behind the HP totals.
  double Total_Enemy_Hp_Normal = 0;
  double Total_Enemy_Hp_Boss = 0;
  double Total_Player_Hp_Normal = 0;
  /// The trainer's level and highest level, experience and the experience its next level needs.
  int lv_now = 0;
  int Max_Lv = 0;
  float now_exp = 0;
  float need_exp = 0;
  /// Experience bars: the fraction each heads for and the one shown (trainer, pet, party slots).
  float Exp_Float = 0;
  float Exp_Float_Trainer_Stream = 0;
  float Exp_Float_pet_Stream = 0;
  std::array<float, kPartySlots> Exp_Float_mon_Start{};
  std::array<float, kPartySlots> Exp_Float_mon_float{};
  /// The share of the stage's enemies killed so far, for the party and the pet, and for the trainer.
  float float_mon_float = 0;
  float float_mon_float_max_trainer = 0;
  /// The pet card shows the pet at its highest level.
  bool pet_at_max() const { return lv_now_pet >= Max_Lv_pet; }

  eng::Routine Wait_Clear_Go_Next_Wave();
  eng::Routine Wait_Clear_Go_End();
  eng::Routine Wait_Fail_Go_Back();
  void Start_Reset_Data();
  /// The wave is cleared: its enemy sequence has ended and every enemy it made is dead.
  bool wave_cleared() const;
  /// The clear of a wave found when its enemy sequence ends or the fight begins, not at a death.
  void check_late_clear();
  /// The clear: the fight ends, state 2, the next wave or the victory.
  void clear_wave();
  /// The wave's enemy sequence has ended (the boss, when there is one, is on the field).
  bool enemy_sequence_done_ = false;

  eng::Routine Wait_Walk_Trainer_Start();
  eng::Routine Wait_Make_Player_MM_RARE(std::vector<int> getdata_mon_index_);
  eng::Routine Wait_Make_Enemy_MM(std::array<int, kEnemyCells> getdata_mon_index_);
  void Awake_Tutorial();
  void Start_Data();
  void Start_Trainer_Object();
  void Start_Pet_Data();
  /// The x of the enemies' anchor: the trainer battle's or the normal one.
  float enemy_x(bool bool_trainer_battle) const;

  int Game_Mode = 1;
  int Csv_Stage = 1;
  /// Enemy trainer (a skin index) of the stage; 0 = none.
  int Enemy_Trainer_Index = 1;
  int BG = 0;
  int BG_WEATHER = 0;
  int BG_OBSTACLE = 0;
  int BG_BGM = 0;
  std::vector<int> GETDATA_ARRAY_INDEX_RARE;
  int INS_INT_OB_IN_PLAYERMM_RARE = 0;
  int INS_INT_OB_IN_ENEMYMM = 0;

  // ---- drops and loot ---------------------------------------------------------------------------------
  /// Base chances (percent) of the two equipment drops, and after the item-get ability.
  float Persent_Drop_Eq1 = 0;
  float Persent_Drop_Eq2 = 0;
  float Persent_Drop_Eq1_Final = 0;
  float Persent_Drop_Eq2_Final = 0;
  /// Base taming chance of the monster to tame, after the taming ability, and the selected egg's extra.
  float Persent_Drop_Monster = 0;
  float Persent_Drop_Monster_Final = 0;
  float Persent_Drop_Monster_Plus_Elemental_Egg = 0;
  /// The fruit combo's extra chance and flag; reset at every wave.
  float Persent_Drop_Monster_Plus_Fruit_Cheat = 0;
  bool Bool_Drop_Monster_Fruit_Cheat = false;
  /// Chances that the stage's own monster, or else a substitute, shows up.
  float Persent_Drop_Monster_Search_Final = 0;
  float Persent_Drop_Monster_Search_Final_Normal_Monster = 0;
  /// The wave's five rolls, each uniform in 0 to 100, drawn in this order.
  float Random_Per_Drop_Eq1 = 0;
  float Random_Per_Drop_Eq2 = 0;
  float Random_Per_Drop_Monster = 0;
  float Random_Per_Drop_Monster_Search = 0;
  float Random_Per_Drop_Monster_Search_Normal_Monster = 0;
  /// The boss loot has been scattered (never cleared: once per battle scene).
  bool Bool_One_Drop_Boss_2d_Item = false;

  /// The taming chance and the egg's extra of `Persent_Drop_Monster` for the egg selected now.
  void set_taming_chances();
  /// The tutorial's forced taming monster, at `level`.
  void force_tutorial_monster(int level);

  // ---- the taming phase ---------------------------------------------------------------------------------
  /// The chance shown, capped at 100.
  float Persent_Ins_Tam_End = 0;
};

}  // namespace rvd
