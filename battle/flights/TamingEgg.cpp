/*
 * Stores the outcome and egg kind that arrive as named messages, so that the derived throw stages
 * can act on them later, and gives the body its one push when the object starts.
 */
#include "battle/flights/TamingEgg.hpp"

#include "battle/BattleKit.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Body2D.hpp"

namespace rvd {

const eng::MessageMap* TamingEgg::message_map() const {
  // Built on the first call and then shared by all instances.
  static const auto m = eng::MessageMap::of<TamingEgg>()
                            .on("Set_Success", &TamingEgg::Set_Success)
                            .on("Set_Egg", &TamingEgg::Set_Egg)
                            .done();
  return &m;
}

void TamingEgg::Set_Success(bool bool_success_) { Bool_Catch = bool_success_; }

void TamingEgg::Set_Egg(int numb_) {
  Numb_Egg = numb_;
  battle_kit::show_only(OB_EGGS, numb_, *this, "egg figure");
}

void TamingEgg::on_start() {
  battle_kit::push_own_way(transform(), object().find<eng::Body2D>(), Speed, Speed_Up);
}

}  // namespace rvd
