// The map's payments: the sweep of a cleared dungeon stage, mode 3's gold sweep, ticket purchases
// and the chapter star rewards. Each writes the save record itself and saves through
// SaveData_SelectMap; nothing goes through a wallet, so no gem spent here earns mileage.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/map/MapKit.hpp"
#include "lobby/map/Select_Map.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {

using map_csv::Element;
using namespace map_csv;

constexpr int kGoldSweepMode = 3;
/// The item kinds of the sweep's list: soul pieces, a currency by wallet number, a material.
constexpr int kKindSoul = 97;
constexpr int kKindCurrency = 98;
constexpr int kKindMaterial = 99;
/// Wallet numbers of the currencies a sweep pays.
constexpr int kWalletGold = 1;
constexpr int kRuby = 3;
constexpr int kBossCoin = 4;
constexpr int kExpStone = 5;
/// The equipment roll: a float from 0 to 100, both ends possible.
constexpr float kRollTop = 100;
/// The system message of a bought ticket, in message style 1.
constexpr int kTicketBoughtText = 595;
constexpr int kPlainNotice = 1;

/// The sweep popup's four lists, filled from entry 0 up.
struct RewardList {
  eng::Shared<int> kinds = eng::make_shared_array<int>(std::vector<int>(Select_Map::kSweepRewards));
  eng::Shared<int> indexes = eng::make_shared_array<int>(std::vector<int>(Select_Map::kSweepRewards));
  eng::Shared<int> counts = eng::make_shared_array<int>(std::vector<int>(Select_Map::kSweepRewards));
  eng::Shared<bool> shown = eng::make_shared_array<bool>(std::vector<bool>(Select_Map::kSweepRewards));
  std::size_t next = 0;

  void add(int kind, int index, int count) {
    if (next >= shown->size()) return;
    (*kinds)[next] = kind;
    (*indexes)[next] = index;
    (*counts)[next] = count;
    (*shown)[next] = true;
    ++next;
  }
};

}  // namespace

void Select_Map::toDungeon_Go_Pass(int GAME_MODE_, int GAME_STAGE_) {
  if (!input_gate_open()) return;
  DataBaseScript* db = DataBaseScript::instance.get();
  if (!db || !db->Check_Mode_Ticket_On(GAME_MODE_)) return;
  // A stage the content lacks pays nothing, so it takes no ticket either.
  if (!map_kit::stage_vector(GAME_MODE_, GAME_STAGE_)) return;
  map_kit::click();
  Get_Item_Reward_Pass(GAME_MODE_, GAME_STAGE_);
  db->to_Use_Ticket(GAME_MODE_);
  SaveData_SelectMap();
}

