#pragma once
// Page_Effects: the lobby's effect player (UIEF_W_Script) with its flash and tap lists and the two
// anchors of its tap effects. The rows and icons it plays belong to the panels that hold them.
#include <string_view>

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class UIEF_W_Script;
}  // namespace rvd

namespace rvd::names::lobby {

/// The lobby's effect player (UIEF_W_Script).
inline constexpr std::string_view kUiefWScript = "UIEF_W_Script";
/// The layer that finally holds a tap effect.
inline constexpr std::string_view kPosUp = "POS_UP";
/// The anchor moved to the pointer before a tap effect.
inline constexpr std::string_view kPosEffect = "POS_EFFECT";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds the lobby's effect player and returns it (the screens' rows animate through it).
UIEF_W_Script& build_effects_page(eng::SceneBuilder& b);

}  // namespace rvd::scene
