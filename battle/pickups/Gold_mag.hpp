#pragma once
// Gold_mag: a plain magnet pickup. Three seconds after its first frame it homes on the collector
// "GoldFormPos", and on touching an "Itembox" trigger it tells the touched object what it carries
// ("GETGOLD", "GETGEM" or "GETPUPPLE" by `Type_This`, with `GoldNum`; receiver not required) and
// removes itself. Nothing in the game answers those messages, so it pays nothing.
#include "battle/HomingFlight.hpp"

namespace rvd {

class Gold_mag : public HomingFlight {
 public:
  /// Seconds of game time before it homes.
  static constexpr float kWait = 3.0f;

  /// The amount it tells on arrival.
  int GoldNum = 0;
  /// What it carries: 0 gold, 1 gems, 2 the third currency; any other kind tells nothing.
  int Type_This = 0;

  /// `GoldNum` = twice `goldnumber_`.
  void Setgold(int goldnumber_);

 protected:
  eng::Obj find_target() override;
  float wait_seconds() const override { return kWait; }
  std::string_view arrival_tag() const override;
  void on_arrival(const eng::Contact& contact) override;

 private:
  eng::Obj playerob;
};

}  // namespace rvd
