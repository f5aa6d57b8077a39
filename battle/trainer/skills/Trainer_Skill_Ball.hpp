#pragma once
// Trainer_Skill_Ball: a trainer skill that is thrown. Told its side ("Set_Bool_Player") and then its
// value ("Set_Skill_Data"), it is thrown at once by two pushes, along its own right axis (mirrored
// for the enemy's side, so that it flies toward the party) and along its own up axis; `Bomb_Time`
// seconds of game time later it bursts: the burst effect, then the skill area `OB_SKILL` at the ball's
// place, told the ball's side and value in the same order, and the ball is gone. The ball itself
// touches nothing. A ball that never hears its value is never thrown and never bursts.
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"

namespace eng {
class Body2D;
}

namespace rvd {

class Trainer_Skill_Ball : public eng::Component {
 public:
  /// Side of the caster.
  bool Bool_Player_Skill = true;
  /// The area released when the ball bursts.
  eng::TemplateRef OB_SKILL = nullptr;
  /// Push in newtons along the ball's own right axis, and along its own up axis.
  float Speed = 0;
  float Speed_Up = 0;
  /// Seconds from the throw to the burst.
  float Bomb_Time = 0;
  /// The ball's body; set on the template. The throw pushes the body the ball's object carries.
  eng::Ref<eng::Body2D> rg;
  /// The value handed on to the area.
  float Send_Data = 10;

  /// Message "Set_Bool_Player".
  void Set_Bool_Player(bool bool_player_) { Bool_Player_Skill = bool_player_; }
  /// Message "Set_Skill_Data": keeps the value and throws at once.
  void Set_Skill_Data(float getdata_);
  /// The throw, then the wait for the burst.
  void Shot_Ball();
  /// The burst.
  void BOMB_WAIT();

  const eng::MessageMap* message_map() const override;

 private:
  eng::Routine WaitBomb();
};

}  // namespace rvd
