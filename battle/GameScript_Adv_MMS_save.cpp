// The battle scene manager's saves at the end of a battle. A clear records the mode's progress, then
// pays everything the battle gathered and writes back the potions and eggs it spent, saves, refills
// the potions and the basic egg 2 s later (which saves again) and posts the stage to the mode's
// leaderboard. A defeat is recorded only in the arena: one battle and one ticket, the lost points,
// the consolation honor and the materials picked up; any other defeat leaves the record untouched.
#include <algorithm>
#include <cstddef>
#include <string>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/GameScript_Option_Game.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/TrackingManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/DB_Equipment_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"
#include "shell/globals/Event_Analy.hpp"
#include "shell/services/SocialManager.hpp"
#include "shop/potions/Shop_Battle_Manager.hpp"

namespace rvd {

namespace {

/// The dungeon modes that keep a record of their clears, and the arena among them.
constexpr int kFirstMode = 1;
constexpr int kLastMode = 12;
constexpr int kArenaMode = 11;
constexpr int kArenaHonor = 172;
/// Item kinds of the proficiency: monsters, weapons, trainer skins.
constexpr int kProMonster = 0;
constexpr int kProWeapon = 1;
constexpr int kProSkin = 2;

using Battle = GameScript_Adv_Battle;

/// Entry `index` of a record array, or nullptr for an index outside it (a stage or potion number
/// from a broken record or preference).
template <class T>
T* entry(std::vector<T>& array, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < array.size() ? &array[static_cast<std::size_t>(index)] : nullptr;
}

void add_to(std::vector<std::int32_t>& array, int index, int plus) {
  if (std::int32_t* v = entry(array, index)) *v = add_saturating_int(*v, plus);
}

/// Every material the battle gathered goes into the record.
void pay_materials(const Battle& battle, GameData& data) {
  for (int k = 0; k < Battle::kMaterialCells; ++k)
    if (const int n = battle.GET_MATERIALS[static_cast<std::size_t>(k)]; n > 0)
      if (double* have = entry(data.Material_Have, k)) *have += n;
}

}  // namespace

// ---- a clear ------------------------------------------------------------------------------------------

void GameScript_Adv_MMS::record_clear_of_mode() {
  GameData& data = DataManager::Instance()->gameData;
  const int mode = GAME_MODE;
  const int stage = GAME_STAGE;
  if (mode < kFirstMode || mode > kLastMode) {
    eng::log().warning("GameScript_Adv_MMS: mode " + int_text(mode) + " keeps no record of its clears");
    return;
  }
  int& max_clear = data.Max_Dungeon_Clear[static_cast<std::size_t>(mode)];
  if (mode == kArenaMode) {
    // The arena counts its battles there.
    max_clear = add_saturating_int(max_clear, 1);
    add_to(data.TICKET_DAILY_USED, mode, 1);
    if (const DataBaseScript* db = DataBaseScript::instance.get()) GetArena_Point = db->Get_Arena_Point(true);
    return;
  }
  const bool first_clear = max_clear < stage;
  if (first_clear) {
    max_clear = stage;
    eng::log().info("GameScript_Adv_MMS: first clear of mode " + int_text(mode) + " stage " +
                    int_text(stage));
  }
  Event_Analy* analytics = Event_Analy::instance.get();
  switch (mode) {
    case 1:
      if (std::int32_t* stars = entry(data.Star_Dungeon_1, stage)) *stars = std::max(*stars, STAGE_STAR);
      if (TrackingManager* tracking = TrackingManager::instance.get()) tracking->TRK_CLEAR_STAGE_Number();
      if (first_clear && analytics) analytics->Mode_1_Clear_Event(stage);
      break;
    case 2:
      add_to(data.TICKET_DAILY_USED, mode, 1);
      if (first_clear && analytics) analytics->Mode_2_Clear_Event(stage);
      break;
    case 9:
      if (stage >= 0 && static_cast<std::size_t>(stage) < data.Bool_Advanturer.size())
        data.Bool_Advanturer[static_cast<std::size_t>(stage)] = true;
      break;
    case 10:
      break;
    default:  // 3 to 8 and 12 spend a daily ticket
      add_to(data.TICKET_DAILY_USED, mode, 1);
      break;
  }
}

void GameScript_Adv_MMS::PlayerData_Save_Adv() {
  Battle* battle = Battle::instance.get();
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!battle || !qel) return;
  GameData& data = DataManager::Instance()->gameData;
  TrackingManager* tracking = TrackingManager::instance.get();
  record_clear_of_mode();
  // 1. The drops.
  if (battle->Bool_GET_EQ1) qel->ToGet_Equipments(GetEQ_1_TYPE, GetEQ_1_INDEX);
  if (battle->Bool_GET_EQ2) qel->ToGet_Equipments(GetEQ_2_TYPE, GetEQ_2_INDEX);
  if (battle->Bool_GET_MONSTER) {
    qel->ToGet_Monster(GetMONSTER_INDEX, battle->GET_MONSTER_LEVEL);
    if (tracking) tracking->TRK_TAMING(1);
  }
  // 2. The currencies.
  data.gold += GetGold;
  data.ruby += GetRuby;
  data.exp_stone += GetExp_Stone;
  data.bcoin += GetBcoin;
  if (GetArena_Point > 0) data.Arena_Point = add_saturating_int(data.Arena_Point, GetArena_Point);
  // 3. What is left of the potions and eggs replaces what the record held, so what the battle used
  // is spent (and the free beginner egg becomes the player's when it was not thrown).
  if (std::int32_t* potions = entry(data.Potion_Have, 0)) *potions = Now_Potion;
  if (std::int32_t* potions = entry(data.Potion_Have, Now_Equiped_Trainer_Potion_Index)) *potions = Now_Trainer_Potion;
  for (int k = 0; k < kEggKinds; ++k)
    if (std::int32_t* eggs = entry(data.Egg_Have, k)) *eggs = Now_Eggs[static_cast<std::size_t>(k)];
  // 4. The kills and the play time.
  for (int k = 1; k < Battle::kKillIndexes; ++k)
    if (const int kills = battle->KILL_MON_INDEX[static_cast<std::size_t>(k)]; kills > 0) add_to(data.KILL_MON, k, kills);
  if (tracking) {
    tracking->TRK_KILL_ENEMY(battle->KILL_MON_NORMAL);
    tracking->TRK_KILL_ENEMY_BOSS(battle->KILL_MON_BOSS);
    tracking->TRK_PlayTime(trunc_to_int(Game_Play_Time));
  }
  // 5. The materials and the soul pieces.
  pay_materials(*battle, data);
  for (int k = 0; k < Battle::kMonsterCells; ++k)
    if (const int n = battle->GET_MON_SOUL[static_cast<std::size_t>(k)]; n > 0)
      if (double* have = entry(data.Mon_Soul, k)) *have += n;
  // 6. Proficiency: the monsters that fought, the weapon, and one point for the skin.
  if (DB_Equipment_Manager* pro = DB_Equipment_Manager::instance.get()) {
    for (int k = 0; k < Battle::kMonsterCells; ++k)
      if (const int exp = battle->GET_EXP_MON_PRO[static_cast<std::size_t>(k)]; exp > 0) pro->toGetExp_Pro(kProMonster, k, exp);
    pro->toGetExp_Pro(kProWeapon, data.Equiped_1_Wp, battle->GET_EXP_ATTACK_PRO);
    pro->toGetExp_Pro(kProSkin, data.Equiped_Skin, 1);
  }
  // 7, 8. The party's and the player's experience (the player levels up in the lobby).
  for (int i = 0; i < kFightingSlots; ++i) {
    const int mon = Index_Monster[static_cast<std::size_t>(i)];
    if (mon <= 0) continue;
    add_to(data.Eq_0_Mon_Exp, mon, GetExp_Monster);
    qel->ToCheck_LevelUp_Monster_by_Exp(mon);
  }
  data.playerExp += GetExp_Trainer_Real;
  // 9 to 12. The pet, the save, the refill, the leaderboard.
  Get_Exp_Pet_End();
  Save_End();
  Refill_Pending = true;
  start_routine(Wait_Auto_Potion_Buy(), "Wait_Auto_Potion_Buy");
  Social_Save_Leaderboard(GAME_MODE, GAME_STAGE);
}

