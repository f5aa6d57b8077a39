/*
 * Trades soul pieces for a monster within one call. The refusals all come before the payment, so a
 * refused summon takes no pieces. The static instance is set on creation, so the latest component
 * created is the one reached.
 */
#include "shop/cards/Monster_Summon_Lobby.hpp"

#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

namespace {

constexpr int kMonsterKind = 0;

}  // namespace

eng::Ref<Monster_Summon_Lobby> Monster_Summon_Lobby::instance;

void Monster_Summon_Lobby::on_created() { instance = this; }

void Monster_Summon_Lobby::toSummon_Monster_By_Piece(int index) {
  if (!input_gate_open()) return;
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (!db || !qel || !lobby) return;
  Mon_Rare = qel->Get_Rare_by_mon_index(index);
  Mon_Now_Piece_Num = lobby->Now_Mon_Soul(index);
  Mon_Max_Piece = db->Get_Summon_Number_By_Rare(Mon_Rare);
  // Holding exactly the cost is enough: 100 of 100 goes on, 99 returns.
  if (Mon_Now_Piece_Num < Mon_Max_Piece) return;
  lobby->Minus_Mon_Soul(index, Mon_Max_Piece);
  const bool new_monster = lobby->toGet_Equipments_in_Lobby(kMonsterKind, index);
  // The card and the sound are optional: without their managers the monster is still paid for and
  // granted.
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GETEQ_1X(kMonsterKind, index, new_monster);
  // Called after both the payment and the grant, so one save covers the two changes.
  lobby->SAVE_DATA();
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Get_Item(0);
}

}  // namespace rvd
