#pragma once
// BattleTemplates: the battle units the spawn factory holds, for every monster of the game (the
// stages of every mode name only monsters among them): the party's units, the enemies, the bosses
// of the table, custom and ancient lists and the small ancient enemies, with the units' HP bars and
// condition holders. A unit is a sprite (the party's with a base and an evolved look), an animator,
// a body that only knockback moves, a collider for the attack objects and a muzzle; its numbers come
// from the tables at set-up. The custom bosses fight with the custom numbers below, in the element
// of their monster, with that element's attack and skill objects. Tutorial popups of the first battles are here too.
#include <string_view>

#include "engine/core/Template.hpp"

namespace rvd::names::battle {

/// The battle tutorial's next page.
inline constexpr std::string_view kBtnNext = "BTN_NEXT";
/// Closes the battle tutorial.
inline constexpr std::string_view kBtnEnd = "BTN_END";

}  // namespace rvd::names::battle

namespace rvd {

class EffectManager;
class ItemManager_InBattle;

class BattleTemplates {
 public:
  /// Monsters 1 to this count have a unit in every list (entry 0 stays empty).
  static int monster_count();
  /// Pages of the battle tutorial of levels 0 to 3.
  static constexpr int kTutorials = 4;
  static constexpr int kTutorialPages = 2;

  /// Sets the factory's unit, HP-bar and condition-holder lists. The boss bars show their level with
  /// the factory's level number, so set its `OB_LEVEL` first.
  static void set_templates(ItemManager_InBattle& factory);
  /// Sets the hub's battle tutorial popups, by player level 0 to 3.
  static void set_templates(EffectManager& hub);
};

}  // namespace rvd
