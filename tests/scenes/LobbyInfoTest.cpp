// The info panels in the real lobby: a stat point spent through a stat-up button redraws the hero
// panel through the save, and its flash is seated on that button.
#include <gtest/gtest.h>

#include <string>

#include "LobbyRun.hpp"
#include "engine/io/DebugLog.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Info.hpp"

namespace rvd::testing {
namespace {

using LobbyInfo = LobbyRun;
namespace n = names::lobby;

TEST_F(LobbyInfo, AStatPointSpentThroughItsButtonRedrawsTheHeroPanelAndFlashesTheButton) {
  record().Sp = 2;
  record().Staus_Abiliy[2] = 4;
  reach_level(editor::LV_1_Trainer_BTN);
  open_lobby();
  click(n::kBtnBot(Lobby_Main::kPageHero));
  EXPECT_EQ(label(n::kHeroLabelNowSp), "2");
  EXPECT_EQ(label(n::kHeroLabelStatus(2)).rfind("4", 0), 0u);

  click(n::kBtnStatusUp(2));
  EXPECT_EQ(record().Staus_Abiliy[2], 5);
  EXPECT_EQ(label(n::kHeroLabelNowSp), "1");
  EXPECT_EQ(label(n::kHeroLabelStatus(2)).rfind("5", 0), 0u);
  const eng::Obj flash = object("ui_flash_12");  // the stat-up flash
  ASSERT_TRUE(flash);
  EXPECT_EQ(flash->parent(), object(n::kBtnStatusUp(2)));
  EXPECT_FALSE(eng::log().contains("Ani_Stat_Plus"));

  // The last point hides every button.
  click(n::kBtnStatusUp(0));
  EXPECT_EQ(label(n::kHeroLabelNowSp), "0");
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(shown(n::kBtnStatusUp(s))) << s;
}

}  // namespace
}  // namespace rvd::testing
