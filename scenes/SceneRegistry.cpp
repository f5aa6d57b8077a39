#include "scenes/SceneRegistry.hpp"

#include "engine/core/SceneBuilder.hpp"

namespace rvd {

namespace {
const std::string kFirstScene = "0_Logo";
}  // namespace

void SceneRegistry::define_all(eng::Scenes& scenes) {
  // The launch chain starts here; until its screens exist the first scene is an empty stage.
  scenes.define(kFirstScene, [](eng::SceneBuilder&) {});
}

const std::string& SceneRegistry::first_scene() { return kFirstScene; }

}  // namespace rvd
