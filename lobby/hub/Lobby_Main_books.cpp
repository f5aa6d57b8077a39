// The book's registration rewards: gems by the item's rarity, paid once per item.
#include <vector>

#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/hub/Lobby_Main_services.hpp"

namespace rvd {

using lobby_detail::item_rules;
using lobby_detail::rules;

namespace {

/// Kinds 0 to 18 keep a registration flag per item; 19 and 20 are never registered.
constexpr int kLastBookKind = 18;
/// The item sound of a registration.
constexpr int kRegisterSound = 2;

/// Whether item `index` of `kind` is owned and not registered yet.
bool waiting(int kind, int index) {
  // Stops here before any table is asked, so a kind such as 19 is never looked up and counts as
  // having nothing to register.
  if (kind < 0 || kind > kLastBookKind) return false;
  // Item numbers start at 1 and the top index is included: with a top index of 40, items 1 and 40
  // pass while 0 and 41 are refused.
  if (index < 1 || index > rules().max_item_index(kind)) return false;
  return rules().Get_Book_Redon(kind, index);
}

// Two lookups in a row: kind and index give the rarity, and the rarity alone gives the gems. It
// checks no range itself, so both callers run waiting first.
int reward_of(int kind, int index) { return rules().Get_Gem_Book_by_Rare(item_rules().Get_Equipment_Rare(kind, index)); }

}  // namespace

// Registers one item. The reward is worked out before anything changes, and the save follows both
// the gems and the flag so that one save covers the pair. The popup and the sound are optional:
// without their managers the item is still paid and registered.
void Lobby_Main::togetgem_book_equipmnet(int eq_type, int eq_index) {
  if (!waiting(eq_type, eq_index)) return;
  const int reward = reward_of(eq_type, eq_index);
  Plus_Gem(reward);
  item_rules().Tofill_Equipment_Booked(eq_type, eq_index);
  SAVE_DATA();
  SetUI_OnOff_Inven_Books();
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_GEM_LINE(reward);
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Get_Item(kRegisterSound);
}

// The first number is the kind and the second the index. A shorter list does nothing and further
// numbers are ignored.
void Lobby_Main::togetgem_book_eq(const std::vector<int>& getdata) {
  if (getdata.size() >= 2) togetgem_book_equipmnet(getdata[0], getdata[1]);
}

void Lobby_Main::togetgem_book_skin(int index) { togetgem_book_equipmnet(EquipmentType::Skin, index); }
void Lobby_Main::togetgem_book_pet(int index) { togetgem_book_equipmnet(EquipmentType::Pet, index); }
void Lobby_Main::togetgem_book_weapon(int index) { togetgem_book_equipmnet(EquipmentType::Weapon, index); }
void Lobby_Main::togetgem_book_eq13(int index) { togetgem_book_equipmnet(EquipmentType::Charm, index); }

// Registers every waiting item of one kind but pays, saves and announces once, for the sum:
// waiting items worth 5, 5 and 10 give a single payment of 20. When nothing waits, the total stays
// 0 and it ends with no save, redraw or sound.
void Lobby_Main::togetgem_book_all(int eq_type) {
  if (eq_type < 0 || eq_type > kLastBookKind) return;
  int total = 0;
  for (int i = 1; i <= rules().max_item_index(eq_type); ++i) {
    if (!waiting(eq_type, i)) continue;
    total += reward_of(eq_type, i);
    item_rules().Tofill_Equipment_Booked(eq_type, i);
  }
  if (total == 0) return;
  Plus_Gem(total);
  SAVE_DATA();
  SetUI_OnOff_Inven_Books();
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_GEM_LINE(total);
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Get_Item(kRegisterSound);
}

}  // namespace rvd
