#include "tools/progress/ProgressRun.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "battle/GameScript_Adv_MMS.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Config.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Events.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "scenes/battle/BattleRun.hpp"

namespace rvd::progress {
namespace {

constexpr const char* kLobbyScene = "Gameplay_Lobby";
constexpr const char* kPopupClose = "Btn_Close";
/// A battle that has not ended in this many frames (ten minutes at the runner's frames) is lost.
constexpr int kBattleFrameCap = 36000;
/// Seconds the lobby is looked at after its entry: the level-up popup opens 1.25 s after it.
constexpr double kLobbySettle = 2.0;
/// Popups closed one after another at most in one visit (the level-up popup, then a tutorial).
constexpr int kPopupsPerVisit = 4;
/// The hero panel hides a stat's up button at this value.
constexpr int kHeroStatCap = 50;
/// The hero's stats a player raises, in turn: strength (attack) and vitality (HP).
constexpr std::array<int, 2> kRaisedStats = {0, 3};
/// The hero's gold rows a player buys, in order of preference: a stat point, attack, HP.
constexpr std::array<int, 3> kGoldRows = {1, 3, 4};
/// Item kinds with one equipped index that change a monster's numbers.
constexpr std::array<int, 16> kSlotKinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 18};
/// Item kinds worn by per-item flags, any number at once.
constexpr std::array<int, 2> kWornKinds = {13, 17};
/// The automatic taming throws the egg at the taming step, as the player's own switch does.
constexpr int kAutoTameOn = 1;

GameData& record() { return DataManager::Instance()->gameData; }

}  // namespace

ProgressRun::ProgressRun(std::uint64_t seed, int partner)
    : engine_(std::make_unique<eng::Engine>(BattleRun::memory_config(seed))),
      run_(std::make_unique<BattleRun>(*engine_)) {
  run_->choose_first_partner(partner);
}

ProgressRun::~ProgressRun() = default;

bool ProgressRun::has_stage(int mode, int stage) const {
  std::string why;
  return run_->has_stage(mode, stage, why);
}

BattleEnd ProgressRun::play(int mode, int stage) {
  settings::AUTO_TAME.set(kAutoTameOn);
  const double start = engine_->time().now();
  run_->open(mode, stage);
  for (int frame = 0; frame < kBattleFrameCap && !run_->finished() && run_->start_failure().empty(); ++frame)
    run_->step();
  const GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  BattleEnd end;
  end.cleared = run_->finished() && manager && manager->State_UI == GameScript_Adv_MMS::kStateCleared;
  end.seconds = engine_->time().now() - start;
  visit_lobby();
  return end;
}

PlayerState ProgressRun::state() const {
  PlayerState s;
  s.level = record().playerLevel;
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) s.power = qel->Get_Total_Team_Power();
  return s;
}

double ProgressRun::game_seconds() const { return engine_->time().now(); }

void ProgressRun::visit_lobby() {
  engine_->scenes().load_now(kLobbyScene);
  const double until = engine_->time().now() + kLobbySettle;
  while (engine_->time().now() < until) engine_->step(BattleRun::kFrame);
  close_popups();
  Lobby_Main* lobby = Lobby_Main::instance.get();
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!lobby || !qel) return;
  qel->ToEquip_Monster_Auto_Select();
  equip_rarest();
  spend_stat_points();
  spend_gold();
  lobby->SAVE_DATA_POWER_Change();
  engine_->step(BattleRun::kFrame);
  close_popups();
}

void ProgressRun::close_popups() {
  for (int k = 0; k < kPopupsPerVisit; ++k) {
    const eng::Obj close = engine_->find_by_name(kPopupClose);
    if (!close) return;
    engine_->ui().click_now(close);
    engine_->step(BattleRun::kFrame);
  }
}

void ProgressRun::equip_rarest() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  ItemKindModel items(record());
  for (int kind : kSlotKinds) {
    const int last = items.last_held(kind, db->max_item_index(kind));
    int best = 0, best_rare = 0;
    for (int i = 1; i <= last; ++i) {
      if (!items.owned(kind, i)) continue;
      // The rarest, and of one rarity the later row (the later rows of a rarity are the stronger).
      const int rare = qel->Get_Equipment_Rare(kind, i);
      if (rare >= best_rare) best = i, best_rare = rare;
    }
    if (best > 0 && items.equipped(kind) != best) items.equip(kind, best);
  }
  for (int kind : kWornKinds) {
    const int last = items.last_held(kind, db->max_item_index(kind));
    for (int i = 1; i <= last; ++i)
      if (items.owned(kind, i) && !items.worn(kind, i)) items.equip(kind, i);
  }
}

void ProgressRun::spend_stat_points() {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  while (lobby && lobby->Now_Sp() > 0) {
    const std::vector<std::int32_t>& stats = record().Staus_Abiliy;
    int pick = -1;
    for (int s : kRaisedStats) {
      const int have = s < static_cast<int>(stats.size()) ? stats[static_cast<std::size_t>(s)] : kHeroStatCap;
      if (have < kHeroStatCap && (pick < 0 || have < stats[static_cast<std::size_t>(pick)])) pick = s;
    }
    if (pick < 0) return;
    lobby->sp_up(pick);
  }
}

void ProgressRun::spend_gold() {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !db) return;
  const std::vector<std::int32_t>& levels = record().Ability_Lv;
  for (bool bought = true; bought;) {
    bought = false;
    for (int row : kGoldRows) {
      if (row >= static_cast<int>(levels.size())) continue;
      if (levels[static_cast<std::size_t>(row)] >= db->Maxlv_Ability_Upgrade(row)) continue;
      if (lobby->Now_Gold() < db->GetData_Ability_UpgradePrice(row)) continue;
      lobby->toupgrade_ability(row);
      spend_stat_points();
      bought = true;
    }
  }
}

}  // namespace rvd::progress
