#pragma once
// mag: a pickup that, once pulled, closes a fraction `timer` of its distance to the object named
// "PlayerPos" every frame (independent of the frame time). It is pulled from the start with
// `EVERY_MAG`, else from the first three-dimensional trigger contact with a collider tagged "Mag".
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class mag : public eng::Component {
 public:
  /// Fraction of the remaining distance covered per frame (limited to 0..1); 0 never moves.
  float timer = 0;
  /// The object pulled towards; found by name when the pickup first runs.
  eng::Obj playerob;
  /// That object's last position.
  eng::Vec3 pos{};
  /// Pull from the start, without waiting for a contact.
  bool EVERY_MAG = false;

  /// True while the pickup is pulled.
  bool pulled() const { return magnet; }

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(const eng::Contact& c) override;

 private:
  bool magnet = false;
};

}  // namespace rvd
