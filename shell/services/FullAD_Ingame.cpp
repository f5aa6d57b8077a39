/*
 * Pays a rewarded offer at once, without playing a video. Show_Video_Ads_Admob stores the type and
 * key in the settings, and Video_End_Admob reads the key back and calls the registered handler.
 */
#include "shell/services/FullAD_Ingame.hpp"

#include <string>

#include "data/record/TrackingManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "shell/services/RewardHandlers.hpp"

namespace rvd {

eng::Ref<FullAD_Ingame> FullAD_Ingame::instance;

void FullAD_Ingame::on_created() { instance = this; }

void FullAD_Ingame::Show_Video_Ads_Admob(int numb_type_, int numb_key_) {
  // Both values must be stored before the dispatch, which takes the key from the settings and not
  // from a parameter.
  settings::ADMOB_REWARD_TYPE.set(numb_type_);
  settings::ADMOB_REWARD_KEY.set(numb_key_);
  Video_End_Admob(numb_type_);
}

void FullAD_Ingame::Video_End_Admob(int ad_type_numb) {
  const int key = settings::ADMOB_REWARD_KEY.get();
  if (TrackingManager* tracking = TrackingManager::instance.get()) tracking->TRK_ADS_VIEW();
  const std::string type = "reward type " + std::to_string(ad_type_numb);
  // This entry decides whether the type pays and whether its handler receives the key or the type;
  // the handler itself is looked up separately.
  const RewardHandlers::Reward* reward = RewardHandlers::reward_of(ad_type_numb);
  if (!reward) {
    eng::log().info("FullAD_Ingame: " + type + " pays nothing");
    return;
  }
  const RewardHandlers::Handler* pay = RewardHandlers::current().find(ad_type_numb);
  if (!pay) {
    eng::log().warning("FullAD_Ingame: no screen here pays " + type + "; nothing is paid");
    return;
  }
  (*pay)(reward->argument == RewardHandlers::Argument::Key ? key : ad_type_numb);
}

void FullAD_Ingame::ShowAds_Full() { eng::log().info("FullAD_Ingame: no interstitial is shown"); }

}  // namespace rvd
