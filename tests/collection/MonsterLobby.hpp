#pragma once
// The game's lobby over the shipped tables, for the monster panel, its summon rows and the codex
// page: monsters given to the record before the lobby opens, the monster page opened through the
// main bar, and the panel's widgets read by their names.
//
// Shipped monsters: 25 per element (index 25 x (element - 1) + 1 .. 25); among them monster 2 is of
// rarity 1 and element 1, 5 of rarity 2, 1 and 11 of rarity 3 with the same numbers, 12 of rarity 4,
// 26 to 50 of element 2, and 57 of rarity 5 and element 3.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "InventoryLobby.hpp"
#include "data/record/GameData.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Monsters.hpp"

namespace rvd::testing {

class MonsterLobby : public InventoryLobby {
 protected:
  /// A hero who has reached the monster panel with its summon tab.
  MonsterLobby() { reach_level(editor::Tap_2_4_Monster_Summon); }
  /// Owns monster `m` at `level` and `grade` with `spare` spare copies and no experience.
  void own_monster(int m, int level = 1, int grade = 1, int spare = 0) {
    const auto i = static_cast<std::size_t>(m);
    record().Eq_0_Mon_Bool[i] = true;
    record().Eq_0_Mon_Level[i] = level;
    record().Eq_0_Mon_Grade[i] = grade;
    record().Eq_0_Mon_Have[i] = spare;
    record().Eq_0_Mon_Exp[i] = 0;
  }
  /// The team slots 0, 1, ... take `monsters`; the other slots are emptied.
  void team(std::initializer_list<int> monsters) {
    for (auto& slot : record().Equiped_0_Mon) slot = 0;
    std::size_t s = 0;
    for (const int m : monsters) record().Equiped_0_Mon[s++] = m;
  }
  /// Opens the lobby and its monster page (the panel on its team tab).
  void open_monsters() {
    open_lobby();
    click(names::lobby::kBtnBot(Lobby_Main::kPageMonster));
  }
  /// Taps team card `slot` of the panel.
  void pick_slot(int slot) { click(names::lobby::kMonTeamCard(slot)); }
  /// Taps monster `m`'s grid slot.
  void pick(int m) { click(names::lobby::kBtnMonInven(m)); }
  /// The monster panel's (and the codex page's) sprite on `name`.
  const eng::ui::Sprite& sprite_of(std::string_view name) const {
    static const eng::ui::Sprite none;
    const eng::Obj o = object(name);
    const eng::ui::Sprite* s = o ? o->find<eng::ui::Sprite>() : nullptr;
    if (!s) ADD_FAILURE() << "no sprite " << name;
    return s ? *s : none;
  }
  /// The value of the bar on `name`.
  float bar(std::string_view name) const { return object(name)->find<eng::ui::ProgressBar>()->value(); }
  /// The label colour on `name`.
  eng::Color text_colour(std::string_view name) const { return object(name)->find<eng::ui::Label>()->color; }
};

}  // namespace rvd::testing
