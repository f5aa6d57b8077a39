// The draw counter in the game's own lobby: the wallet's saves redraw its dimming, and every video
// reward type it answers pays there.
#include <gtest/gtest.h>

#include <string>

#include "data/clock/DataStreamManager.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/ui/Sprite.hpp"
#include "scenes/LobbyRun.hpp"
#include "scenes/lobby/Page_ShopDraws.hpp"
#include "shell/services/FullAD_Ingame.hpp"

namespace rvd::testing {
namespace {

using DrawCounterInTheLobby = LobbyRun;
namespace n = names::lobby;

float alpha(const eng::Obj& o) { return o->find<eng::ui::Sprite>()->color.a; }

TEST_F(DrawCounterInTheLobby, AGemSpendElsewhereDimsTheDrawButtonsItNoLongerPays) {
  record().gem = 2000;
  open_lobby();
  const eng::Obj eleven = object(n::kBtnWeaponGem(11));
  const eng::Obj one = object(n::kBtnWeaponGem(1));
  ASSERT_TRUE(eleven);
  EXPECT_FLOAT_EQ(alpha(eleven), 1.0f);
  lobby().Minus_Gem(1);  // any screen's spend, committed by the lobby's save
  lobby().SAVE_DATA();
  EXPECT_FLOAT_EQ(alpha(eleven), 0.5f);
  EXPECT_FLOAT_EQ(alpha(one), 1.0f);
}

TEST_F(DrawCounterInTheLobby, EveryVideoRewardOfTheCounterPays) {
  open_lobby();
  for (const int type : {1, 2, 4, 5, 11, 12, 13, 14}) {
    SCOPED_TRACE(type);
    const int drawn = record().Infor_Draw;
    const int books = record().TB_DRAW_EXP;
    FullAD_Ingame::instance->Show_Video_Ads_Admob(type, 0);
    EXPECT_TRUE(DataStreamManager::instance->BuffBool[static_cast<std::size_t>(type)]);
    const bool book_video = type == 4 || type == 5;
    EXPECT_EQ(record().TB_DRAW_EXP > books, book_video);
    EXPECT_EQ(record().Infor_Draw > drawn, !book_video);
    EXPECT_TRUE(object("Card_1x") || object("Cards_11x"));
    EXPECT_FALSE(object(n::kBtnAds(type))->active_self());
  }
  EXPECT_EQ(engine.log().count("nothing is paid"), 0u);
}

}  // namespace
}  // namespace rvd::testing
