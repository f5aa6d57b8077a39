/*
 * Holds a fallen monster's element through a wait, then passes it to the egg it spawns and removes
 * itself.
 */
#include "battle/flights/MMR_Death.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd {

void MMR_Death::SetEgg(int ele_) { elemental_ = ele_; }

void MMR_Death::on_start() { start_routine(Wait_Des(), "Wait_Des"); }

eng::Routine MMR_Death::Wait_Des() {
  co_await eng::seconds(Make_Time);
  const eng::Obj egg = eng::spawn(Ef_Ob, transform().position(), transform().rotation());
  // The element is read only now, so a "SetEgg" received during the wait still counts; without one
  // the egg gets 0.
  eng::send(egg, "SetEgg", elemental_);
  eng::destroy(obj());
}

const eng::MessageMap* MMR_Death::message_map() const {
  static const auto m = eng::MessageMap::of<MMR_Death>().on("SetEgg", &MMR_Death::SetEgg).done();
  return &m;
}

}  // namespace rvd
