// The autoplay's level passes, run by the built program: on a profile whose hero has reached the
// first tiers of passes 1 and 3 it claims each of them (both tracks of pass 3) through the shop's
// buttons and rows, writes what each paid, and a later run finds nothing left to claim.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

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

/// The record kept in the profile, changed by `change` when given.
GameData kept_record(const fs::path& profile, const std::function<void(GameData&)>& change = {}) {
  eng::Config c = eng::testing::config();
  c.prefs = eng::Prefs::sqlite(profile / "prefs.sqlite3");
  eng::Engine e(std::move(c));
  DataManager::init_store();
  GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
  if (change) {
    change(g);
    PlayerPrefsPro2::SetClass(DataManager::kRecordKey, g);
    e.prefs().flush();
  }
  return g;
}

TEST(AutoplayPasses, ALobbyVisitClaimsEveryReachedTierAndSaysWhatItPaid) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  const RunResult first = testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "1", "--profile", profile.string()});
  ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
  EXPECT_FALSE(has(first.out, "level pass ")) << first.out;  // nothing reached yet
  kept_record(profile, [](GameData& g) {
    g.playerLevel = editor::GOAL_LV_3[1];  // pass 1 tier 0, pass 3 tiers 0 and 1
    g.playerExp = 0;
  });

  const RunResult r =
      testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "2", "--profile", profile.string()});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, "level pass 1 tier 0: gems +200, gold +10000, material 102 +1, material 152 +11\n")) << r.out;
  EXPECT_TRUE(has(r.out, "level pass 3 tier 0 pass track: soul pieces of monster 22 +50\n")) << r.out;
  EXPECT_TRUE(has(r.out, "level pass 3 tier 0 free track: gems +100\n")) << r.out;
  EXPECT_TRUE(has(r.out, "level pass 3 tier 1 pass track: soul pieces of monster 22 +50\n")) << r.out;
  EXPECT_TRUE(has(r.out, "level pass 3 tier 1 free track: material ")) << r.out;
  EXPECT_EQ(count_of(r.out, "level pass "), 5) << r.out;
  EXPECT_FALSE(has(r.out, "reached nothing")) << r.out;
  const GameData g = kept_record(profile);
  EXPECT_TRUE(g.GOALPACK_END[0]);
  EXPECT_FALSE(g.GOALPACK_END[1]);
  EXPECT_TRUE(g.GOALPACK_3_END[1] && g.GOALPACK_3_FREE_END[1]);
  EXPECT_FALSE(g.GOALPACK_3_END[2] || g.GOALPACK_3_FREE_END[2]);

  const RunResult again =
      testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "3", "--profile", profile.string()});
  ASSERT_EQ(again.exit_code, 0) << again.out << again.err;
  EXPECT_FALSE(has(again.out, "level pass ")) << again.out;
}

}  // namespace
}  // namespace rvd
