/*
 * Picks the battle's arrows by comparing the hero level stored at the start with the unlock levels
 * after a wait, then logs the choice.
 */
#include "shell/tutorial/Tutorial_Ingame_Active.hpp"

#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "shell/tutorial/TutorialShown.hpp"

namespace rvd {

void Tutorial_Ingame_Active::on_start() {
  Now_Lv = hero_level();
  start_routine(show_after_wait(), "show_after_wait");
}

eng::Routine Tutorial_Ingame_Active::show_after_wait() {
  co_await eng::seconds(kWait);
  TutorialShown shown(type_name());
  if (Now_Lv == 0) shown.show(OB_T_TAMING_ARROW);
  if (const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get()) {
    // These tests are independent, not a chain: if the potion and the monster skill both unlock at
    // level 3, level 3 shows both.
    if (Now_Lv == unlock->LV_Potion_On) shown.show_all(OB_T_POTION_ARROW);
    if (Now_Lv == unlock->LV_Skill_On) shown.show(OB_T_MONSTER_SKILL_ARROW);
    if (Now_Lv == unlock->LV_Trainer_Skill_On) shown.show(OB_T_TRAINER_SKILL_ARROW);
  } else {
    eng::log().warning(type_name() + ": no unlock levels in the scene; only the level-0 arrow can show");
  }
  shown.log();
}

}  // namespace rvd
