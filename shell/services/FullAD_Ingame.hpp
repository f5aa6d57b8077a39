#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The one way every rewarded offer pays: the offering screen passes a reward type and a key, and
/// the reward is paid at once (no video is shown): the offer is recorded, one watched video is
/// counted, and the handler that the owning screen registered (RewardHandlers) is called with the
/// type or the key. It must be in every scene whose screens make offers (the lobby, the battle).
class FullAD_Ingame : public eng::Component {
 public:
  /// The controller of the loaded scene; set when it is created.
  static eng::Ref<FullAD_Ingame> instance;

  void on_created() override;

  /// Stores "ADMOB_REWARD_TYPE" = `numb_type_` and "ADMOB_REWARD_KEY" = `numb_key_`, then pays
  /// through Video_End_Admob at once.
  void Show_Video_Ads_Admob(int numb_type_, int numb_key_);
  /// The reward dispatch: reads the key back, counts one watched video (for every type), then
  /// calls the handler of `ad_type_numb`. A type that pays nothing, or whose screen has no handler
  /// here, logs and pays nothing.
  void Video_End_Admob(int ad_type_numb);
  /// The interstitial: none is shown; a log line says so.
  void ShowAds_Full();
};

}  // namespace rvd
