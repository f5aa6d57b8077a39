/*
 * Runs the sign-in check as its scene starts and hands the actual sign-in to SocialManager, when
 * that instance exists.
 */
#include "shell/services/Google_Login_Auto.hpp"

#include "data/store/SettingsKeys.hpp"
#include "shell/services/SocialManager.hpp"

namespace rvd {

void Google_Login_Auto::on_start() { Login_Auto(); }

void Google_Login_Auto::Login_Auto() {
  if (!Bool_Auto_Login_Go && settings::Auto_Login.get() <= 0) return;
  if (SocialManager* social = SocialManager::instance.get()) social->Login_Go();
}

}  // namespace rvd
