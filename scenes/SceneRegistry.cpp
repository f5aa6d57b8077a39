/*
 * Ties each scene name to the function that builds it, in a single table that every method here
 * reads. Defining the scenes and listing their names both walk the rows from top to bottom, and
 * the start scene is row zero. Moving another row to the top therefore changes where the game
 * starts, with no other edit here.
 */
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
    {"GDPR_TAVRIN", &scene::build_GDPR_TAVRIN},
    {"1_AD", &scene::build_1_AD},
    {"2_Main", &scene::build_2_Main},
    {"3_SelectMon", &scene::build_3_SelectMon},
    {"Loading_tolobby_main", &scene::build_Loading_tolobby_main},
    {"Gameplay_Lobby", &scene::build_Gameplay_Lobby},
    {"SelectMap", &scene::build_SelectMap},
    {"Loading_togame", &scene::build_Loading_togame},
    {"Loading_toworld", &scene::build_Loading_toworld},
    {"Loading_tolobby", &scene::build_Loading_tolobby},
    {"Loading_tolobby_game", &scene::build_Loading_tolobby_game},
    {"Gameplay_Qel", &scene::build_Gameplay_Qel},
    {"GamePlay_World", &scene::build_GamePlay_World},
    {"GamePlay", &scene::build_GamePlay},
};

}  // namespace

void SceneRegistry::define_all(eng::Scenes& scenes) {
  for (const SceneEntry& s : kScenes) scenes.define(s.name, s.build);
}

std::vector<std::string> SceneRegistry::names() {
  std::vector<std::string> out;
  for (const SceneEntry& s : kScenes) out.emplace_back(s.name);
  return out;
}

const std::string& SceneRegistry::first_scene() {
  // Made from row zero on the first call and kept until the program ends, so a caller may hold on
  // to the returned reference.
  static const std::string kFirst = kScenes[0].name;
  return kFirst;
}

}  // namespace rvd
