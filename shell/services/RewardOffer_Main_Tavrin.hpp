#pragma once
// RewardOffer_Main_Tavrin: makes sure the player has a user id for the reward offers. When its scene
// starts it keeps the stored "USERID", or makes one from the device's app-specific identifier and
// stores it (the record owner does the same at a new game, by the same rule).
#include <string>

#include "engine/core/Component.hpp"

namespace rvd {

class RewardOffer_Main_Tavrin : public eng::Component {
 public:
  /// CheckID.
  void on_start() override;

  /// The user id: "USERID" when set, otherwise GetHevanto12UUID, stored there first.
  std::string CheckID();
  /// The last 12 characters of the device's identifier in upper case (all of it when shorter).
  std::string GetHevanto12UUID() const;

 private:
  std::string UserID;
};

}  // namespace rvd
