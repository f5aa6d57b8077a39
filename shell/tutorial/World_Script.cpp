/*
 * Puts the player figure at the start marker and then keeps a label showing its coordinates; a
 * step whose objects are not set is skipped.
 */
#include "shell/tutorial/World_Script.hpp"

#include <string>

#include "engine/core/SceneObject.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

void World_Script::on_start() { SetStart_Position(); }

void World_Script::on_frame() {
  if (!Player_Ob || !Label_Pos) return;
  const eng::Vec3 p = Player_Ob->transform().position();
  Label_Pos->text = "(" + std::to_string(trunc_to_int(p.x)) + "," + std::to_string(trunc_to_int(p.y)) + ")";
}

void World_Script::SetStart_Position() {
  // The whole position is handed over, so the figure takes the marker's z too.
  if (Pos_Start) Move_Position(Pos_Start->transform().position());
}

void World_Script::Move_Position(eng::Vec3 move_pos_) {
  if (Player_Ob) Player_Ob->transform().set_position(move_pos_);
}

void World_Script::topause() {}

}  // namespace rvd
