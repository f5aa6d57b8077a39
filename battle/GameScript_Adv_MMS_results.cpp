// The battle scene manager's result panel: the damage statistics of the fighting slots, and on a
// clear the rewards in their order (the soul cell, the stars, the gold with its bonus, the other
// currencies, the honor materials, the drops), the item and material cells laid out in two rows of
// five, the amounts, the drop cells, the experience on the result cards, the clear save, and the
// level-up marks.
#include <cstddef>
#include <string>

#include "battle/BattleKit.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/hud/UI_Mon_Lobby.hpp"
#include "battle/results/Result_UI_Equipmnet.hpp"
#include "battle/results/Result_UI_Material.hpp"
#include "data/record/DataManager.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {


/// The arena and the tower, whose clears also pay honor materials 172 and 171.
constexpr int kArenaMode = 11;
constexpr int kTowerMode = 10;
constexpr int kArenaHonor = 172;
constexpr int kTowerHonor = 171;
/// Item kind of monsters.
constexpr int kMonsterKind = 0;
/// `Bool_GETITEMS` entries.
enum ResultItem : int {
  kItemGold = 0,
  kItemRuby = 1,
  kItemBcoin = 2,
  kItemExpStone = 3,
  kItemMonster = 4,
  kItemEq1 = 5,
  kItemEq2 = 6,
  kItemSoul = 7,
};

using Battle = GameScript_Adv_Battle;

/// Cell `index` of a controller tally, or nullptr for an index outside it.
template <std::size_t N>
int* tally(std::array<int, N>& cells, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? &cells[static_cast<std::size_t>(index)] : nullptr;
}

/// One statistic of the four fighting slots: each slot's value with thousands separators, its share
/// of the team's total on the bar (0 when the total is 0) and that share in percent. Returns the team
/// total; `share` holds the share of the last slot drawn.
double draw_statistic(const std::array<double, Battle::kPartySlots>& values,
                      const GameScript_Adv_MMS::SlotRow<eng::ui::Label>& value_labels,
                      const GameScript_Adv_MMS::SlotRow<eng::ui::ProgressBar>& bars,
                      const GameScript_Adv_MMS::SlotRow<eng::ui::Label>& percent_labels, float& share) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  double total = 0;
  for (int i = 0; i < GameScript_Adv_MMS::kFightingSlots; ++i) total += values[static_cast<std::size_t>(i)];
  for (std::size_t i = 0; i < static_cast<std::size_t>(GameScript_Adv_MMS::kFightingSlots); ++i) {
    share = total > 0 ? static_cast<float>(values[i] / total) : 0.0f;
    if (!db) continue;
    set_text(value_labels[i], db->Get_String_Number_Gold(values[i]));
    if (bars[i]) bars[i]->set_value(share);
    set_text(percent_labels[i], db->View_Persent_Exp_String(share) + "%");
  }
  return total;
}

}  // namespace

// ---- the result cards -------------------------------------------------------------------------------

void GameScript_Adv_MMS::fill_result_cards() {
  for (std::size_t i = 0; i < Result_UI_Monster.size(); ++i)
    if (UI_Mon_Lobby* card = Result_UI_Monster[i].get())
      card->Set_Start_Monster(Index_Monster[i], Grade_Monster[i], Level_Monster[i]);
  const GameData& data = DataManager::Instance()->gameData;
  if (UI_Mon_Lobby* card = Result_UI_Trainer.get())
    card->Set_Start_Trainer(Equiped_Skin, data.playerLevel, trunc_to_int(data.playerExp));
}

// ---- the damage statistics ------------------------------------------------------------------------

void GameScript_Adv_MMS::SetUI_Result_Infor() {
  for (std::size_t i = 0; i < Result_UI_Monster_Infor.size(); ++i)
    if (UI_Mon_Lobby* card = Result_UI_Monster_Infor[i].get())
      card->Set_Start_Monster(Index_Monster[i], Grade_Monster[i], Level_Monster[i]);
  const Battle* battle = Battle::instance.get();
  if (!battle) return;
  Total_Infor_Attack_Damage =
      draw_statistic(battle->Player_Infor_Attack_Damage, Label_Infor_Attack_Damage, Bar_Infor_Attack_Damage,
                     Label_Infor_Attack_Damage_Persent, Total_float_Infor_Attack_Damage);
  Total_Infor_Hitted_Damage =
      draw_statistic(battle->Player_Infor_Hit_Damage, Label_Infor_Hitted_Damage, Bar_Infor_Hitted_Damage,
                     Label_Infor_Hitted_Damage_Persent, Total_float_Infor_Hitted_Damage);
  Total_Infor_Heal = draw_statistic(battle->Player_Infor_Heal, Label_Infor_Heal, Bar_IInfor_Heal,
                                    Label_Infor_Heal_Persent, Total_float_Infor_Heal);
}

// ---- the rewards of a clear ---------------------------------------------------------------------------

