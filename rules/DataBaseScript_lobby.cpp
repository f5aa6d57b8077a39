// What the lobby pays for waiting: the pots that stand in the lobby (gold every cycle, and potions
// from the five element pots, more for every owned monster of the pot's element), the idle gold
// mine (one gold per second away, up to its capacity), and the sign-in gate in front of the mine's
// collect buttons and the other features that need the game services.
#include <array>
#include <cmath>

#include "feedback/EffectManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "shell/services/SocialManager.hpp"

namespace rvd {
namespace {

/// Pots 6..10 are the element pots of elements 1..5.
constexpr int kFirstElementPot = 6;
constexpr int kLastElementPot = 10;
/// Gold of a pot: a base and as much again for every owned monster of its element.
constexpr int kPotGoldBase = 100;
constexpr int kPotGoldPerMonster = 100;
constexpr int kPotCycleSeconds = 600;

/// The potion an element pot yields: its kind, and the count n / divisor + extra for n owned
/// monsters of the pot's element.
struct PotPotion {
  int kind;
  int divisor;
  int extra;
};
constexpr std::array<PotPotion, 5> kPotPotions = {{{0, 1, 7}, {5, 4, 2}, {1, 3, 3}, {6, 5, 2}, {4, 3, 3}}};
/// Any other pot yields one red potion.
constexpr std::array<int, 2> kPlainPotPotion = {0, 1};

/// The mine: collected at most every 600 s, holding up to 50000 gold, one gold per second.
constexpr int kMineMinSeconds = 600;
constexpr int kMineMaxGold = 50000;
/// Seconds of play before the options screen offers the cloud save.
constexpr float kCloudDelaySeconds = 120.0f;

bool is_element_pot(int pot) { return pot >= kFirstElementPot && pot <= kLastElementPot; }

}  // namespace

int DataBaseScript::Get_Elemental_Gold_Pot(int pot_index_) const {
  return is_element_pot(pot_index_) ? pot_index_ - (kFirstElementPot - 1) : 0;
}

int DataBaseScript::Check_Number_Monster_Bool_by_Elemental(int ele_) const {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) return 0;
  const ItemKindModel items = player_items();
  const int last = items.last_held(EquipmentType::Monster, max_item_index(EquipmentType::Monster));
  int n = 0;
  for (int i = 1; i <= last; ++i)
    if (items.owned(EquipmentType::Monster, i) && qel->Get_Elemental_Eq(EquipmentType::Monster, i) == ele_)
      ++n;
  return n;
}

int DataBaseScript::Get_Gold_Lobby_Pot(int INDEX_) const {
  const int n = Check_Number_Monster_Bool_by_Elemental(Get_Elemental_Gold_Pot(INDEX_));
  return saturate_to_int(kPotGoldBase + mul64(kPotGoldPerMonster, n));
}

int DataBaseScript::Get_Gold_Lobby_Pot_Time(int /*pot_index_*/) const { return kPotCycleSeconds; }

std::array<int, 2> DataBaseScript::Get_Red_Potion_Lobby_Pot(int POT_INDEX_) const {
  if (!is_element_pot(POT_INDEX_)) return kPlainPotPotion;
  const int element = Get_Elemental_Gold_Pot(POT_INDEX_);
  const PotPotion& p = kPotPotions[static_cast<std::size_t>(element - 1)];
  const int n = Check_Number_Monster_Bool_by_Elemental(element);
  return {p.kind, n / p.divisor + p.extra};
}

int DataBaseScript::Get_Mine_Min_Time() const { return kMineMinSeconds; }

int DataBaseScript::Get_Mine_Max_Gold() const { return kMineMaxGold; }

int DataBaseScript::Get_Gold_With_Time_Mine(double time_diff_) const {
  if (!(time_diff_ > 0)) return 0;  // also NaN
  return time_diff_ >= kMineMaxGold ? kMineMaxGold : static_cast<int>(std::trunc(time_diff_));
}

bool DataBaseScript::Check_Bool_Social_Pass(bool bool_with_auto_login_) {
  SocialManager* social = SocialManager::instance.get();
  if (social && social->Logined()) return true;
  if (EffectManager* hub = EffectManager::instance.get()) hub->SYS_MSG_NEED_LOGIN();
  if (bool_with_auto_login_ && social) social->Login_Go();
  return false;
}

float DataBaseScript::Get_Delay_Time_Cloud() const { return kCloudDelaySeconds; }

}  // namespace rvd
