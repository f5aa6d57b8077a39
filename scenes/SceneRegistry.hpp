#pragma once
// SceneRegistry: every scene of the game by name, with the builder that creates its objects and
// editor values, and the scene the game starts in.
//
// One file per scene: the scene "<Name>" is built by `scene::build_<Name>` in
// scenes/<family>/Scene_<Name>.cpp (the scene's name as the game spells it: "0_Logo" in
// launch/Scene_0_Logo.cpp, "Gameplay_Lobby" in lobby/Scene_Gameplay_Lobby.cpp), declared in
// scenes/SceneBuilders.hpp and listed in one line of the table in SceneRegistry.cpp. A builder lists
// the pages of its scene: a screen's objects are built by scenes/<family>/Page_<Screen>.cpp, whose
// header holds the object names that code, tests and the autoplay press or read (namespace
// rvd::names::<family>). The families are launch/, battle/, lobby/ and world/; kit/ holds the
// template catalogues and the builders' helpers.
// The carried managers come from scenes/Managers, the editor values from scenes/kit/EditorValues.
#include <string>
#include <vector>

#include "engine/core/Scenes.hpp"

namespace rvd {

class SceneRegistry {
 public:
  /// Defines every scene of the game on `scenes`.
  static void define_all(eng::Scenes& scenes);
  /// The scene the game starts in.
  static const std::string& first_scene();
  /// Every scene name, the first scene first.
  static std::vector<std::string> names();
};

}  // namespace rvd
