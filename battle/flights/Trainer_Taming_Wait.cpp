/*
 * Adds a timed wait to the shared push and ends it in one of two results, chosen by the stored
 * outcome.
 */
#include "battle/flights/Trainer_Taming_Wait.hpp"

#include "battle/GameScript_Adv_Battle.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd {

void Trainer_Taming_Wait::on_start() {
  // The override replaces the base start, so without this call the egg would get no push.
  TamingEgg::on_start();
  start_routine(WaitStart(), "WaitStart");
}

eng::Routine Trainer_Taming_Wait::WaitStart() {
  // The outcome is read after this wait, so its message may arrive at any moment before the wait
  // ends.
  co_await eng::seconds(Wait_Time);
  RESULT_WAIT();
}

void Trainer_Taming_Wait::RESULT_WAIT() {
  const eng::Vec3 at = transform().position();
  const eng::Quat rot = transform().rotation();
  if (Bool_Catch) {
    eng::send(eng::spawn(FX_SUCCESS, at, rot), "Set_Egg", Numb_Egg);
  } else {
    eng::spawn(FX_FAIL, at, rot);
    if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) battle->Taming_Fail_End();
  }
  eng::destroy(obj());
}

}  // namespace rvd
