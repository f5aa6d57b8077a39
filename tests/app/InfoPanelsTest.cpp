// The autoplay's visit of the info panels (the hero panel before and after its stat points are
// spent through the stat-up buttons) and the lobby command's view of the equipment information
// panel.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.hpp"
#include "app/Transcript.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;
using testing::autoplay;
using testing::has;
using testing::lines_of;
using testing::stored_record;

// Runs five autoplays, finds the hero line printed before the points are spent and the first one
// after it, and compares the points held with the stat-up clicks printed between the two.
TEST(InfoAutoplay, AtLevelFiveTheHeroSpendsEveryStatPointThroughTheButtons) {
  const RunResult r = autoplay({"--seed", "1", "--runs", "5"});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  const std::vector<std::string> lines = lines_of(r.out);
  // The size of `lines` stands for "not found". The loop condition stops at the first match, and
  // the assertion after it keeps a missing line from being indexed.
  std::size_t before = lines.size();
  for (std::size_t i = 0; i < lines.size() && before == lines.size(); ++i)
    if (has(lines[i], "hero: before Lv.5, stat points ")) before = i;
  ASSERT_LT(before, lines.size()) << r.out;
  // Five points from the levels, and one more for each stat-point row the ability visit bought.
  const std::string points = "stat points ";
  // `std::stoul` stops at the first character that is no digit, so "stat points 6, STR" would give
  // 6. The `find` cannot fail here, because the line was chosen for containing this text.
  const std::size_t held = std::stoul(lines[before].substr(lines[before].find(points) + points.size()));
  EXPECT_GE(held, 5u) << lines[before];
  std::size_t presses = 0;
  std::size_t after = before + 1;
  // Only clicks between the two hero lines count. One press spends one point, so with 6 points
  // held the test wants exactly 6 clicks and 0 points left.
  for (; after < lines.size() && !has(lines[after], "hero: after "); ++after)
    if (has(lines[after], " click BTN_Status_Up_")) ++presses;
  ASSERT_LT(after, lines.size()) << r.out;
  EXPECT_EQ(presses, held) << r.out;
  EXPECT_TRUE(has(lines[after], "hero: after Lv.5, stat points 0, STR ")) << lines[after];
  EXPECT_TRUE(has(r.out, "info: team power ")) << r.out;
  EXPECT_TRUE(has(r.out, "info: element 1 attack ")) << r.out;
  EXPECT_FALSE(has(r.out, "reached nothing")) << r.out;
  EXPECT_FALSE(has(r.out, "Ani_Stat_Plus")) << r.out;
}

TEST(InfoShow, TheLobbyCommandPrintsTheStatsAndLeavesTheProfileAsItWas) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  ASSERT_EQ(autoplay({"--seed", "1", "--profile", profile.string()}).exit_code, 0);
  // Taken after the autoplay has ended, so a difference at the end of the test can only come from
  // the lobby command.
  const GameData before = stored_record(profile);
  const RunResult r = testing::run(RVD_RIVIDUDO, {"lobby", "--profile", profile.string(), "--show", "stats"});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  const std::vector<std::string> lines = lines_of(r.out);
  ASSERT_GT(lines.size(), 33u) << r.out;
  EXPECT_TRUE(lines[0].starts_with("team power: ")) << lines[0];
  for (int el = 1; el <= 5; ++el)
    EXPECT_TRUE(lines[static_cast<std::size_t>(el)].starts_with("element " + std::to_string(el) + ": attack "))
        << lines[static_cast<std::size_t>(el)];
  for (int a = 1; a <= 26; ++a)
    EXPECT_TRUE(lines[static_cast<std::size_t>(5 + a)].starts_with("ability " + std::to_string(a) + ": "))
        << lines[static_cast<std::size_t>(5 + a)];
  EXPECT_TRUE(lines[32].starts_with("special: weight ")) << lines[32];
  EXPECT_TRUE(has(lines[32], ", evade ")) << lines[32];
  EXPECT_EQ(stored_record(profile), before);
}

}  // namespace
}  // namespace rvd
