#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The face of the game services that the rest of the game calls: whether the player is signed in,
/// starting a sign-in, and unlocking achievements by slot number. It asks the game-services wrapper
/// `GPC_SaveLoad` through its instance; without one nobody is signed in and nothing is unlocked.
class SocialManager : public eng::Component {
 public:
  /// The facade of the loaded scene; set when the scene starts, before the components that sign in
  /// at their own start need it.
  static eng::Ref<SocialManager> instance;

  /// Setting: when set the game behaves as signed in (unlocks still need the real sign-in).
  bool Dummy_Server = false;
  /// Setting: the achievement ids of the slots; slot 0 is level 5, then 10, 15, 25 and 50.
  std::vector<std::string> A_Achieve;

  /// True when `Dummy_Server` is set or the wrapper reports the player signed in.
  bool Logined() const;
  /// Starts the sign-in (the wrapper's Init); the outcome is read later through Logined.
  void Login_Go();
  /// When signed in, unlocks the achievement of slot `AchieveNum` of `A_Achieve`; a slot outside the
  /// list unlocks nothing and writes a debug-log line.
  void AchieveEnd(int AchieveNum);

  void on_start() override;
};

}  // namespace rvd
