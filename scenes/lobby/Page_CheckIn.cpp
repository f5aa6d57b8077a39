/*
 * Builds the seven-day check-in: the Check_7 component goes on an object of its own, while its
 * marks, button and texts go on the first page of the hub's event group.
 */
#include "scenes/lobby/Page_CheckIn.hpp"

#include <cstddef>

#include "engine/core/SceneBuilder.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/quests/Check_7.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd::scene {

namespace n = names::lobby;

void build_check_in_page(eng::SceneBuilder& b, Lobby_Main& lobby_main) {
  Check_7& check_in = b.add<Check_7>(b.object(n::kCheck7));
  const eng::Ref<Check_7> c = &check_in;
  // The event group is found by its state and not by a fixed index, so the groups may be
  // reordered; the search relies on kPageGroupRows holding a UI_STATE_10_EVENT row.
  std::size_t group = 0;
  while (Lobby_Main::kPageGroupRows[group].state != &Lobby_Main::UI_STATE_10_EVENT) ++group;
  const eng::Obj page = lobby_main.Page_Groups[group].pages.at(0);
  for (int day = 0; day < Check_7::kDays; ++day)
    check_in.UI_REWARD_END[static_cast<std::size_t>(day)] = b.object(n::kCheckInDayEnd(day), page, false);
  check_in.BTN_GET = scene_button(b, n::kBtnCheckInGet, page, c, &Check_7::GetReward);
  check_in.BTN_LOCK = b.object(n::kCheckInLock, page, false);
  check_in.BTN_NOTCONNECT = b.object(n::kCheckInNotConnect, page, false);
  check_in.Label_LastTime = kit::ui_label(b, n::kLabelCheckInLastTime, page);
}

}  // namespace rvd::scene
