// The autoplay's visit of the hero screen and of the kinds worn several at once or from a chain, on
// every lobby entry, each from the level that opens its button. On the hero page's ability tab the
// player reads every ability row (its level and price as the row shows them) and presses each
// upgrade button while it is bright, writing the row again after each level bought. On the
// equipment page it wears every owned charm with the charm panel's equip-all button, wears each
// owned sword soul not worn yet, merges every secret book that holds five spare copies and wears
// the highest book owned, writing each change as the panels' labels read it. The pages are closed
// again by their buttons.
#include <cstddef>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/lobby/Page_Hero.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Inventory.hpp"

namespace rvd::autoplay {

namespace {

namespace n = names::lobby;

/// The ability rows of the hero screen, in their order.
std::vector<int> ability_rows() {
  std::vector<int> rows;
  for (const auto& [first, last] : scene::kAbilityRowRanges)
    for (int a = first; a <= last; ++a) rows.push_back(a);
  return rows;
}

/// Whether the button `name` shows bright (its body at full alpha).
bool bright(const eng::Engine& e, const std::string& name) {
  const eng::Obj o = e.find_by_name(name);
  const eng::ui::Sprite* body = o ? o->find<eng::ui::Sprite>() : nullptr;
  return body && body->color.a >= 1.0f;
}

/// Owned items of `kind` among 1..its count that are not worn (by their own flag).
std::vector<int> unworn(int kind) {
  std::vector<int> out;
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return out;
  const ItemKindModel items = player_items();
  for (int i = 1; i <= db->max_item_index(kind); ++i)
    if (items.owned(kind, i) && !items.worn(kind, i)) out.push_back(i);
  return out;
}

/// The first book below the last holding `spares` spare copies or more; 0 when none does.
int book_to_merge(int spares) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return 0;
  for (int i = 1; i < db->max_item_index(EquipmentType::SecretBook); ++i)
    if (qel->Get_Equipment_Bool(EquipmentType::SecretBook, i) && qel->Get_Equipment_Have(EquipmentType::SecretBook, i) >= spares)
      return i;
  return 0;
}

/// The highest secret book owned when it is not the one worn; 0 otherwise.
int book_to_wear() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return 0;
  const int highest = player_items().highest_owned(EquipmentType::SecretBook, db->max_item_index(EquipmentType::SecretBook));
  return highest != qel->Get_Equipment_Equiped(EquipmentType::SecretBook) ? highest : 0;
}

}  // namespace

