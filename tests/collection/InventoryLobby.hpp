#pragma once
// The game's lobby over the shipped tables, for the inventory panels: a new game's record that a
// test gives items before the lobby opens, the equipment page opened on a kind through the main
// bar's button and the kind selector's, and the panels' widgets read by their names.
//
// Shipped items of every equipment kind and of the pets: index 5 x (rarity - 1) + element, so
// rarity 1 is 1..5, rarity 5 is 21..25 and rarity 7 is 31..35.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Sprite.hpp"
#include "rules/ItemKindModel.hpp"
#include "scenes/LobbyRun.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Inventory.hpp"

namespace rvd::testing {

/// The first item of rarity `rarity` of an equipment kind or of the pets.
inline int item_of_rarity(int rarity) { return 5 * (rarity - 1) + 1; }

class InventoryLobby : public LobbyRun {
 protected:
  /// A hero who has reached the equipment and the hero pages' buttons.
  InventoryLobby() { reach_level(std::max(editor::LV_0_Equipment_BTN, editor::LV_1_Trainer_BTN)); }
  /// The item model over the test's record.
  ItemKindModel items() { return ItemKindModel(record()); }
  /// Owns item `index` of `kind` with `spare` spare copies at plus `plus`.
  void own(int kind, int index, int spare = 0, int plus = 0) {
    items().set_owned(kind, index);
    items().add_count(kind, index, spare);
    items().add_level(kind, index, plus);
  }

  /// Opens the equipment page on kind `kind` through the main bar and the kind selector.
  void show_kind(int kind) {
    namespace n = names::lobby;
    click(n::kBtnBot(Lobby_Main::kPageEquipment));
    const std::string selector = n::kBtnEqType(kind);
    if (!shown(selector)) click(n::group_tab("UI_STATE_0_TYPE", scene::kind_selector_page(kind)));
    click(selector);
  }
  /// Opens the lobby, then the equipment page on kind `kind`, with item `pick` tapped when given.
  void open_kind(int kind, int pick = 0) {
    open_lobby();
    show_kind(kind);
    if (pick > 0) click(names::lobby::inventory_slot(kind, pick));
  }

  /// Kind `kind`'s panel widget `name`.
  static std::string of(std::string_view name, int kind) { return names::lobby::of_kind(name, kind); }
  /// Where slot `index` of kind `kind` sits in its grid.
  eng::Vec3 slot_at(int kind, int index) const {
    return object(names::lobby::inventory_slot(kind, index))->transform().local_position();
  }
  /// The sprite on kind `kind`'s widget `name`.
  const eng::ui::Sprite& sprite(std::string_view name, int kind) const {
    static const eng::ui::Sprite none;
    const eng::Obj o = object(of(name, kind));
    const eng::ui::Sprite* s = o ? o->find<eng::ui::Sprite>() : nullptr;
    if (!s) ADD_FAILURE() << "no sprite " << of(name, kind);
    return s ? *s : none;
  }
  /// The record as it was last stored.
  GameData stored() { return PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey); }
  /// Closes the popups the actions left (the power notice comes after a wait).
  void close_popups() {
    step(1.0);
    while (shown("Btn_Close")) click("Btn_Close");
  }
};

}  // namespace rvd::testing
