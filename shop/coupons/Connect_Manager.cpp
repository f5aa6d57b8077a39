/*
 * Answers both questions afresh on each call: the network one reads the engine's device info, the
 * sign-in one asks SocialManager, and a missing manager counts as not signed in.
 */
#include "shop/coupons/Connect_Manager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "shell/services/SocialManager.hpp"

namespace rvd {

eng::Ref<Connect_Manager> Connect_Manager::instance;

void Connect_Manager::on_created() { instance = this; }

bool Connect_Manager::IsInterneted() const { return engine().device().internet; }

bool Connect_Manager::IsLogined() const {
  const SocialManager* social = SocialManager::instance.get();
  return social && social->Logined();
}

}  // namespace rvd
