// The hero's level-up as the lobby scene shows it: an entry with the experience of the next level
// raises the hero one level and, after its short wait, opens the level-up popup.
#include <gtest/gtest.h>

#include "LobbyRun.hpp"
#include "engine/core/SceneObject.hpp"
#include "lobby/hub/UI_LV_Up.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd::testing {
namespace {

using LobbyLevelUp = LobbyRun;

const UI_LV_Up* level_up_popup(eng::Engine& e) {
  for (const auto& o : e.objects())
    if (o->alive() && o->active_in_tree())
      if (const UI_LV_Up* popup = o->find<UI_LV_Up>()) return popup;
  return nullptr;
}

TEST_F(LobbyLevelUp, AnEntryWithTheNextLevelsExperienceOpensTheLevelUpPopup) {
  record().playerLevel = 1;
  record().playerExp = DataBaseScript::Need_Exp(1);
  open_lobby();
  EXPECT_EQ(record().playerLevel, 2);
  EXPECT_EQ(level_up_popup(engine), nullptr);  // it waits first
  engine.run_for(Lobby_Main::kLevelUpPopupDelay + 0.1, kFrame);
  EXPECT_NE(level_up_popup(engine), nullptr);
}

}  // namespace
}  // namespace rvd::testing
