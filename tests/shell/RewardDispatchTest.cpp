// The rewarded offers: every offer pays at once through the handler its screen registered, with
// the type or the key, and counts one watched video whatever it pays.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/record/DataManager.hpp"
#include "data/record/TrackingManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "shell/globals/Event_Main.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/globals/Global_GameData.hpp"
#include "shell/services/RewardHandlers.hpp"
#include "shell/services/Show_Fullads.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;

/// A paying screen: registers a handler for each of its types when it is created and notes what
/// it is paid, as (type, argument).
class RecordingScreen : public eng::Component {
 public:
  std::vector<int> types;
  std::vector<std::pair<int, int>> paid;
  void on_created() override {
    for (const int t : types) RewardHandlers::current().add(t, *this, [this, t](int argument) { paid.emplace_back(t, argument); });
  }
};

class Dispatch : public ::testing::Test {
 protected:
  /// The scene of the offers, with a screen that pays `types`; runs its first frame.
  void open(std::vector<int> types) {
    engine.scenes().define("Offers", [this, types](eng::SceneBuilder& b) {
      const eng::Obj root = b.object("Managers");
      b.add<State_Manager>(root);
      b.add<Global_GameData>(root);
      b.add<Event_Main>(root);
      b.add<DataManager>(root).ThisScene = "Offers";
      b.add<TrackingManager>(root);
      ads = &b.add<FullAD_Ingame>(b.object("FullAD_Ingame"));
      screen = &b.add<RecordingScreen>(b.object("Shop"));
      screen->types = types;
      fullads = &b.add<Show_Fullads>(b.object("Show_Fullads"));
    });
    engine.scenes().load_now("Offers");
    engine.step(kFrame);
  }

  GameData& record() { return DataManager::Instance()->gameData; }
  /// The three video counters: lifetime, daily counter 7, fast-quest counter 4.
  std::vector<int> videos() {
    return {record().Infor_ViewVideo, record().Quest_Daily_Value[7], record().Fast_Quest_Now_Value[4]};
  }

  eng::Engine engine{eng::testing::config()};
  FullAD_Ingame* ads = nullptr;
  RecordingScreen* screen = nullptr;
  Show_Fullads* fullads = nullptr;
};

std::vector<int> all_types() {
  std::vector<int> types;
  for (const RewardHandlers::Reward& r : RewardHandlers::kRewards) types.push_back(r.type);
  return types;
}

TEST_F(Dispatch, EveryTypeCallsItsHandlerWithTheTypeOrTheKey) {
  open(all_types());
  struct Case {
    int type;
    int argument;
  };
  const Case cases[] = {{1, 1},   {2, 2},   {4, 4},   {5, 5},   {11, 11}, {12, 12},  {13, 13},  {14, 14}, {16, 16},
                        {17, 17}, {19, 19}, {90, 90}, {91, 91}, {92, 92}, {101, 42}, {102, 42}, {103, 42}};
  ASSERT_EQ(std::size(cases), RewardHandlers::kRewards.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    screen->paid.clear();
    ads->Show_Video_Ads_Admob(c.type, 42);
    EXPECT_EQ(settings::ADMOB_REWARD_TYPE.get(), c.type);
    EXPECT_EQ(screen->paid, (std::vector<std::pair<int, int>>{{c.type, c.argument}}));
  }
  EXPECT_EQ(record().Infor_ViewVideo, 17);
}

TEST_F(Dispatch, TheDailyQuestVideoPaysItsQuest) {
  open({101});
  ads->Show_Video_Ads_Admob(101, 3);
  EXPECT_EQ(settings::ADMOB_REWARD_KEY.get(), 3);
  EXPECT_EQ(screen->paid, (std::vector<std::pair<int, int>>{{101, 3}}));
}

TEST_F(Dispatch, ATypeOutsideTheTablePaysNothingButCountsTheView) {
  open(all_types());
  ads->Show_Video_Ads_Admob(15, 0);
  EXPECT_TRUE(screen->paid.empty());
  EXPECT_EQ(videos(), (std::vector<int>{1, 1, 1}));
  EXPECT_FALSE(RewardHandlers::current().add(15, *screen, [](int) {}));
}

TEST_F(Dispatch, TwoOffersInARowPayAndCountTwice) {
  open({16, 17});
  ads->Show_Video_Ads_Admob(16, 0);
  ads->Show_Video_Ads_Admob(16, 0);
  EXPECT_EQ(screen->paid, (std::vector<std::pair<int, int>>{{16, 16}, {16, 16}}));
  EXPECT_EQ(videos(), (std::vector<int>{2, 2, 2}));
}

TEST_F(Dispatch, ATypeWhoseScreenIsAbsentLogsAndPaysNothing) {
  open({16});  // the battle: no mine here
  ads->Show_Video_Ads_Admob(19, 0);
  EXPECT_TRUE(screen->paid.empty());
  EXPECT_EQ(videos(), (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(engine.log().contains("no screen here pays reward type 19"));

  // A screen that is gone pays no more.
  engine.destroy(screen->obj());
  engine.step(kFrame);
  engine.log().clear();
  ads->Show_Video_Ads_Admob(16, 0);
  EXPECT_TRUE(engine.log().contains("no screen here pays reward type 16"));
  EXPECT_EQ(videos(), (std::vector<int>{2, 2, 2}));
}

TEST_F(Dispatch, TheInterstitialCheckShowsNothing) {
  open(all_types());
  struct Case {
    int level;
    bool asked;  // the record owner lets an interstitial show
  };
  for (const Case& c : {Case{8, true}, Case{7, false}}) {
    SCOPED_TRACE(c.level);
    engine.log().clear();
    record().playerLevel = c.level;
    fullads->Check_Ads();
    EXPECT_EQ(engine.log().contains("no interstitial is shown"), c.asked);
    EXPECT_TRUE(screen->paid.empty());
    EXPECT_EQ(videos(), (std::vector<int>{0, 0, 0}));
  }
}

}  // namespace
}  // namespace rvd
