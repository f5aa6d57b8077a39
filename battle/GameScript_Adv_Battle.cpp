/*
 * Sets up a stage's battle and brings the units of each wave onto the field. Creation clears the
 * kill counts, and the start brings in the trainers and the pet. SetWave_Setting then reads a
 * wave's enemies from the stage table and starts two routines that spawn the party and the enemies
 * side by side. Both routines raise the shared counts unit by unit and end with the late-clear
 * check. The mode table decides which templates the enemies come from and how strong they are.
 */
#include "battle/GameScript_Adv_Battle.hpp"

#include <iterator>
#include <string>

#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/scenery/Bg_Sprite_Objects.hpp"
#include "battle/sound/InGameBgm.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Enemy_Trainer.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "data/record/DataManager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/Random.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd {

eng::Ref<GameScript_Adv_Battle> GameScript_Adv_Battle::instance;

namespace {

using IM = ItemManager_InBattle;

/// Stage-vector elements of a wave.
constexpr int kElementBossLevel = 0;
constexpr int kElementBossIndex = 1;
constexpr int kElementLevel = 2;
// Five enemies from here end at element 3 + 4 = 7, right before the trainer's element 8. A larger
// kVectorEnemies would read the trainer as an enemy.
constexpr int kElementFirstEnemy = 3;
constexpr int kElementEnemyTrainer = 8;
/// Cells of INDEX_MM the stage vector fills (elements 3 to 7).
constexpr int kVectorEnemies = 5;
/// Rows of the units: depth d (-4 to -1) stands at y = 1 - 0.3 d; the boss always on the back row.
constexpr int kBackRow = -4;
constexpr float kRowBase = 1.0f;
constexpr float kRowStep = 0.3f;

/// The mode table, by mode 1 to 12.
constexpr GameScript_Adv_Battle::ModeRow kModes[] = {
    {&IM::OB_ENEMY_RIVIDUDO, 0.5f, false, &IM::OB_BOSS_ENEMY_RIVIDUDO, 1.5f, 5, 1.2f},           // 1
    {&IM::OB_ENEMY_RIVIDUDO, 1, false, &IM::OB_BOSS_ENEMY_RIVIDUDO, 1.5f, 5, 1},                 // 2
    {&IM::OB_ENEMY_RIVIDUDO, 1, false, &IM::OB_BOSS_ENEMY_RIVIDUDO, 1.5f, 5, 1},                 // 3
    {&IM::OB_ENEMY_RIVIDUDO, 1, false, &IM::OB_BOSS_ENEMY_RIVIDUDO, 1.5f, 5, 1},                 // 4
    {&IM::OB_BOSS_ENEMY_ANCIENT_Small, 1, false, &IM::OB_BOSS_ENEMY_ANCIENT, 1.5f, 5, 2},        // 5
    {&IM::OB_ENEMY_RIVIDUDO, 1, false, &IM::OB_BOSS_ENEMY_CUSTOM, 2, 4, 2},                      // 6
    {&IM::OB_ENEMY_RIVIDUDO, 1, false, &IM::OB_BOSS_ENEMY_CUSTOM, 1.5f, 5, 2},                   // 7
    {&IM::OB_ENEMY_RIVIDUDO, 1, false, &IM::OB_BOSS_ENEMY_CUSTOM, 1.5f, 5, 1},                   // 8
    {&IM::OB_ENEMY_RIVIDUDO, 1, true, &IM::OB_BOSS_ENEMY_RIVIDUDO, 1.5f, 5, 1.5f},               // 9
    {&IM::OB_ENEMY_RIVIDUDO, 1, true, &IM::OB_BOSS_ENEMY_RIVIDUDO, 1.5f, 5, 1},                  // 10
    {&IM::OB_ENEMY_RIVIDUDO, 1, true, &IM::OB_BOSS_ENEMY_RIVIDUDO, 1.5f, 5, 1.5f},               // 11
    {&IM::OB_ENEMY_RIVIDUDO, 1, false, &IM::OB_BOSS_ENEMY_CUSTOM, 1.5f, 6, 1.5f},                // 12
};
// Follows the table's length, so an added row is accepted without another change. Rows must stay
// in mode order, because the mode number less one is the index.
constexpr int kModeCount = static_cast<int>(std::size(kModes));

// Depths are negative, so the minus raises the back rows: depth -4 gives 1 + 1.2 = 2.2 and depth
// -1 gives 1.3.
float row_y(int depth) { return kRowBase - kRowStep * static_cast<float>(depth); }

// A missing anchor gives x 0, so units still get a position.
float x_of(const eng::Obj& anchor) { return anchor ? anchor->transform().position().x : 0.0f; }

}  // namespace

