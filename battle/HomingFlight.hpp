#pragma once
// HomingFlight: an object that waits, then homes on a target and ends on touching a trigger of a
// given tag: the plain magnet pickup and the eggs that fly home to a trainer. When it starts it takes
// its target and begins its wait (game time); after the wait its body stops taking forces and every
// frame it covers a quarter of the remaining way to the target's current position, whatever the
// frame time and also at time scale 0. On touching a trigger of its tag it does its arrival and
// removes itself. It has no time-out: the scene puts every target inside such a trigger.
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class HomingFlight : public eng::Component {
 public:
  /// Homing on the target.
  bool magnet = false;

  /// The body no longer falls or takes forces; the homing begins.
  void MagActive();

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(const eng::Contact& contact) override;

 protected:
  /// The target, taken when the object starts.
  virtual eng::Obj find_target() = 0;
  /// Seconds of game time before the homing.
  virtual float wait_seconds() const = 0;
  /// What the member does as its wait begins; nothing by default.
  virtual void on_wait() {}
  /// The tag of the triggers it ends at.
  virtual std::string_view arrival_tag() const = 0;
  /// What the member does when it touches such a trigger, just before it goes.
  virtual void on_arrival(const eng::Contact& contact) = 0;

 private:
  eng::Routine WaitGetItme();

  eng::Obj target_;
  /// Flight time gathered while homing (nothing reads it).
  float timer = 0;
  /// The target's position in the last frame.
  eng::Vec3 pos{};
};

}  // namespace rvd
