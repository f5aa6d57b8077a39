#include "scenes/SceneRegistry.hpp"

#include "engine/core/SceneBuilder.hpp"
#include "scenes/SceneBuilders.hpp"

namespace rvd {

namespace {

/// One scene of the game: its name and its builder.
struct SceneEntry {
  const char* name;
  void (*build)(eng::SceneBuilder&);
};

/// Every scene of the game; the first one is where the game starts.
constexpr SceneEntry kScenes[] = {
    {"0_Logo", &scene::build_0_Logo},
};

}  // namespace

void SceneRegistry::define_all(eng::Scenes& scenes) {
  for (const SceneEntry& s : kScenes) scenes.define(s.name, s.build);
}

const std::string& SceneRegistry::first_scene() {
  static const std::string kFirst = kScenes[0].name;
  return kFirst;
}

}  // namespace rvd
