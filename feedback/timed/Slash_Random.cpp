/*
 * Draws one index at start and leaves at most that variant active.
 */
#include "feedback/timed/Slash_Random.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"

namespace rvd {

void Slash_Random::on_start() { Set_Slash(); }

void Slash_Random::Set_Slash() {
  if (OB_RANDOM.empty()) {
    eng::log().error("Slash_Random on '" + object().name() + "': no variants");
    return;
  }
  rand_numb = eng::random().range(0, static_cast<int>(OB_RANDOM.size()));
  // Hiding comes before showing, so the drawn variant ends up visible even if it is listed twice.
  for (const eng::Obj& o : OB_RANDOM)
    if (o) o->set_active(false);
  // An empty entry can be drawn too; then no variant is shown.
  if (const eng::Obj& shown = OB_RANDOM[static_cast<std::size_t>(rand_numb)]) shown->set_active(true);
}

}  // namespace rvd
