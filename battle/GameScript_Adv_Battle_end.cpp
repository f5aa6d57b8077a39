// The end of a fight: the deaths of both sides, the clear of a wave, the victory and the defeat with
// their timed sequences, the withdrawal of the units and the trainers' emotes.
#include <cstddef>

#include "battle/BattleMessages.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/sound/InGameBgm.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"

namespace rvd {

namespace {

/// Steps of the walk to the next wave, of the victory, of the defeat and of the wait after taming,
/// in seconds of game time.
constexpr float kStep = 1.0f;
constexpr float kVictoryWithdraw = 2.0f;
constexpr float kVictoryResult = 2.0f;
constexpr float kDefeatOver = 2.0f;
constexpr float kAfterTaming = 3.0f;
/// The emotes of a victory and a defeat.
constexpr int kEmoteWin = 1;
constexpr int kEmoteLose = 2;

using MMS = GameScript_Adv_MMS;

// Without a GameScript_Adv_MMS instance the change is dropped, while the calling sequence still
// runs its timed steps to the end.
void set_state(int state) {
  if (MMS* m = MMS::instance.get()) m->State_UI = state;
}

// Negative slots must be refused before callers cast to size_t, where -1 would turn into a huge
// index past the per-slot arrays.
bool slot_ok(int slot) { return slot >= 0 && slot < GameScript_Adv_Battle::kPartySlots; }

void leave(const eng::Obj& unit) {
  if (unit) eng::send(unit, msg::Destory_Stage_End, {}, eng::Receiver::Required);
}

}  // namespace

// ---- deaths --------------------------------------------------------------------------------------

void GameScript_Adv_Battle::Death_Enemy(int index_mon_, bool bool_boss, eng::Vec3 pos_mon_) {
  // An index of 0 or outside the table is left out of the per-monster tally, but the death still
  // counts below towards clearing the wave.
  if (index_mon_ > 0 && index_mon_ < kKillIndexes) ++KILL_MON_INDEX[static_cast<std::size_t>(index_mon_)];
  if (bool_boss) {
    ++KILL_MON_BOSS;
    const MMS* m = MMS::instance.get();
    // The loot falls only for a boss of the last wave; a boss killed in wave 2 of 3 drops none
    // here, and its death is still tallied.
    if (m && m->GAME_Wave_Now >= m->GAME_Wave_Max) DROP_ITEM_BOSS_2D_ITEM_VIEW(pos_mon_);
  } else {
    ++KILL_MON_NORMAL;
  }
  // Both counts must rise before the calls below, which read them: with MAX_OUT_ENEMY at 5, the
  // fifth death clears the wave in this same call, and 3 stage kills out of 12 preview a quarter
  // of the experience.
  ++NOW_DEATH_ENEMY;
  ++DEATH_THIS_DUNGEON_ALL_MONSTER;
  Check_Clear_Over();
  SetUI_Trainer_Exp_Change();
}

void GameScript_Adv_Battle::Death_Enemy_Egg_Make(eng::Vec3 pos_mon_, int ele_) {
  // This only shows the death on the enemy trainer's side; Death_Enemy does the counting.
  if (!Bool_With_Enemy_Trainer) return;
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_TRAINER_MONSTER_DEATH(false, pos_mon_, transform().rotation(), ele_);
  if (Trainer_Enemy) Trainer_Enemy->toEggBack_Ani();
}

void GameScript_Adv_Battle::Death_Player() {
  ++NOW_DEATH_PLAYER;
  if (MMS* m = MMS::instance.get()) ++m->DEATH_PLAYER_MONSTER_NUMB;
  Check_Clear_Over();
}

// Stores what the dead unit leaves in its slot: the health given by the caller and a skill
// cooldown of 0. The death itself is counted in Death_Player, so calling this alone can't end the
// fight.
void GameScript_Adv_Battle::Death_Player_Index(int egg_numb_, double hp_10per_) {
  MMS* m = MMS::instance.get();
  if (!m || !slot_ok(egg_numb_)) return;
  const std::size_t slot = static_cast<std::size_t>(egg_numb_);
  m->Monster_Hp[slot] = hp_10per_;
  m->Monster_Skill_Coldtime[slot] = 0;
  m->togray_screen_Monster(egg_numb_);
}

void GameScript_Adv_Battle::Save_Ins_Hp_Monster(int egg_numb, double ins_hp_) {
  MMS* m = MMS::instance.get();
  if (m && slot_ok(egg_numb)) m->Monster_Hp[static_cast<std::size_t>(egg_numb)] = ins_hp_;
}

void GameScript_Adv_Battle::Save_Ins_Skill_Coldtime_Monster(int egg_numb, float ins_coldtime_) {
  MMS* m = MMS::instance.get();
  if (m && slot_ok(egg_numb)) m->Monster_Skill_Coldtime[static_cast<std::size_t>(egg_numb)] = ins_coldtime_;
}

// ---- the end tests ----------------------------------------------------------------------------------

bool GameScript_Adv_Battle::wave_cleared() const { return enemy_sequence_done_ && NOW_DEATH_ENEMY >= MAX_OUT_ENEMY; }

void GameScript_Adv_Battle::Check_Clear_Over() {
  // Once a wave is decided, later deaths still raise the counters but can't start a second end
  // sequence.
  if (!InBattle) return;
  if (wave_cleared()) {
    clear_wave();
    // A clear ends the call: with no party unit at all the defeat test would hold too and race it
    // for the scene state.
    return;
  }
  // Reached only while the wave isn't cleared, so if the last enemy and the last party unit are
  // both counted dead at this test, the party wins.
  if (NOW_DEATH_PLAYER >= MAX_OUT_PLAYER) {
    InBattle = false;
    set_state(MMS::kStateDefeating);
    start_routine(Wait_Fail_Go_Back(), "Wait_Fail_Go_Back");
    if (Trainer_Player) Trainer_Player->toDeath();
  }
}

// Covers a last enemy that died before enemy_sequence_done_ was set: the test in Death_Enemy
// failed then, and no further death would come to repeat it.
void GameScript_Adv_Battle::check_late_clear() {
  if (InBattle && wave_cleared()) clear_wave();
}

void GameScript_Adv_Battle::clear_wave() {
  InBattle = false;
  // On the last wave Check_Clear_Stage replaces this state with kStateClearing within the same
  // call.
  set_state(MMS::kStateWaveDown);
  Check_Clear_Stage();
}

void GameScript_Adv_Battle::Check_Clear_Stage() {
  const MMS* m = MMS::instance.get();
  // With GAME_Wave_Max at 3, wave 2 leads on to the next wave and wave 3 to the victory. Without a
  // GameScript_Adv_MMS instance the stage counts as finished.
  if (m && m->GAME_Wave_Now < m->GAME_Wave_Max) {
    start_routine(Wait_Clear_Go_Next_Wave(), "Wait_Clear_Go_Next_Wave");
    return;
  }
  set_state(MMS::kStateClearing);
  start_routine(Wait_Clear_Go_End(), "Wait_Clear_Go_End");
}

// ---- the sequences ---------------------------------------------------------------------------------

eng::Routine GameScript_Adv_Battle::Wait_Clear_Go_Next_Wave() {
  // Counted from the clear, the units leave at 1 s, the walk starts at 2 s, the background changes
  // at 3 s and the next wave starts at 5 s.
  co_await eng::seconds(kStep);
  Destory_All_Battle_Rividudo();
  co_await eng::seconds(kStep);
  if (Trainer_Player) Trainer_Player->toWalk(true);
  if (Move_Ani_Trainer) Move_Ani_Trainer->set_trigger("toforward");
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get()) fx->ToScreen_Black(false);
  co_await eng::seconds(kStep);
  if (Move_Ani_Trainer) Move_Ani_Trainer->set_trigger("stand_back");
  if (Trainer_Player) Trainer_Player->toWalk(true);
  if (Move_Ani_Trainer) Move_Ani_Trainer->set_trigger("tobackward");
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get()) fx->ToScreen_Black(true);
  // GAME_Wave_Now rises only two seconds later, so the coming wave's background needs the + 1
  // here.
  if (const MMS* m = MMS::instance.get()) SetMap_Bg_Pos_Change(m->GAME_Wave_Now + 1);
  co_await eng::seconds(kStep);
  co_await eng::seconds(kStep);
  if (Trainer_Player) Trainer_Player->toWalk(false);
  if (MMS* m = MMS::instance.get()) {
    ++m->GAME_Wave_Now;
    m->SetUI_Wave(false);
    m->State_UI = MMS::kStateFight;
    m->Start_Game_Make_Monsters();
  }
}

