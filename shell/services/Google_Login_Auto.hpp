#pragma once
#include "engine/core/Component.hpp"

namespace rvd {

/// Starts the game-services sign-in when its scene starts: always while `Bool_Auto_Login_Go` is
/// set, else once the player has been seen signed in ("Auto_Login" above 0).
class Google_Login_Auto : public eng::Component {
 public:
  /// Setting: sign in at every start of the scene.
  bool Bool_Auto_Login_Go = true;

  /// Login_Auto.
  void on_start() override;
  /// When `Bool_Auto_Login_Go` is set or "Auto_Login" is above 0, SocialManager's Login_Go.
  void Login_Auto();
};

}  // namespace rvd
