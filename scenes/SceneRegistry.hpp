#pragma once
// SceneRegistry: every scene of the game by name, with the builder that creates its objects and
// editor values, and the scene the game starts in.
#include <string>

#include "engine/core/Scenes.hpp"

namespace rvd {

class SceneRegistry {
 public:
  /// Defines every scene of the game on `scenes`.
  static void define_all(eng::Scenes& scenes);
  /// The scene the game starts in.
  static const std::string& first_scene();
};

}  // namespace rvd