// Mode 12 reads kModes[11], while 0, negative numbers and 13 fall back to the first row, so the
// reference is valid for any int. `known` may be null when the caller does not need to tell a
// fallback from a real row.
const GameScript_Adv_Battle::ModeRow& GameScript_Adv_Battle::mode_row(int mode, bool* known) {
  const bool ok = mode >= 1 && mode <= kModeCount;
  if (known) *known = ok;
  return kModes[ok ? mode - 1 : 0];
}

// ---- creation and scene start ---------------------------------------------------------------------

void GameScript_Adv_Battle::on_created() {
  // Nothing tests whether the reference is already set, so a controller created later takes the
  // place of an earlier one.
  instance = this;
  Awake_Tutorial();
  Start_Data();
  Start_Reset_Data();
  Bool_With_Enemy_Trainer = false;
}

// The level is tested for equality, so this call acts only while the player stands exactly at the
// unlock level. Above it the auto potion setting is left alone.
void GameScript_Adv_Battle::Awake_Tutorial() {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (unlock && qel && DataManager::Instance()->gameData.playerLevel == unlock->LV_AutoPotion_On)
    qel->Set_Auto_Potion_On();
}

void GameScript_Adv_Battle::Start_Data() {
  KILL_MON_NORMAL = 0;
  KILL_MON_BOSS = 0;
  KILL_MON_INDEX.fill(0);
}

void GameScript_Adv_Battle::on_start() {
  // The walk-in runs as a routine of its own, and the set-up below does not wait for it to end.
  start_routine(Wait_Walk_Trainer_Start(), "Wait_Walk_Trainer_Start");
  Start_Trainer_Exp();
  Start_Trainer_Object();
  Start_Pet_Data();
}

eng::Routine GameScript_Adv_Battle::Wait_Walk_Trainer_Start() {
  if (Trainer_Player) Trainer_Player->toWalk(true);
  if (Move_Ani_Trainer) Move_Ani_Trainer->set_trigger("tobackward");
  co_await eng::seconds(kWalkIn);
  // The reference is tested again because the trainer may have gone during the wait.
  if (Trainer_Player) Trainer_Player->toWalk(false);
}

void GameScript_Adv_Battle::Start_Trainer_Object() {
  const int mode = eng::prefs().get_int("MODE");
  const int stage = eng::prefs().get_int("STAGE_NUMB");
  Bool_With_Enemy_Trainer = false;
  const Map_Csv_Manager* stages = Map_Csv_Manager::instance.get();
  Enemy_Trainer_Index = stages ? stages->Get_Map_Enemy_Trainer_Index(mode, stage) : 0;
  // Hidden before the index is tested, so a stage without an enemy trainer, or a missing stage
  // table, leaves none in view.
  if (Trainer_Enemy) Trainer_Enemy->object().set_active(false);
  if (Enemy_Trainer_Index <= 0) return;
  // Set before the trainer object and its skin row are looked at. The flag also chooses the
  // enemies' spawn anchor, which needs neither of them.
  Bool_With_Enemy_Trainer = true;
  const DataTableManager* tables = DataTableManager::Instance.get();
  const RefSkin* skin = tables ? tables->refSkin.find(Enemy_Trainer_Index) : nullptr;
  if (!Trainer_Enemy) return;
  Trainer_Enemy->object().set_active(true);
  Trainer_Enemy->Set_Trainer_Skin(Enemy_Trainer_Index);
  // Without a skin row the trainer stays visible with the skin just set, but the two settings
  // below, taken from that row, are not made.
  if (!skin) {
    eng::log().error("GameScript_Adv_Battle: no skin row " + std::to_string(Enemy_Trainer_Index) +
                     " for the enemy trainer");
    return;
  }
  Trainer_Enemy->Set_Trainer_Wp(skin->SKIN_TRAINER_BOOK_INDEX);
  if (Trainer_Enemy->Enemy_AI_Trainer) Trainer_Enemy->Enemy_AI_Trainer->SetSkill(skin->SKIN_TRAINER_SKILL_INDEX);
}