eng::Routine GameScript_Adv_Battle::Wait_Clear_Go_End() {
  // Emotes come at 1 s, the level-up check at 2 s, the party's withdrawal at 4 s and the taming or
  // the end at 6 s.
  co_await eng::seconds(kStep);
  Check_Emote_Trainer(true);
  co_await eng::seconds(kStep);
  Check_Levelup_Monster_Trainer();
  co_await eng::seconds(kVictoryWithdraw);
  Destory_All_Battle_Rividudo_Player();
  if (Trainer_Player) Trainer_Player->toEggBack_Ani();
  set_state(MMS::kStatePartyGone);
  co_await eng::seconds(kVictoryResult);
  Check_END_GAME_OR_TAMING();
}

eng::Routine GameScript_Adv_Battle::Wait_Fail_Go_Back() {
  // Emotes come at 1 s, then silence and the game-over state at 3 s. A defeat bypasses End_Game,
  // so Clear_End_Auto_Check isn't called from here.
  co_await eng::seconds(kStep);
  Check_Emote_Trainer(false);
  co_await eng::seconds(kDefeatOver);
  if (InGameBgm* music = InGameBgm::instance.get()) music->OFFBGM();
  set_state(MMS::kStateGameOver);
}

eng::Routine GameScript_Adv_Battle::Wait_End_Game() {
  co_await eng::seconds(kAfterTaming);
  End_Game();
}

