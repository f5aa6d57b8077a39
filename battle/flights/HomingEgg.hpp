#pragma once
// HomingEgg: an egg that flies home to a trainer's hand: the tamed egg and the egg of a fallen
// monster. As its wait begins it hops (one force: sideways by the member's draw, then 200 to 249
// newtons up), 0.5 s later it homes on its target, and on touching a trigger tagged "HandCollider"
// it shows its arrival effect and reports what the member reports.
#include "battle/HomingFlight.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

class HomingEgg : public HomingFlight {
 public:
  /// Tag of the triggers at the trainers' hands.
  static constexpr std::string_view kHand = "HandCollider";
  /// Seconds of game time the hop lasts before the homing.
  static constexpr float kHopSeconds = 0.5f;
  /// The hop's upward force, a whole number of newtons in [200, 249].
  static constexpr int kHopUpMin = 200;
  static constexpr int kHopUpMax = 249;

  /// Effect when the egg arrives.
  eng::TemplateRef EF_HIT = nullptr;

 protected:
  /// The sideways part of the hop, in newtons (a draw of the member).
  virtual int hop_sideways() = 0;
  /// What the member does as the hop begins; nothing by default.
  virtual void on_hop() {}
  /// What the member reports when it reaches the hand; nothing by default.
  virtual void on_home() {}
  /// A whole number of newtons in [lo, hi], both possible.
  int draw(int lo, int hi);

 private:
  float wait_seconds() const override { return kHopSeconds; }
  void on_wait() override;
  std::string_view arrival_tag() const override { return kHand; }
  void on_arrival(const eng::Contact& contact) override;
};

}  // namespace rvd