void GameScript_Adv_MMS::Check_Result_Items() {
  Battle* battle = Battle::instance.get();
  if (!battle) return;
  if (battle->GET_MONSOUL_INDEX_ALL > 0) {
    battle->Bool_GET_MONSOUL_ALL = true;
    const int* souls = tally(battle->GET_MON_SOUL, battle->GET_MONSOUL_INDEX_ALL);
    battle->GET_MONSOUL_NUMB_ALL = souls ? *souls : 0;
    return;
  }
  // Every gathered soul is saved; the cell shows the highest monster of them.
  for (int k = 1; k < Battle::kMonsterCells; ++k) {
    const int souls = battle->GET_MON_SOUL[static_cast<std::size_t>(k)];
    if (souls <= 0) continue;
    battle->Bool_GET_MONSOUL_ALL = true;
    battle->GET_MONSOUL_INDEX_ALL = k;
    battle->GET_MONSOUL_NUMB_ALL = souls;
  }
}

int GameScript_Adv_MMS::Check_Stage_Star() const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const float star_time = db ? static_cast<float>(db->Get_Clear_Star_by_Time()) : 0.0f;
  return 1 + (Game_Play_Time <= star_time ? 1 : 0) + (DEATH_PLAYER_MONSTER_NUMB == 0 ? 1 : 0);
}

void GameScript_Adv_MMS::place_result_cell(const eng::Obj& cell, int slot) {
  if (!cell) return;
  cell->set_active(true);
  cell->transform().set_local_position({static_cast<float>(slot % kResultRow) * kResultCellStep,
                                        static_cast<float>(slot / kResultRow) * -kResultCellStep, 0});
}