void GameScript_Adv_Battle::Check_END_GAME_OR_TAMING() {
  // The flag says that a monster shows up, not that it will be caught: the taming sequence also
  // starts when Bool_GET_MONSTER is false.
  if (Bool_TAMING_VIEW_MONSTER)
    start_routine(Wait_Taming_Monster(), "Wait_Taming_Monster");
  else
    End_Game();
}

void GameScript_Adv_Battle::End_Game() {
  if (InGameBgm* music = InGameBgm::instance.get()) music->OFFBGM();
  set_state(MMS::kStateCleared);
  if (MMS* m = MMS::instance.get()) m->Clear_End_Auto_Check();
}

// ---- withdrawals and emotes ---------------------------------------------------------------------------

void GameScript_Adv_Battle::Destory_All_Battle_Rividudo() {
  for (const eng::Obj& unit : INS_OB_IN_PLAYERMM_RARE) leave(unit);
  // Raised once the party has been told to leave between waves; the victory's withdrawal below
  // leaves this flag alone.
  if (MMS* m = MMS::instance.get()) m->Bool_Monster_Saved_Hp_Skcoldtime = true;
  for (const eng::Obj& unit : INS_OB_IN_ENEMYMM) leave(unit);
  leave(INS_OB_IN_ENEMYMM_BOSS);
}

void GameScript_Adv_Battle::Destory_All_Battle_Rividudo_Player() {
  for (const eng::Obj& unit : INS_OB_IN_PLAYERMM_RARE) leave(unit);
}

void GameScript_Adv_Battle::Check_Emote_Trainer(bool bool_clear_) {
  if (Trainer_Player) Trainer_Player->toEmote(bool_clear_ ? kEmoteWin : kEmoteLose);
  // The enemy trainer answers only where it stands on the field.
  if (Bool_With_Enemy_Trainer && Trainer_Enemy) Trainer_Enemy->toEmote(bool_clear_ ? kEmoteLose : kEmoteWin);
}

// ---- statistics ---------------------------------------------------------------------------------------

void GameScript_Adv_Battle::Start_Reset_Data() {
  // Clears only the per-slot sums that the three methods below add to; the kill and death counters
  // keep their values.
  Player_Infor_Attack_Damage.fill(0);
  Player_Infor_Hit_Damage.fill(0);
  Player_Infor_Heal.fill(0);
}

void GameScript_Adv_Battle::Get_Infor_Attack_Damage(int slot_, int dam_) {
  if (slot_ok(slot_)) Player_Infor_Attack_Damage[static_cast<std::size_t>(slot_)] += dam_;
}

void GameScript_Adv_Battle::Get_Infor_Hitted_Damage(int slot_, int data_) {
  if (slot_ok(slot_)) Player_Infor_Hit_Damage[static_cast<std::size_t>(slot_)] += data_;
}

void GameScript_Adv_Battle::Get_Infor_Heal(int slot_, int data_) {
  if (slot_ok(slot_)) Player_Infor_Heal[static_cast<std::size_t>(slot_)] += data_;
}

}  // namespace rvd
