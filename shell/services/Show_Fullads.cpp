/*
 * Asks the record owner first, then passes the request on if a FullAD_Ingame exists.
 */
#include "shell/services/Show_Fullads.hpp"

#include "data/record/DataManager.hpp"
#include "shell/services/FullAD_Ingame.hpp"

namespace rvd {

void Show_Fullads::Check_Ads() {
  if (!DataManager::Instance()->Check_Fullads_View()) return;
  if (FullAD_Ingame* ads = FullAD_Ingame::instance.get()) ads->ShowAds_Full();
}

}  // namespace rvd
