/*
 * Settles the user id at start from the stored value or the device identifier; GetHevanto12UUID
 * derives one from the device without touching UserID.
 */
#include "shell/services/RewardOffer_Main_Tavrin.hpp"

#include "data/record/UserId.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DeviceInfo.hpp"

namespace rvd {

void RewardOffer_Main_Tavrin::on_start() { CheckID(); }

std::string RewardOffer_Main_Tavrin::CheckID() {
  UserID = user_id::stored_or_new(engine().device().unique_id);
  return UserID;
}

std::string RewardOffer_Main_Tavrin::GetHevanto12UUID() const {
  return user_id::from_device(engine().device().unique_id);
}

}  // namespace rvd
