// The autoplay's shop visit, run by the built program: on a profile whose hero has reached the
// event panel's level it claims the check-in once per network date, fills the potion rows, takes
// the free gift and both videos while they are idle and prints what the screens count; on the
// battle's result it folds and opens the potion panel; and `lobby --show shop` prints the shop
// without writing to the profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.hpp"
#include "app/Transcript.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/kit/EditorValues.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;
using testing::has;
using testing::count_of;
using testing::edit_record;

/// A profile played once, its hero then at the event panel's level with gold for every potion row.
void seasoned_profile(const fs::path& profile) {
  const RunResult first = testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "1", "--profile", profile.string()});
  ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
  edit_record(profile, [](GameData& g) {
    g.playerLevel = editor::LV_10_Event_BTN;
    g.playerExp = 0;
    g.gold = 1e6;
  });
}

TEST(AutoplayShop, ALobbyVisitClaimsTheCheckInFillsThePotionsAndTakesTheIdleRewards) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  seasoned_profile(profile);
  const RunResult r =
      testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "2", "--profile", profile.string()});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(count_of(r.out, "check-in: claimed"), 1) << r.out;
  EXPECT_TRUE(has(r.out, "check-in: taken today")) << r.out;  // the second entry, the same date
  EXPECT_TRUE(has(r.out, "potion shop: weight ")) << r.out;
  EXPECT_TRUE(has(r.out, "click Btn_Free_Gift")) << r.out;
  EXPECT_TRUE(has(r.out, "click Btn_Gem_Video")) << r.out;
  EXPECT_TRUE(has(r.out, "click Btn_Ruby_Video")) << r.out;
  EXPECT_TRUE(has(r.out, "shop counter: free gift 14:")) << r.out;  // a few seconds after the gift
  EXPECT_TRUE(has(r.out, "potion panel: folded")) << r.out;
  EXPECT_TRUE(has(r.out, "potion panel: opened")) << r.out;
  EXPECT_FALSE(has(r.out, "reached nothing")) << r.out;

  const RunResult show = testing::run(RVD_RIVIDUDO, {"lobby", "--profile", profile.string(), "--show", "shop"});
  ASSERT_EQ(show.exit_code, 0) << show.err;
  EXPECT_TRUE(has(show.out, "potions: ")) << show.out;
  EXPECT_TRUE(has(show.out, "eggs: ")) << show.out;
  EXPECT_TRUE(has(show.out, "cooldowns: 15 ")) << show.out;
  EXPECT_TRUE(has(show.out, " 18 idle")) << show.out;
  EXPECT_TRUE(has(show.out, "magic shop bought today: none")) << show.out;
}

TEST(AutoplayShop, SixRunsClaimTheCheckInAndPrintThePotionCounts) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  seasoned_profile(profile);
  testing::RunOptions options;
  options.limit_seconds = testing::kLongSeries;  // six runs
  const RunResult r = testing::run(RVD_RIVIDUDO,
                                   {"autoplay", "--seed", "1", "--runs", "6", "--profile", profile.string()}, options);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(count_of(r.out, "check-in: claimed"), 1) << r.out;  // one network date
  EXPECT_TRUE(has(r.out, "potion shop: weight ")) << r.out;
}

}  // namespace
}  // namespace rvd
