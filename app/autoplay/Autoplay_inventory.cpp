// The autoplay's visit of the equipment page on every lobby entry, once the hero's level unlocks its
// button: the page opened by that button, then each plain equipment kind of which the player owns
// an item, opened by the kind selector's button. On a kind's page the player taps the rarest item
// owned and equips it when it is rarer than the one equipped, upgrades the equipped weapon when its
// spare copies cover the price (the upgrade button's price label, copies " / " price), and reads
// the name and plus the detail shows. The page is closed again by its button.
#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <string>

#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Inventory.hpp"

namespace rvd::autoplay {

namespace {

namespace n = names::lobby;

/// The plain equipment kinds, in the kind selector's order.
constexpr std::array<int, 13> kPlainKinds = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16};

/// The item of `kind` the player would wear: the rarest owned (the first of equal ones) when it is
/// rarer than the one worn; 0 when there is none.
int better_item(int kind) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return 0;
  const int worn = qel->Get_Equipment_Equiped(kind);
  int best = 0;
  int best_rarity = worn > 0 ? qel->Get_Equipment_Rare(kind, worn) : 0;
  for (int i = 1; i <= db->max_item_index(kind); ++i) {
    if (!qel->Get_Equipment_Bool(kind, i)) continue;
    const int rarity = qel->Get_Equipment_Rare(kind, i);
    if (rarity > best_rarity) {
      best = i;
      best_rarity = rarity;
    }
  }
  return best;
}

/// The copies and the price an upgrade label "copies / price" reads; false when it reads otherwise.
bool read_price(const std::string& label, long& copies, long& price) {
  const std::size_t slash = label.find(" / ");
  if (slash == std::string::npos) return false;
  try {
    copies = std::stol(label.substr(0, slash));
    price = std::stol(label.substr(slash + 3));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace

void Autoplay::plan_inventory() {
  then([this] {
    if (const BarPress p = press_bar(Lobby_Main::kPageEquipment, &Unlock_Lv_Manager::LV_0_Equipment_BTN); p != BarPress::Pressed)
      return p == BarPress::Locked;
    const std::string button = n::kBtnBot(Lobby_Main::kPageEquipment);
    const FollowUps queue = follow_ups();
    const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
    for (const int kind : kPlainKinds)
      if (qel && qel->Get_Equipment_Bool_Max_Have(kind) > 0) visit_inventory_kind(kind, queue);
    queue(close_bar(button));
    return true;
  });
}

void Autoplay::visit_inventory_kind(int kind, const std::function<void(std::function<bool()>)>& queue) {
  const std::string selector = n::kBtnEqType(kind);
  // The kind selector's page of the kind first, when another page of it shows.
  queue([this, selector, kind] {
    if (e_.find_by_name(selector)) return true;
    return tap(n::group_tab("UI_STATE_0_TYPE", scene::kind_selector_page(kind)), false, false);
  });
  queue(click(selector));
  queue([this, kind] {
    const int item = better_item(kind);
    if (item == 0) return true;
    const std::string slot = n::inventory_slot(kind, item);
    if (!tap(slot, false, false)) return false;
    // The equip button of the item just picked, after a look at it.
    steps_.insert(steps_.begin() + 1, Step{think(), click(n::of_kind(n::kBtnEquip, kind))});
    return true;
  });
  if (kind == EquipmentType::Weapon) {
    queue([this, kind] {
      if (!e_.find_by_name(n::of_kind(n::kBtnUpgrade, kind))) return true;  // at the cap, or nothing shown
      long copies = 0;
      long price = 0;
      if (!read_price(label_text(n::of_kind(n::kLabelPriceUpgrade, kind)), copies, price) || copies < price) return true;
      return tap(n::of_kind(n::kBtnUpgrade, kind), false, false);
    });
  }
  queue([this, kind] {
    if (!input_gate_open()) return false;
    if (!e_.find_by_name(n::of_kind(n::kLabelEqName, kind))) {
      write("inventory: kind " + std::to_string(kind) + " shows no item");
      return true;
    }
    const std::string plus = label_text(n::of_kind(n::kLabelEqPlus, kind));
    write("inventory: kind " + std::to_string(kind) + " " + label_text(n::of_kind(n::kLabelEqName, kind)) +
          (plus.empty() ? std::string() : " " + plus));
    return true;
  });
}

}  // namespace rvd::autoplay
