/*
 * Points a new player at the first arrow, reading the level only after the wait so that a level-up
 * meanwhile suppresses it.
 */
#include "shell/tutorial/Tutorial_On.hpp"

#include "shell/tutorial/TutorialShown.hpp"

namespace rvd {

void Tutorial_On::on_start() { start_routine(show_after_wait(), "show_after_wait"); }

eng::Routine Tutorial_On::show_after_wait() {
  co_await eng::seconds(kWait);
  TutorialShown shown(type_name());
  Trainer_Level = hero_level();
  if (Trainer_Level == 0) shown.show(LV_0_ARROW);
  shown.log();
}

}  // namespace rvd
