#pragma once
// Bim_Trigger_Skill: the skill projectile or skill area. It hits units of the attacked side with
// the skill hit and explodes on the ground when it is an exploding one. It arms at its first frame,
// or `Wait_Collider` seconds later with its collider off meanwhile, and lives `Des_Time` seconds. A
// repeating area splits its damage over its pulses (never below 1 a hit) and switches its collider
// off and on every `OnOff_Time` seconds, so every unit inside is hit again, `Onoff_Hit_Number`
// times; it must pass through (PASS or Bool_Fx_Out_OtherObject), or its first contact removes it.
// The collider goes off for good only after the physics step that follows the last pulse, so every
// pulse that comes before the area's time is up lands.
#include "battle/attacks/AttackObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace eng {
class Collider;
}

namespace rvd {

class Bim_Trigger_Skill : public AttackObject {
 public:
  /// Takes the rotation of the factory's Default_Object at its first frame.
  bool Bool_Static_Rotation = false;
  /// The object's trigger collider.
  eng::Ref<eng::Collider> Collider_This;
  /// Arms only after `Wait_Collider` seconds, collider off meanwhile.
  bool Wait_Collider_On = false;
  float Wait_Collider = 0;
  /// Lifetime in seconds from the first frame.
  float Des_Time = 3;
  /// Hits the units inside again at every pulse.
  bool Bool_Hit_Repeat = false;
  /// Pulses left; the damage is split by this number when the hit comes.
  int Onoff_Hit_Number = 5;
  /// Seconds between two pulses.
  float OnOff_Time = 1;

  /// Copies the hit (split for a repeating area) and launches; it arms at its first frame.
  void SET_DAMAGE(const DamagePacket& getdam_int_) override;
  /// One step of the pulses: off for good once none is left, else off and on again when due.
  void Update_Repeat_Hit();

  void on_start() override;
  void on_frame() override;
  void on_fixed_step() override;
  void on_trigger_enter(const eng::Contact& contact) override;

 protected:
  void hit_unit(IEnemy& unit) override;

 private:
  eng::Routine Wait_Collider_Active();
  /// Removed by a contact unless it passes through.
  void remove_unless_passing();
  void switch_collider(bool on);

  float OnOff_Time_Stream = 0;
  /// Physics steps since the last pulse, counted up to 1.
  int steps_since_pulse_ = 1;
};

}  // namespace rvd
