#pragma once
// TrainerShowcase: what the lobby's showcase and its one-monster variant share: the trainer figure
// they dress, the anchors where the team's figures stand, the figures standing there now, the
// summoning show (0.5 s, the trainer's summon gesture, 0.25 s, the eggs, 0.2 s, the figures with
// their spawn effects) and the making of one slot's figure.
//
// A figure is a copy of the monster's battle figure (the spawn factory's player units, by monster
// index) in its display-only lobby mode, told its monster and its draw order. Each rebuild removes a
// slot's old figure before making the new one, so at most one stands per slot; a monster with no
// figure template is skipped with a debug line. The record is read at every rebuild; nothing is
// written.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class Player_Trainer;

class TrainerShowcase : public eng::Component {
 public:
  /// Team slots the showcase can stand (slots 0 to 3 of the team).
  static constexpr int kSlots = 4;
  /// The summoning show's waits, in seconds of game time.
  static constexpr float kBeforeGesture = 0.5f;
  static constexpr float kBeforeEggs = 0.25f;
  static constexpr float kBeforeFigures = 0.2f;
  /// The draw order of slot 0's figure; each later slot is drawn one further back.
  static constexpr int kFrontDepth = 5;

  /// The trainer figure the showcase dresses.
  eng::Ref<Player_Trainer> Player_Trainer_Script;
  /// The anchor of each team slot.
  std::vector<eng::Obj> Pos_Rividudo;
  /// The figure standing at each anchor now (empty when none).
  std::array<eng::Obj, kSlots> OB_Rividudo;

  /// The equipped skin, weapon or pet put on the trainer.
  void SetOb_Trainer();
  void SetOb_Wp();
  void SetOb_Pet();

 protected:
  /// The summoning show; its eggs and figures are the class's own Throw_Eggs and
  /// Make_Monsters_Go(true).
  eng::Routine summoning_show();
  virtual void Throw_Eggs() = 0;
  virtual void Make_Monsters_Go(bool bool_start) = 0;

  /// The monster in team slot `slot`; 0 for none.
  static int team_monster(int slot);
  /// The rising egg of monster `monster`'s element at slot `slot`'s anchor.
  void throw_egg(int slot, int monster);
  /// Removes slot `slot`'s figure; with a monster, makes the new one (with its spawn effect first
  /// when `with_effect`) told its monster and draw order. The figure, or empty.
  eng::Obj rebuild_slot(int slot, int monster, int depth, bool with_effect);

  int index_this_rividudo = 0;
  int Ele_This = 0;
  int index_this_skin = 1;
  int index_this_wp = 0;
  int index_this_pet = 0;

 private:
  /// The anchor's position, or the showcase's own without one.
  eng::Vec3 anchor(int slot) const;
};

}  // namespace rvd
