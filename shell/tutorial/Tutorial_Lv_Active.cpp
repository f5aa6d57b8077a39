#include "shell/tutorial/Tutorial_Lv_Active.hpp"

#include <cstddef>

#include "shell/tutorial/TutorialShown.hpp"

namespace rvd {

void Tutorial_Lv_Active::on_start() {
  Now_Lv = hero_level();
  start_routine(show_after_wait(), "show_after_wait");
}

eng::Routine Tutorial_Lv_Active::show_after_wait() {
  hide_all(ACTIVE_OB_LV);
  co_await eng::seconds(kWait);
  // The level may have changed during the wait; the arrow follows the level of now.
  const int level = hero_level();
  TutorialShown shown(type_name());
  if (level >= 0 && static_cast<std::size_t>(level) < ACTIVE_OB_LV.size())
    shown.show(ACTIVE_OB_LV[static_cast<std::size_t>(level)]);
  shown.log();
}

}  // namespace rvd