void GameScript_Adv_MMS::Get_Exp_Pet_End() {
  const Battle* battle = Battle::instance.get();
  if (!battle || battle->Equiped_Pet_Index <= 0 || battle->lv_now_pet >= battle->Max_Lv_pet) return;
  GameData& data = DataManager::Instance()->gameData;
  std::int32_t* exp = entry(data.Eq_15_Pet_Exp, battle->Equiped_Pet_Index);
  std::int32_t* level = entry(data.Eq_15_Pet_Level, battle->Equiped_Pet_Index);
  if (!exp || !level) return;
  *exp = add_saturating_int(*exp, GetExp_Trainer);
  // One level at most: what passes the need is lost.
  if (battle->need_exp_pet <= static_cast<float>(*exp)) {
    *level = add_saturating_int(*level, 1);
    *exp = 0;
  }
}

void GameScript_Adv_MMS::Save_End() {
  DataManager::Instance()->SaveData();
  ++Result_Saves;
  // A saved clear may have spent a ticket: the end buttons follow.
  if (GameScript_Option_Game* option = GameScript_Option_Game::instance.get()) option->Check_Restart_Next_Btns_Ets_Mode();
}

eng::Routine GameScript_Adv_MMS::Wait_Auto_Potion_Buy() {
  co_await eng::seconds(kAutoPotionDelay);
  if (Shop_Battle_Manager* shop = Shop_Battle_Manager::instance.get()) {
    shop->toauto_potion_full_charge();
    ++Result_Saves;
  }
  Refill_Pending = false;
}

void GameScript_Adv_MMS::Social_Save_Leaderboard(int mode_, int stage_) {
  if (SocialManager* social = SocialManager::instance.get()) social->report_stage_clear(mode_, stage_);
}

// ---- a defeat ---------------------------------------------------------------------------------------------

void GameScript_Adv_MMS::PlayerData_Save_GameOver() {
  if (GAME_MODE != kArenaMode) return;
  Battle* battle = Battle::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!battle || !db) return;
  GameData& data = DataManager::Instance()->gameData;
  add_to(data.TICKET_DAILY_USED, kArenaMode, 1);
  GetHonor_m172 = db->Get_Arena_Honor(false);
  int& honor = battle->GET_MATERIALS[kArenaHonor];
  honor = add_saturating_int(honor, GetHonor_m172);
  GetArena_Point = db->Get_Arena_Point(false);
  add_to(data.Max_Dungeon_Clear, kArenaMode, 1);
  data.Arena_Point = std::max(0, add_saturating_int(data.Arena_Point, -GetArena_Point));
  pay_materials(*battle, data);
  Save_End();
}

}  // namespace rvd
