// What the lobby's popups reach in the lobby itself: the offer popup's shop button opens the shop,
// the weapon-upgrade effect's close returns the lobby to its main layer, and the tutorial a level
// opens follows the level-up popup and, closed, opens what it introduced.
#include <gtest/gtest.h>

#include "LobbyRun.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/EffectManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Tutorials.hpp"

namespace rvd::testing {
namespace {

using LobbyHooks = LobbyRun;
namespace n = names::lobby;

TEST_F(LobbyHooks, TheOfferPopupsShopButtonOpensTheShopOnItsPacksTab) {
  open_lobby();
  lobby().UI_STATE_4_SHOP = 1;  // the shop was last left on another group and tab
  lobby().UI_STATE_4_1 = 3;
  EffectManager::instance->SystemMessage_IAP_ADS_View();
  step(kFrame);
  click("Btn_Shop");
  EXPECT_FALSE(shown("IAP_Ads"));
  EXPECT_TRUE(gate());
  EXPECT_EQ(lobby().UI_STATE_ALL, Lobby_Main::kAllMenu);
  EXPECT_EQ(lobby().UI_STATE, Lobby_Main::kPageShop);
  EXPECT_EQ(lobby().UI_STATE_4_SHOP, 0);
  EXPECT_EQ(lobby().UI_STATE_4_1, 0);
  // Redrawn: the menu shows the shop's page.
  EXPECT_TRUE(shown(n::kUiAllMenu));
  EXPECT_TRUE(shown(n::kUiPage(Lobby_Main::kPageShop)));
  EXPECT_FALSE(shown(n::kUiPage(0)));
}

TEST_F(LobbyHooks, TheUpgradeEffectsCloseReturnsTheLobbyToItsMainLayer) {
  open_lobby();
  lobby().UI_STATE_MASTER = Lobby_Main::kMasterLoading;
  lobby().SetUI_ONOFF();
  ASSERT_TRUE(shown(n::kUiMasterLoading));
  EffectManager::instance->Make_UIEF_Upgrade(5, true, 0, 2);
  step(4);  // the first show ends on its check stage
  click("Btn_Check");
  step(2);  // the second show ends on the result stage, with the close button
  click("Btn_End");
  EXPECT_FALSE(shown("Upgrade_Wp"));
  EXPECT_TRUE(gate());
  EXPECT_EQ(lobby().UI_STATE_MASTER, Lobby_Main::kMasterNormal);
  EXPECT_TRUE(shown(n::kUiMasterNormal));
  EXPECT_FALSE(shown(n::kUiMasterLoading));
}

TEST_F(LobbyHooks, TheMinesLevelShowsItsTutorialAfterTheLevelUpPopupAndClosingItPansToTheMine) {
  record().playerLevel = editor::LV_5_Mine_BTN - 1;
  record().playerExp = DataBaseScript::Need_Exp(record().playerLevel);
  open_lobby();
  step(Lobby_Main::kLevelUpPopupDelay + 0.1);
  const int view = option().State_Cam;
  click("Btn_Close");  // the level-up popup
  const std::string popup = n::kTutoPopup(9);
  ASSERT_TRUE(shown(popup));
  EXPECT_FALSE(gate());  // the tutorial holds the lobby while it is open
  EXPECT_EQ(shown(n::kBtnTutoNext), scene::kLobbyTutorialPages > 1);
  for (int p = 1; p < scene::kLobbyTutorialPages; ++p) click(n::kBtnTutoNext);
  click(n::kBtnTutoEnd);
  EXPECT_FALSE(shown(popup));
  EXPECT_TRUE(gate());
  EXPECT_EQ(option().State_Cam, view - 1);  // the mine stands in the left view
  EXPECT_EQ(engine.log().count(eng::Level::Error), 0u);
}

}  // namespace
}  // namespace rvd::testing