void GameScript_Adv_Battle::Start_Pet_Data() {
  if (!Trainer_Player) return;
  Trainer_Player->Set_Pet_In_Battle();
  Trainer_Player->Active_Battle();
}

// ---- the stage's scenery ------------------------------------------------------------------------------

void GameScript_Adv_Battle::SetMap_Start(int mode_, int numb_) {
  // Without the stage table the four indices keep their former values, and music and scenery are
  // set from those.
  if (const Map_Csv_Manager* stages = Map_Csv_Manager::instance.get()) {
    BG = stages->Get_Map_Bg_Index(mode_, numb_);
    BG_WEATHER = stages->Get_Map_Weather_Index(mode_, numb_);
    BG_OBSTACLE = stages->Get_Map_Obstacle_Index(mode_, numb_);
    BG_BGM = stages->Get_Map_Bgm_Index(mode_, numb_);
  }
  if (InGameBgm* music = InGameBgm::instance.get()) music->Start_Bgm(BG_BGM);
  if (Bg_Sprite_Objects* scenery = Bg_Sprite_Manager.get()) {
    scenery->Set_Bg(BG);
    scenery->Set_Weather(BG_WEATHER);
    scenery->Set_Obstacle(BG_OBSTACLE);
  }
  SetMap_Bg_Pos_Change(0);
}

void GameScript_Adv_Battle::SetMap_Bg_Pos_Change(int wave_) {
  if (Bg_Sprite_Objects* scenery = Bg_Sprite_Manager.get()) scenery->Set_Change_Random_Bg_POS(wave_);
}

// ---- a wave -----------------------------------------------------------------------------------------

void GameScript_Adv_Battle::SetWave_Setting(int gamemode_, int stage_numb_, const std::vector<int>& getmonarray_rare_,
                                            int game_wave_) {
  Game_Mode = gamemode_;
  NowStage = Csv_Stage = stage_numb_ > 0 ? stage_numb_ : 1;
  bool known = false;
  // Called only for `known`. The spawn methods look the row up again and get the first one for an
  // unknown mode.
  mode_row(Game_Mode, &known);
  if (!known)
    eng::log().warning("GameScript_Adv_Battle: mode " + std::to_string(Game_Mode) +
                       " has no enemy lists of its own; its enemies come as in mode 1");
  GETDATA_ARRAY_INDEX_RARE = getmonarray_rare_;
  // All counts go to 0 before the routines start, because each spawned unit adds to them.
  INS_INT_OB_IN_PLAYERMM_RARE = INS_INT_OB_IN_ENEMYMM = 0;
  MAX_OUT_ENEMY = NOW_DEATH_ENEMY = MAX_OUT_PLAYER = NOW_DEATH_PLAYER = 0;
  // While this is false MAX_OUT_ENEMY can still grow, so a death count equal to it does not yet
  // mean that the wave is beaten.
  enemy_sequence_done_ = false;
  // Without the table the levels, the boss and the first five cells of the wave before stay in
  // place.
  if (const Map_Csv_Manager* stages = Map_Csv_Manager::instance.get()) {
    const Map_Csv_Data v = stages->Get_Map_Csv_Datas(gamemode_, stage_numb_, game_wave_);
    LV_BOSS_MM = trunc_to_int(v[kElementBossLevel]);
    BOSS_INDEX = trunc_to_int(v[kElementBossIndex]);
    LV_MM = trunc_to_int(v[kElementLevel]);
    for (int i = 0; i < kVectorEnemies; ++i)
      INDEX_MM[static_cast<std::size_t>(i)] = trunc_to_int(v[static_cast<std::size_t>(kElementFirstEnemy + i)]);
    Enemy_Trainer_Index = trunc_to_int(v[kElementEnemyTrainer]);
  }
  // The table fills only the first five cells. The rest are cleared, as the enemy routine spawns
  // from any cell that is not 0.
  for (int i = kVectorEnemies; i < kEnemyCells; ++i) INDEX_MM[static_cast<std::size_t>(i)] = 0;
  Max_Hp_Player = Max_Hp_Enemy = Now_Hp_Player = Now_Hp_Enemy = 0;
  start_routine(Wait_Make_Player_MM_RARE(GETDATA_ARRAY_INDEX_RARE), "Wait_Make_Player_MM_RARE");
  start_routine(Wait_Make_Enemy_MM(INDEX_MM), "Wait_Make_Enemy_MM");
}