void Autoplay::plan_hero() {
  // The hero page's ability rows.
  then([this] {
    if (const BarPress p = press_bar(Lobby_Main::kPageHero, &Unlock_Lv_Manager::LV_1_Trainer_BTN); p != BarPress::Pressed)
      return p == BarPress::Locked;
    const std::string button = n::kBtnBot(Lobby_Main::kPageHero);
    const FollowUps queue = follow_ups();
    // The first page and its ability tab (a tab the screen does not show is left alone).
    for (const char* group : {"UI_STATE_1_HERO", "UI_STATE_1_0_HERO_TAP"})
      queue([this, tab = n::group_tab(group, 0)] { return !e_.find_by_name(tab) || tap(tab, false, false); });
    queue([this] {
      if (!input_gate_open()) return false;
      for (const int a : ability_rows())
        write("hero: ability " + std::to_string(a) + " " + label_text(n::of_kind(n::kLabelAbLv, a)) + ", price " +
              label_text(n::of_kind(n::kLabelAbPrice, a)));
      upgrade_abilities(0);
      return true;
    });
    queue([this, button] {
      const Lobby_Main* lobby = Lobby_Main::instance.get();
      if (!lobby || lobby->UI_STATE_ALL != Lobby_Main::kAllMenu || lobby->UI_STATE != Lobby_Main::kPageHero) return true;
      return tap(button, false, false);
    });
    return true;
  });

  // The charms, the sword souls and the secret books on the equipment page.
  then([this] {
    const DataManager* record = e_.find_first<DataManager>();
    const Unlock_Lv_Manager* unlock = e_.find_first<Unlock_Lv_Manager>();
    if (!record || !unlock || unlock->LV_0_Equipment_BTN > record->gameData.playerLevel) return true;
    const bool charms = !unworn(EquipmentType::Charm).empty();
    const std::vector<int> souls = unworn(EquipmentType::SwordSoul);
    const bool books = book_to_merge(DataBaseScript::instance ? DataBaseScript::instance->Get_Data_TB_Merge_numb() : 5) > 0 ||
                       book_to_wear() > 0;
    if (!charms && souls.empty() && !books) return true;
    if (press_bar(Lobby_Main::kPageEquipment, &Unlock_Lv_Manager::LV_0_Equipment_BTN) != BarPress::Pressed) return false;
    const std::string button = n::kBtnBot(Lobby_Main::kPageEquipment);
    const FollowUps queue = follow_ups();
    const auto open_kind = [this, &queue](int kind) {
      const std::string selector = n::kBtnEqType(kind);
      queue([this, selector, kind] {
        if (e_.find_by_name(selector)) return true;
        return tap(n::group_tab("UI_STATE_0_TYPE", scene::kind_selector_page(kind)), false, false);
      });
      queue(click(selector));
    };
    if (charms) {
      const int kind = EquipmentType::Charm;
      open_kind(kind);
      queue(click(n::of_kind(n::kBtnEquipAll, kind)));
      queue([this, kind] {
        if (!input_gate_open()) return false;
        write("inventory: charms " + label_text(n::of_kind(n::kLabelNowOnCharm, kind)) + " owned, " +
              std::to_string(unworn(kind).empty() ? 0 : unworn(kind).size()) + " not worn");
        return true;
      });
    }
    if (!souls.empty()) {
      const int kind = EquipmentType::SwordSoul;
      open_kind(kind);
      for (const int soul : souls) {
        queue(click(n::inventory_slot(kind, soul)));
        queue(click(n::of_kind(n::kBtnEquip, kind)));
        queue([this, kind] {
          if (!input_gate_open()) return false;
          write("inventory: kind 17 " + label_text(n::of_kind(n::kLabelDetailName, kind)) +
                (e_.find_by_name(n::of_kind(n::kBtnEquiped, kind)) ? " worn" : " not worn"));
          return true;
        });
      }
    }
    if (books) {
      const int kind = EquipmentType::SecretBook;
      open_kind(kind);
      queue([this] { return merge_books(); });
      queue([this, kind] {
        const int book = book_to_wear();
        if (book == 0) return true;
        if (!tap(n::inventory_slot(kind, book), false, false)) return false;
        steps_.insert(steps_.begin() + 1, Step{think(), [this, kind] {
                                                 if (!e_.find_by_name(n::of_kind(n::kBtnEquip, kind))) return true;
                                                 if (!tap(n::of_kind(n::kBtnEquip, kind), false, false)) return false;
                                                 steps_.insert(steps_.begin() + 1, Step{think(), [this, kind] {
                                                   if (!input_gate_open()) return false;
                                                   write("inventory: kind 18 " +
                                                         label_text(n::of_kind(n::kLabelDetailName, kind)) + " " +
                                                         label_text(n::of_kind(n::kLabelDetailPlus, kind)) + " worn");
                                                   return true;
                                                 }});
                                                 return true;
                                               }});
        return true;
      });
    }
    queue([this, button] {
      const Lobby_Main* lobby = Lobby_Main::instance.get();
      if (!lobby || lobby->UI_STATE_ALL != Lobby_Main::kAllMenu || lobby->UI_STATE != Lobby_Main::kPageEquipment) return true;
      return tap(button, false, false);
    });
    return true;
  });
}

void Autoplay::upgrade_abilities(std::size_t next) {
  const std::vector<int> rows = ability_rows();
  for (std::size_t k = next; k < rows.size(); ++k) {
    const int a = rows[k];
    const std::string upgrade = n::of_kind(n::kBtnAbUpgrade, a);
    if (!bright(e_, upgrade)) continue;
    // The row's upgrade after a look, then the row read again and the rows after it.
    steps_.insert(steps_.begin() + 1, Step{think(), [this, a, k, upgrade] {
                                             if (!input_gate_open()) return false;
                                             if (!bright(e_, upgrade)) {
                                               upgrade_abilities(k + 1);
                                               return true;
                                             }
                                             press(upgrade, e_.find_by_name(upgrade));
                                             steps_.insert(steps_.begin() + 1, Step{think(), [this, a, k] {
                                               if (!input_gate_open()) return false;
                                               write("hero: ability " + std::to_string(a) + " upgraded to " +
                                                     label_text(n::of_kind(n::kLabelAbLv, a)) + ", price " +
                                                     label_text(n::of_kind(n::kLabelAbPrice, a)));
                                               upgrade_abilities(k);
                                               return true;
                                             }});
                                             return true;
                                           }});
    return;
  }
}

bool Autoplay::merge_books() {
  if (!input_gate_open()) return false;
  const DataBaseScript* db = DataBaseScript::instance.get();
  const int book = book_to_merge(db ? db->Get_Data_TB_Merge_numb() : 5);
  if (book == 0) return true;
  const int kind = EquipmentType::SecretBook;
  if (!tap(n::inventory_slot(kind, book), false, false)) return false;
  steps_.insert(steps_.begin() + 1, Step{think(), [this, kind, book] {
                                           if (!tap(n::of_kind(n::kBtnMerge, kind), false, false)) return false;
                                           steps_.insert(steps_.begin() + 1, Step{think(), [this, kind, book] {
                                             if (!input_gate_open()) return false;
                                             write("inventory: book " + std::to_string(book) + " merged, spare " +
                                                   label_text(n::of_kind(n::kLabelPriceMerge, kind)));
                                             return merge_books();
                                           }});
                                           return true;
                                         }});
  return true;
}

}  // namespace rvd::autoplay
