/*
 * Puts a small facade over the game-services wrapper, looked up afresh through its instance on
 * each call, so a wrapper that is absent simply makes the sign-in and unlock calls do nothing.
 */
#include "shell/SocialManager.hpp"

#include <cstddef>
#include <string>

#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "shell/GPC_SaveLoad.hpp"

namespace rvd {

eng::Ref<SocialManager> SocialManager::instance;

void SocialManager::on_start() { instance = this; }

bool SocialManager::Logined() const {
  // The dummy setting answers before the wrapper is looked up, so it works without one.
  if (Dummy_Server) return true;
  const GPC_SaveLoad* services = GPC_SaveLoad::instance.get();
  return services && services->IsLogined();
}

void SocialManager::Login_Go() {
  if (GPC_SaveLoad* services = GPC_SaveLoad::instance.get()) services->Init();
}

void SocialManager::AchieveEnd(int AchieveNum) {
  if (!Logined()) return;
  // The sign test comes first because a negative slot cast to size_t would become a huge index.
  if (AchieveNum < 0 || static_cast<std::size_t>(AchieveNum) >= A_Achieve.size()) {
    eng::log().warning("SocialManager: no achievement id in slot " + std::to_string(AchieveNum));
    return;
  }
  if (GPC_SaveLoad* services = GPC_SaveLoad::instance.get())
    services->UnlockAchievement(A_Achieve[static_cast<std::size_t>(AchieveNum)]);
}

}  // namespace rvd
