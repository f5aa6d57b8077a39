#pragma once
// Pickup: what the five loot pickups share. The factory makes one and tells it what it is with one
// set-up message; the member then sets its look, is thrown once by a continuous force and, after its
// wait, flies to the scene's collector "GoldFormPos". On touching a trigger tagged "Itembox" it
// credits its loot (in a battle only: the lobby chest pays through the wallet), shows the pickup
// sparkle and removes itself.
//
// The flight blends the pickup toward the collector by `timer`, which grows by the frame time: the
// default 2 stands it on the collector in the first frame of its flight, 0 glides there in about a
// second. A scene without a collector leaves its pickups where they fall.
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace eng {
class Body2D;
class Collider;
}  // namespace eng

namespace rvd {

class Pickup : public eng::Component {
 public:
  /// Name of the collector the pickups fly to, and tag of the trigger that takes them in.
  static constexpr std::string_view kCollector = "GoldFormPos";
  static constexpr std::string_view kItembox = "Itembox";

  /// The pickup's collider, made a trigger when the flight begins (optional).
  eng::Ref<eng::Collider> Collider_2D;
  /// Blend factor of the flight; grows by the frame time (game time) each frame of the flight.
  float timer = 2;
  /// In flight to the collector.
  bool magnet = false;

  /// The body no longer falls or takes forces; the flight begins.
  void MagActive();

  /// The collector is looked up by name at the first frame.
  void on_start() override;
  /// The flight, while `magnet`.
  void on_frame() override;
  /// Arrival at an "Itembox" trigger.
  void on_trigger_enter(const eng::Contact& contact) override;

 protected:
  /// Starts the timed sequence that waits `seconds` of game time and then begins the flight.
  void start_wait(float seconds);
  /// The throw: `force` once, in continuous mode, to the launch body.
  void launch(eng::Vec2 force);
  /// The throw along the pickup's own right and up directions, in that order.
  void launch_own_way(float right, float up);
  /// What the member credits on arrival in a battle; nothing by default.
  virtual void credit() {}
  /// The body that is thrown and stopped: the object's own unless the member names one.
  virtual eng::Body2D* launch_body() const;

 private:
  eng::Routine WaitGetGold(float time_);

  /// The collector.
  eng::Obj Target_Ob;
  /// The collector's position and the pickup's new position in the current frame.
  eng::Vec3 pos{};
  eng::Vec3 pos_test{};
};

}  // namespace rvd