// The list is taken by value so that the routine owns its copy across the waits. A reference would
// see the member change if another wave were set meanwhile.
eng::Routine GameScript_Adv_Battle::Wait_Make_Player_MM_RARE(std::vector<int> getdata_mon_index_) {
  INS_INT_OB_IN_PLAYERMM_RARE = 0;
  for (std::size_t i = 0; i < getdata_mon_index_.size(); ++i) {
    const int index = getdata_mon_index_[i];
    if (index != 0) {
      if (Trainer_Player) Trainer_Player->toSummon();
      const int slot = static_cast<int>(i);
      // Slots 0 to 3 stand at depths -4 to -1, and slot 4 starts again at -4.
      Make_Player_MM_RARE_By_Index(index, slot, slot % 4 - 4);
      co_await eng::seconds(kSpawnInterval);
    } else {
      // An empty slot waits 0 seconds instead of the spawn interval. Later monsters keep their
      // slot numbers, as the slot is the list position and not a running count.
      co_await eng::seconds(0);
    }
  }
  // Rises only after the last slot and its pause. The enemy routine ends with the same clear
  // check, so the check is made again whichever of the two finishes last.
  InBattle = true;
  check_late_clear();
}

void GameScript_Adv_Battle::Make_Player_MM_RARE_By_Index(int index_, int egg_numb, int Rand_Depth_) {
  const eng::Vec3 pos{x_of(Pos_P_MM), row_y(Rand_Depth_), 0};
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  // Tested before the spawn, because the slot indexes both party arrays below and a wrong one must
  // not leave an object that no slot holds.
  const bool slot_ok = egg_numb >= 0 && egg_numb < kPartySlots;
  const eng::Obj made = factory && slot_ok ? eng::spawn(eng::pick(factory->OB_PLAYER_RIVIDUDO, index_), pos,
                                                        transform().rotation())
                                           : eng::Obj();
  Player_Rividudo* unit = made ? made->find<Player_Rividudo>() : nullptr;
  if (!unit) {
    // A party index without a template (or a slot outside the party) brings nothing in.
    eng::log().error("GameScript_Adv_Battle: no party unit for monster " + std::to_string(index_) +
                     " in slot " + std::to_string(egg_numb));
    return;
  }
  const std::size_t slot = static_cast<std::size_t>(egg_numb);
  INS_OB_IN_PLAYERMM_RARE[slot] = made;
  INS_OB_IN_PLAYERMM_RARE_Compo[slot] = unit;
  unit->Set_Depth(Rand_Depth_);
  unit->Set_Index(index_);
  unit->Set_Egg_Numb(egg_numb);
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get()) {
    const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
    // Without the element lookup the effect is made with element 0.
    fx->MAKE_EFFECT_EGG_UP(qel ? qel->Get_Elemental_by_mon_index(index_) : 0, pos, transform().rotation());
    fx->MAKE_EFFECT_MAKE_MONSTER(0, pos, transform().rotation());
  }
  ++INS_INT_OB_IN_PLAYERMM_RARE;
  // Reached only with a unit in its slot, so the count is of those that really came in, not of the
  // party list's length.
  ++MAX_OUT_PLAYER;
  if (GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get()) manager->towhite_screen_Monster(egg_numb);
}

eng::Routine GameScript_Adv_Battle::Wait_Make_Enemy_MM(std::array<int, kEnemyCells> getdata_mon_index_) {
  for (const int index : getdata_mon_index_) {
    if (index != 0) {
      if (Bool_With_Enemy_Trainer && Trainer_Enemy) Trainer_Enemy->toSummon();
      Make_Enemy_MM_By_Index(index, Bool_With_Enemy_Trainer, Game_Mode);
      co_await eng::seconds(kSpawnInterval);
    } else {
      co_await eng::seconds(0);
    }
  }
  // The boss comes after all the cells, and no pause follows it, so the sequence is done as soon
  // as it has been tried.
  if (BOSS_INDEX > 0) {
    if (Bool_With_Enemy_Trainer && Trainer_Enemy) Trainer_Enemy->toSummon();
    Make_Enemy_MM_By_Index_Boss(BOSS_INDEX, Bool_With_Enemy_Trainer, Game_Mode);
  }
  // Set before the check, so that the check meets the flag together with the final enemy count.
  enemy_sequence_done_ = true;
  check_late_clear();
}

