// GameScript_Adv_Battle: the loot tallies the pickups credit on arrival. The manager pays them out
// with the result; the item and currency pickups credit nothing here (the result pays the stage's
// fixed amounts).
#include <string>

#include "battle/GameScript_Adv_Battle.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/battle_fx/UIEF_Battle_Script.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {

namespace {

/// The cell `index` of `tally`, or nullptr (an error line) when the index lies outside it: a pickup's
/// index comes from the tables through a message.
template <std::size_t N>
int* tally_cell(std::array<int, N>& tally, int index, const char* what, eng::DebugLog& log) {
  if (index >= 0 && static_cast<std::size_t>(index) < N) return &tally[static_cast<std::size_t>(index)];
  log.error(std::string("GameScript_Adv_Battle: no ") + what + " tally for index " + std::to_string(index));
  return nullptr;
}

}  // namespace

void GameScript_Adv_Battle::TOGET_GOLD(int getgold_) { GET_MAP_DROP_GOLD += getgold_; }

void GameScript_Adv_Battle::TOGET_MATERIAL(int index_, int numb_) {
  int* cell = tally_cell(GET_MATERIALS, index_, "material", engine().log());
  if (!cell) return;
  *cell += numb_;
  if (UIEF_Battle_Script* ui = UIEF_Battle_Script::instance.get()) ui->TextUP_Get_Mat(index_, numb_);
}

void GameScript_Adv_Battle::TOGET_MON_SOUL(int index_, int numb_) {
  int* cell = tally_cell(GET_MON_SOUL, index_, "soul", engine().log());
  if (!cell) return;
  *cell += numb_;
  if (UIEF_Battle_Script* ui = UIEF_Battle_Script::instance.get()) ui->TextUP_Get_Soul(index_, numb_);
}

void GameScript_Adv_Battle::TOGET_EQ_VIEW(int EQ_TYPE_, int EQ_INDEX_) {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (qel && qel->Get_Equipment_Bool(EQ_TYPE_, EQ_INDEX_)) return;
  if (EffectManager* hub = EffectManager::instance.get()) hub->INGAME_GETEQ_POPUP(EQ_TYPE_, EQ_INDEX_);
}

}  // namespace rvd