void GameScript_Adv_MMS::SetData_Down_GetItems() {
  Battle* battle = Battle::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!battle || !db || !qel) {
    eng::log().error("GameScript_Adv_MMS: no battle controller or rules; the clear pays nothing");
    return;
  }
  // 1, 2. The soul cell and the stars.
  Check_Result_Items();
  STAGE_STAR = GAME_MODE == 1 ? Check_Stage_Star() : 3;
  for (const eng::Obj& star : OB_STAR_CLEAR) show(star, false);
  for (int i = 0; i < STAGE_STAR && static_cast<std::size_t>(i) < OB_STAR_CLEAR.size(); ++i)
    show(OB_STAR_CLEAR[static_cast<std::size_t>(i)], true);
  // 3 to 6. The currencies, and the honor materials of the arena and the tower.
  Bool_GETITEMS.fill(false);
  GetGold_Default = add_saturating_int(battle->GET_MAP_GOLD, battle->GET_MAP_DROP_GOLD);
  GetGold_Plus_Passive = db->Plus_Persent_GetGold(GetGold_Default);
  GetGold = add_saturating_int(GetGold_Default, GetGold_Plus_Passive);
  GetRuby = battle->GET_MAP_RUBY;
  GetExp_Stone = battle->GET_MAP_EXPSTONE;
  GetBcoin = battle->GET_MAP_BCOIN;
  if (GAME_MODE == kArenaMode) {
    GetHonor_m172 = db->Get_Arena_Honor(true);
    int& honor = battle->GET_MATERIALS[kArenaHonor];
    honor = add_saturating_int(honor, GetHonor_m172);
  } else if (GAME_MODE == kTowerMode) {
    const Map_Csv_Manager* stages = Map_Csv_Manager::instance.get();
    GetHonor_m171 = stages ? stages->Get_Map_Get_Etc_Item_Number(kTowerMode, GAME_STAGE) : 0;
    int& honor = battle->GET_MATERIALS[kTowerHonor];
    honor = add_saturating_int(honor, GetHonor_m171);
  }
  // 7. The drops.
  GetEQ_1_TYPE = GetEQ_1_INDEX = GetEQ_2_TYPE = GetEQ_2_INDEX = GetMONSTER_INDEX = 0;
  if (battle->Bool_GET_EQ1) {
    GetEQ_1_TYPE = battle->GET_EQ1_TYPE;
    GetEQ_1_INDEX = battle->GET_EQ1_INDEX;
  }
  if (battle->Bool_GET_EQ2) {
    GetEQ_2_TYPE = battle->GET_EQ2_TYPE;
    GetEQ_2_INDEX = battle->GET_EQ2_INDEX;
  }
  if (battle->Bool_GET_MONSTER) GetMONSTER_INDEX = battle->GET_MONSTER_INDEX;
  // 8, 9. The cells shown: the items in their order, then the materials from the highest number.
  Bool_GETITEMS[kItemGold] = GetGold > 0;
  Bool_GETITEMS[kItemRuby] = GetRuby > 0;
  Bool_GETITEMS[kItemBcoin] = GetBcoin > 0;
  Bool_GETITEMS[kItemExpStone] = GetExp_Stone > 0;
  Bool_GETITEMS[kItemMonster] = battle->Bool_GET_MONSTER;
  Bool_GETITEMS[kItemEq1] = battle->Bool_GET_EQ1;
  Bool_GETITEMS[kItemEq2] = battle->Bool_GET_EQ2;
  Bool_GETITEMS[kItemSoul] = battle->Bool_GET_MONSOUL_ALL;
  for (const eng::Obj& cell : OB_GETITEMS) show(cell, false);
  for (const eng::Ref<Result_UI_Material>& cell : OB_GETMATS) show(cell.object(), false);
  int slot = 0;
  for (std::size_t j = 0; j < OB_GETITEMS.size() && j < Bool_GETITEMS.size(); ++j)
    if (Bool_GETITEMS[j] && slot < kResultCells) place_result_cell(OB_GETITEMS[j], slot++);
  std::size_t next_material_cell = 0;
  for (int k = Battle::kMaterialCells - 1; k >= 1 && slot < kResultCells; --k) {
    if (battle->GET_MATERIALS[static_cast<std::size_t>(k)] <= 0) continue;
    if (next_material_cell >= OB_GETMATS.size()) break;  // the scene has fewer cells: the rest are only paid
    const eng::Ref<Result_UI_Material>& cell = OB_GETMATS[next_material_cell++];
    if (cell) cell->SETUI(k);
    place_result_cell(cell.object(), slot++);
  }
  // 10. The amounts.
  set_text(Label_Get_Gold, "+" + db->Get_String_Number_Gold(GetGold_Default));
  set_text(Label_Get_Gold_Plus_Passive, GetGold_Plus_Passive > 0 ? "+" + db->Get_String_Number_Gold(GetGold_Plus_Passive) : "");
  set_text(Label_Get_Ruby, "+" + int_text(GetRuby));
  set_text(Label_Get_BCoin, "+" + int_text(GetBcoin));
  set_text(Label_Get_ExpStone, "+" + int_text(GetExp_Stone));
  // 11. The drop cells, with the owned flags from before the save.
  if (battle->Bool_GET_MONSTER && OB_GETEQ_MONSTER) {
    const bool owned = qel->Get_Equipment_Bool(kMonsterKind, GetMONSTER_INDEX);
    OB_GETEQ_MONSTER->SETUI_EQUIPMENT(kMonsterKind, GetMONSTER_INDEX, owned);
    if (!owned) OB_GETEQ_MONSTER->SETUI_Level(battle->GET_MONSTER_LEVEL);
  }
  if (battle->Bool_GET_EQ1 && OB_GETEQ_EQ1)
    OB_GETEQ_EQ1->SETUI_EQUIPMENT(GetEQ_1_TYPE, GetEQ_1_INDEX, qel->Get_Equipment_Bool(GetEQ_1_TYPE, GetEQ_1_INDEX));
  if (battle->Bool_GET_EQ2 && OB_GETEQ_EQ2)
    OB_GETEQ_EQ2->SETUI_EQUIPMENT(GetEQ_2_TYPE, GetEQ_2_INDEX, qel->Get_Equipment_Bool(GetEQ_2_TYPE, GetEQ_2_INDEX));
  if (battle->Bool_GET_MONSOUL_ALL && OB_GETEQ_MONSTER_SOUL) {
    OB_GETEQ_MONSTER_SOUL->SETUI_EQUIPMENT(kMonsterKind, battle->GET_MONSOUL_INDEX_ALL, true);
    OB_GETEQ_MONSTER_SOUL->SETUI_SOUL(battle->GET_MONSOUL_INDEX_ALL, battle->GET_MONSOUL_NUMB_ALL);
  }
  // 12. The experience, on the result cards: the trainer's shows the raw gain beside what it is worth.
  GetExp_Trainer = battle->GET_EXP_PLAYER;
  GetExp_Trainer_Real = db->Get_Exp_by_PlayerLv(GetExp_Trainer);
  GetExp_Monster = battle->GET_EXP_MONSTER_ONE;
  for (const eng::Ref<UI_Mon_Lobby>& card : Result_UI_Monster)
    if (card) card->Get_Exp_Change(GetExp_Monster, GetExp_Monster);
  if (Result_UI_Trainer) Result_UI_Trainer->Get_Exp_Change(GetExp_Trainer_Real, GetExp_Trainer);
  // 13, 14. The save, then the level-up marks.
  PlayerData_Save_Adv();
  start_routine(Wait_Levelup_View(), "Wait_Levelup_View");
}

// The level-up marks: the trainer's card, then the four fighting slots' one after another.
eng::Routine GameScript_Adv_MMS::Wait_Levelup_View() {
  co_await eng::seconds(kLevelupViewDelay);
  if (Result_UI_Trainer) Result_UI_Trainer->Check_SetOB_LVUP();
  for (const eng::Ref<UI_Mon_Lobby>& card : Result_UI_Monster) {
    co_await eng::seconds(kLevelupViewStep);
    if (card) card->Check_SetOB_LVUP();
  }
  co_await eng::seconds(kLevelupViewStep);
}

}  // namespace rvd
