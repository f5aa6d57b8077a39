#pragma once
// The builders of the game's scenes, one per scene name, each in scenes/Scene_<Name>.cpp; the
// registry (scenes/SceneRegistry.cpp) lists them.

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::scene {

/// "0_Logo", the first scene: brings up the carried managers (once per run).
void build_0_Logo(eng::SceneBuilder& b);

}  // namespace rvd::scene
