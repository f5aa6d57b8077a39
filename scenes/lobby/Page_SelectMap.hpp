#pragma once
// Page_SelectMap: the world and dungeon selection (Select_Map), with its world button, the first
// stage of the main line and the back button, and the tutorial arrows (Tutorial_Map_Select): a
// highlight per game mode, the arrows to the three screens and the world's lock.
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Select_Map;
}  // namespace rvd

namespace rvd::names::map {

/// The selection's root (Select_Map).
inline constexpr std::string_view kSelectMap = "Select_Map";
/// To the walkable world.
inline constexpr std::string_view kBtnWorld = "Btn_World";
/// A quick start of the main line's first stage, into the battle.
inline constexpr std::string_view kBtnMode1Stage1 = "Btn_Mode1_Stage1";
/// Back to the lobby.
inline constexpr std::string_view kBtnBack = "Btn_Back";
/// The tutorial arrows' holder.
inline constexpr std::string_view kTutorials = "Tutorials";
/// The world's lock, shown while the arrows point at a newly opened dungeon.
inline constexpr std::string_view kLockWorld = "Lock_World";
/// The arrow to the world.
inline constexpr std::string_view kArrowWorld = "Arrow_World";
/// The arrow to the special dungeon.
inline constexpr std::string_view kArrowSpDungeon = "Arrow_Sp_Dungeon";
/// The arrow to the special challenge.
inline constexpr std::string_view kArrowSpChallenge = "Arrow_Sp_Challenge";
/// A game mode's highlight, by mode from 1.
inline constexpr Numbered kHighlightMode{"Highlight_Mode_"};

}  // namespace rvd::names::map

namespace rvd::scene {

/// Builds the selection; its map, for the pages built under it.
Select_Map& build_select_map_page(eng::SceneBuilder& b);

}  // namespace rvd::scene
