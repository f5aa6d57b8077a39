#pragma once
// The four loading scenes between the lobby, the selection, the battle and the world share one
// layout: the loader with its progress bar.
namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::scene {

/// Where a loading scene leads.
struct LoaderTarget {
  bool to_game = true;   ///< false: the lobby
  bool to_world = false; ///< with to_game: the world instead of the battle
};

/// Builds the loader of a loading scene with its progress bar.
void build_loader_scene(eng::SceneBuilder& b, LoaderTarget target);

}  // namespace rvd::scene
