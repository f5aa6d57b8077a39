#pragma once
#include "engine/core/Component.hpp"

namespace rvd {

/// The interstitial check a control can call: shows one (FullAD_Ingame's ShowAds_Full, which shows
/// none) when the record owner allows it.
class Show_Fullads : public eng::Component {
 public:
  /// FullAD_Ingame's ShowAds_Full when DataManager's Check_Fullads_View answers true; else nothing.
  void Check_Ads();
};

}  // namespace rvd
