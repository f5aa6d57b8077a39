#pragma once
// Page_Field: the battle's field: the ground, the item box with the pickups' collector, the anchors
// the units stand at, and the two trainers in their stage groups, each with its anchors, its hand
// trigger at the book, its dress and (the player's) the pet and the flight catalogue's taming ball
// and fruit. The player's hand and the collector are found by name by the taming flight and the
// pickups (MMR_T_Success_Move::kPlayerHand, Pickup::kCollector).
#include <string_view>

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class GameScript_Adv_Battle;
}  // namespace rvd

namespace rvd::names::battle {

/// The ground (tag GROUND).
inline constexpr std::string_view kGround = "Ground";
/// The item box (tag Itembox), holding the pickups' collector.
inline constexpr std::string_view kItembox = "Itembox";
/// The party's anchor.
inline constexpr std::string_view kPosPMm = "Pos_P_MM";
/// The enemies' anchor.
inline constexpr std::string_view kPosEMm = "Pos_E_MM";
/// The enemies' anchor in a trainer battle.
inline constexpr std::string_view kPosEMmTower = "Pos_E_MM_Tower";
/// Where the taming monster stands.
inline constexpr std::string_view kPosETaming = "Pos_E_Taming";
/// The player's trainer; its stage group is this name with "_Group".
inline constexpr std::string_view kTrainerPlayer = "Trainer_Player";
/// The enemy trainer; its stage group is this name with "_Group".
inline constexpr std::string_view kTrainerEnemy = "Trainer_Enemy";
/// The enemy trainer's hand trigger (tag HandCollider).
inline constexpr std::string_view kHandEnemy = "Hand_enemy";

}  // namespace rvd::names::battle

namespace rvd::scene {

/// Builds the field and hands its anchors and trainers to the controller.
void build_field_page(eng::SceneBuilder& b, GameScript_Adv_Battle& battle);

}  // namespace rvd::scene
