#pragma once
// Trainer_Taming_Fruit: a fruit thrown at the monster to tame. It flies in an arc from its push; on
// touching a unit tagged "ENEMYMM" it shows its hit effect and puts its condition on the monster
// ("Condition_Hit_Taming"): fruit 2 condition 1 for 25 s, fruit 1 sleep (13) for 20 s, any other
// fruit none. A last shot adds condition 25 for 50 s after the fruit's own. Then the fruit goes and
// the monster stays; the fruit changes nothing in the taming odds.
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "rules/ConditionPacket.hpp"

namespace eng {
class Body2D;
}

namespace rvd {

class Trainer_Taming_Fruit : public eng::Component {
 public:
  /// Which fruit this is: 1 and 2 put a condition on, any other only shows its effects.
  int Index_Fruit = 0;
  /// Effect at the fruit when it hits, and the extra one of a last shot (both optional).
  eng::TemplateRef FX_HIT = nullptr;
  eng::TemplateRef FX_HIT_FINAL = nullptr;
  /// Push in newtons along its own right and up directions.
  float Speed = 0;
  float Speed_Up = 0;
  /// Not read by its operations.
  eng::Ref<eng::Body2D> rg;

  /// This fruit is a last shot.
  void Set_Final();
  bool last_shot() const { return LastShot; }
  /// The push.
  void Shot();

  void on_start() override;
  void on_trigger_enter(const eng::Contact& contact) override;
  const eng::MessageMap* message_map() const override;

 private:
  /// Puts `packet` on `monster`.
  void condition(eng::Obj monster, ConditionPacket packet);

  bool LastShot = false;
  ConditionPacket senddata_{};
};

}  // namespace rvd