void Select_Map::Get_Item_Reward_Pass(int mode_, int stage_) {
  DataBaseScript* db = DataBaseScript::instance.get();
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const std::optional<Map_Csv_Data> found = map_kit::stage_vector(mode_, stage_);
  if (!db || !qel || !found) {
    eng::log().warning("Select_Map: no stage " + std::to_string(stage_) + " of mode " + std::to_string(mode_) +
                       " to sweep");
    return;
  }
  const Map_Csv_Data& v = *found;
  const auto at = [&v](Element e) { return map_kit::whole(v[e]); };

  const int gold = at(map_csv::kGold) + db->Plus_Persent_GetGold(at(map_csv::kGold));
  const int rubies = at(kItemsMode3);
  const int boss_coins = at(kItemsMode2);
  const int stones = at(kStonesOrItems);
  const int material = at(kMaterial);
  const int material_count = at(kMaterialCount);
  const int soul = at(kSoulMonster);
  const int soul_count = at(kSoulCount);

  const int kind = at(kEq1Kind);
  const float roll = eng::random().range(0.0f, kRollTop);
  const float chance = v[kEq1Percent] + db->Plus_Persent_Drop_Item(v[kEq1Percent]);
  const bool hit = roll <= chance;
  int item = 0;
  if (at(kRareMin) > 0)
    item = db->Get_Eq_Index_By_Rare(kind, hit ? at(kRareMax) : at(kRareMin));
  else if (hit)
    item = at(kEq1Index);

  RewardList list;
  if (gold > 0) {
    list.add(kKindCurrency, kWalletGold, gold);
    db->Plus_Item_By_Type(kWalletGold, 0, gold);
  }
  if (rubies > 0) {
    list.add(kKindCurrency, kRuby, rubies);
    db->Plus_Item_By_Type(kRuby, 0, rubies);
  }
  if (boss_coins > 0) {
    list.add(kKindCurrency, kBossCoin, boss_coins);
    db->Plus_Item_By_Type(kBossCoin, 0, boss_coins);
  }
  if (stones > 0) {
    list.add(kKindCurrency, kExpStone, stones);
    db->Plus_Item_By_Type(kExpStone, 0, stones);
  }
  if (material > 0) {
    list.add(kKindMaterial, material, material_count);
    db->Plus_Item_By_Type(0, material, material_count);
  }
  // No item below index 1: a vector without an equipment drop rolls against a chance of 0, and a
  // roll of exactly 0 must not hand out an item that does not exist.
  if (item >= 1) {
    list.add(kind, item, 1);
    qel->ToGet_Equipments(kind, item);
  }
  if (soul > 0) {
    list.add(kKindSoul, soul, soul_count);
    qel->ToPlus_Equipment_Have(kKindSoul, soul, soul_count);
  }

  SaveData_SelectMap();
  if (EffectManager* hub = EffectManager::instance.get())
    hub->UIPOPUP_SELECTMAP_GET_REWARDS(list.kinds, list.indexes, list.counts, list.shown);
}

void Select_Map::togo_mode_3_pass() {
  if (!input_gate_open()) return;
  DataBaseScript* db = DataBaseScript::instance.get();
  GameData& g = DataManager::Instance()->gameData;
  const int best = record_entry(g.Max_Dungeon_Clear, kGoldSweepMode);
  if (!db || best <= 0 || !db->Check_Mode_Ticket_On(kGoldSweepMode)) return;
  map_kit::click();
  map_kit::add_one(g.TICKET_DAILY_USED, kGoldSweepMode);
  const int gold = db->Get_Gold_Mimic_Damage_pass(best);
  g.gold += gold;
  SaveData_SelectMap();
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_GOLD_FULL(gold);
}

void Select_Map::tobuy_ticket(int mode_) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  GameData& g = DataManager::Instance()->gameData;
  if (!db || mode_ < 0 || static_cast<std::size_t>(mode_) >= g.TICKET_DAILY_BUYED.size()) return;
  const int price = db->Get_Price_Ticket(mode_);
  if (g.gem < price) return;
  g.gem -= price;
  map_kit::add_one(g.TICKET_DAILY_BUYED, mode_);
  SaveData_SelectMap();
  map_kit::success();
  if (EffectManager* hub = EffectManager::instance.get()) hub->SystemMessage(rule_text(kTicketBoughtText), kPlainNotice);
}

void Select_Map::reward_star_10(int chapter_reward_) { reward_star(chapter_reward_, 0); }

void Select_Map::reward_star_20(int chapter_reward_) { reward_star(chapter_reward_, 1); }

void Select_Map::reward_star_30(int chapter_reward_) { reward_star(chapter_reward_, 2); }

void Select_Map::reward_star(int chapter_, int tier_) {
  if (!input_gate_open()) return;
  DataBaseScript* db = DataBaseScript::instance.get();
  GameData& g = DataManager::Instance()->gameData;
  std::vector<bool>& claimed =
      tier_ == 0 ? g.Reward_Dungeon_1_Star_10 : tier_ == 1 ? g.Reward_Dungeon_1_Star_20 : g.Reward_Dungeon_1_Star_30;
  if (!db || chapter_ < 0 || static_cast<std::size_t>(chapter_) >= claimed.size()) return;
  const auto [material, count] = db->Get_Reward_Star_Clear(chapter_, tier_);
  // The flag first: the grant and the save that follow never leave a reward open to claim twice.
  claimed[static_cast<std::size_t>(chapter_)] = true;
  db->ToGet_Material(material, count);
  SaveData_SelectMap();
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_MATERIAL_FULL(material, count);
  map_kit::success();
}

}  // namespace rvd