// Normal enemies and the boss both ask here, so they enter at the same x within a battle.
float GameScript_Adv_Battle::enemy_x(bool bool_trainer_battle) const {
  return x_of(bool_trainer_battle ? Pos_E_MM_Tower : Pos_E_MM);
}

void GameScript_Adv_Battle::Make_Enemy_MM_By_Index(int index_, bool bool_trainer_battle, int game_mode_) {
  // Drawn before the early returns, so the random stream moves on even when no enemy can be made.
  // Moving this below them would change later draws in such a run.
  const int depth = eng::random().range(kBackRow, 0);
  const eng::Vec3 pos{enemy_x(bool_trainer_battle), row_y(depth), 0};
  const ModeRow& row = mode_row(game_mode_);
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  // The count is the next free cell, so a full array makes no further normal enemy.
  if (INS_INT_OB_IN_ENEMYMM >= kEnemyCells || !factory) return;
  // The row holds a pointer to a member of the factory, so the mode names the list and the factory
  // supplies it. Mode 5 draws on OB_BOSS_ENEMY_ANCIENT_Small, the other modes on
  // OB_ENEMY_RIVIDUDO.
  const eng::Obj made = eng::spawn(eng::pick(factory->*row.normal_list, index_), pos, transform().rotation());
  Enemy_Rividudo* unit = made ? made->find<Enemy_Rividudo>() : nullptr;
  if (!unit) return;  // the factory wrote why
  const std::size_t cell = static_cast<std::size_t>(INS_INT_OB_IN_ENEMYMM);
  INS_OB_IN_ENEMYMM[cell] = made;
  INS_OB_IN_ENEMYMM_Script[cell] = unit;
  unit->Depth_Sprite = depth;
  // One factor is passed twice where a boss has separate ones for damage and HP: in mode 1 both
  // are 0.5.
  unit->Set_Index(index_, false, row.normal_factor, row.normal_factor, row.normal_skill, 1);
  ++INS_INT_OB_IN_ENEMYMM;
  ++MAX_OUT_ENEMY;
  if (bool_trainer_battle)
    if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
      fx->MAKE_EFFECT_MAKE_MONSTER(0, pos, transform().rotation());
}

void GameScript_Adv_Battle::Make_Enemy_MM_By_Index_Boss(int index_, bool bool_trainer_battle, int game_mode_) {
  const eng::Vec3 pos{enemy_x(bool_trainer_battle), row_y(kBackRow), 0};
  const ModeRow& row = mode_row(game_mode_);
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  if (!factory) return;
  const eng::Obj made = eng::spawn(eng::pick(factory->*row.boss_list, index_), pos, transform().rotation());
  Enemy_Rividudo* unit = made ? made->find<Enemy_Rividudo>() : nullptr;
  if (!unit) return;
  INS_OB_IN_ENEMYMM_BOSS = made;
  INS_OB_IN_ENEMYMM_Boss_Script = unit;
  unit->Depth_Sprite = kBackRow;
  // The fifth argument is true for a boss in every mode. A normal enemy takes it from its row,
  // where it is true only in modes 9 to 11.
  unit->Set_Index(index_, true, row.boss_damage, row.boss_hp, true, row.boss_skill_charge);
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get()) {
    // A boss gets an entry effect in either kind of battle, a normal enemy only in a trainer
    // battle.
    if (bool_trainer_battle)
      fx->MAKE_EFFECT_MAKE_MONSTER(0, pos, transform().rotation());
    else
      fx->MAKE_EFFECT_MAKE_ENEMY_MONSTER(0, pos, transform().rotation());
  }
  // The boss raises the same count as the normal enemies but takes no cell, as it is kept in two
  // fields of its own.
  ++INS_INT_OB_IN_ENEMYMM;
  ++MAX_OUT_ENEMY;
}

}  // namespace rvd
