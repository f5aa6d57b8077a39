// The autoplay's look at the lobby's own objects, run by the built program: on every entry the
// main-bar buttons open and locked and the badges lit, with presses only of open buttons; at the
// mine's level every chest tapped through the tap ray, the mine started and, once it has gathered
// long enough, collected; and `lobby --show badges` on the profile, which writes nothing to it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.hpp"
#include "app/Transcript.hpp"
#include "data/clock/DateTime.hpp"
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
using testing::lines_of;
using testing::stored_record;
using testing::edit_record;
using testing::bytes_of;

/// The numbers after `after` in `line` up to the first word that is not one or ends a list with a
/// comma, the levels in brackets passed over ("open 2 6, locked 0 (Lv.3) 8" reads 2 6, then 0 8).
std::set<int> numbers_after(const std::string& line, const std::string& after) {
  std::set<int> found;
  const std::size_t at = line.find(after);
  if (at == std::string::npos) return found;
  std::istringstream in(line.substr(at + after.size()));
  for (std::string word; in >> word;) {
    if (word.starts_with("(")) continue;
    const bool last = word.ends_with(",");
    if (last) word.pop_back();
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) break;
    found.insert(std::stoi(word));
    if (last) break;
  }
  return found;
}

TEST(AutoplayWorld, RunAfterRunEachEntryPrintsItsLocksAndBadgesAndPressesOnlyTheOpenButtons) {
  testing::RunOptions series;
  series.limit_seconds = testing::kLongSeries;
  const RunResult r = testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "1", "--runs", "3"}, series);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  int entries = 0, reports = 0;
  std::set<int> open;
  for (const std::string& line : lines_of(r.out)) {
    if (has(line, " scene Gameplay_Lobby")) {
      ++entries;
      open.clear();
    }
    if (has(line, " lobby: buttons open ")) {
      ++reports;
      open = numbers_after(line, " lobby: buttons open ");
      // The options and the info page never lock; the locked ones are not open.
      EXPECT_TRUE(open.contains(6) && open.contains(7)) << line;
      for (const int b : numbers_after(line, ", locked ")) EXPECT_FALSE(open.contains(b)) << line;
      EXPECT_TRUE(has(line, ", locked ")) << line;
    }
    if (has(line, " lobby: badges ")) {
      EXPECT_EQ(reports, entries) << line;  // right after the buttons
    }
    if (const std::size_t at = line.find(" click Btn_Bot_"); at != std::string::npos) {
      const int button = std::stoi(line.substr(at + 15));
      if (button < 14) {
        EXPECT_TRUE(open.contains(button)) << line << "\n" << r.out;
      }
    }
  }
  // Every entry is looked at, the last one (where the run ends) too.
  EXPECT_GE(reports, 3) << r.out;
  EXPECT_EQ(reports, entries) << r.out;
  EXPECT_FALSE(has(r.out, "reached nothing")) << r.out;
}

TEST(AutoplayWorld, AtTheMinesLevelItTapsEveryChestStartsTheMineAndCollectsItOnceItHasGathered) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  // A new game's first entry finds every chest full: each is tapped once and opens.
  const RunResult first = testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "1", "--profile", profile.string()});
  ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
  for (int chest = 6; chest <= 10; ++chest) {
    SCOPED_TRACE(chest);
    const std::string tap = " tap Chest_" + std::to_string(chest) + "\n";
    EXPECT_EQ(first.out.find(tap), first.out.rfind(tap)) << first.out;
    EXPECT_NE(first.out.find(tap), std::string::npos) << first.out;
    EXPECT_TRUE(has(first.out, " chest " + std::to_string(chest) + ": opened")) << first.out;
  }
  EXPECT_FALSE(has(first.out, " mine: ")) << first.out;  // its button opens at its level
  edit_record(profile, [](GameData& g) {
    g.playerLevel = editor::LV_5_Mine_BTN;
    g.playerExp = 0;
  });

  const RunResult r = testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "2", "--profile", profile.string()});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, " click Btn_Bot_5\n")) << r.out;
  EXPECT_TRUE(has(r.out, " mine: started")) << r.out;
  EXPECT_TRUE(has(r.out, " mine: gathering, ")) << r.out;  // the entry after the battle
  EXPECT_FALSE(has(r.out, "reached nothing")) << r.out;
  const GameData after = stored_record(profile);
  EXPECT_TRUE(after.Offline_Working);

  // `--show badges` reads the mine and the locks and leaves the profile as it was.
  const std::string store = bytes_of(profile / "prefs.sqlite3");
  const RunResult show = testing::run(RVD_RIVIDUDO, {"lobby", "--profile", profile.string(), "--show", "badges"});
  ASSERT_EQ(show.exit_code, 0) << show.err;
  EXPECT_TRUE(has(show.out, "badges: main buttons")) << show.out;
  EXPECT_TRUE(has(show.out, "locks: main buttons 8 ")) << show.out;  // the quests open at 11
  EXPECT_TRUE(has(show.out, "mine: running, gathered ")) << show.out;
  EXPECT_EQ(bytes_of(profile / "prefs.sqlite3"), store);

  // Back after the mine has gathered for a quarter of an hour: its collect button shows, and pays.
  edit_record(profile, [](GameData& g) { g.Saved_Time_Offline -= 900 * DateTime::kTicksPerSecond; });
  const RunResult later = testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "3", "--profile", profile.string()});
  ASSERT_EQ(later.exit_code, 0) << later.out << later.err;
  const std::size_t collect = later.out.find(" mine: collect ");
  ASSERT_NE(collect, std::string::npos) << later.out;
  const std::size_t press = later.out.find(" click Btn_Mine_Get\n", collect);
  ASSERT_NE(press, std::string::npos) << later.out;
  // A gold a second since the stamp: the popup says what it paid.
  const std::size_t paid = later.out.find(" popup Gold_Full: +", press);
  ASSERT_NE(paid, std::string::npos) << later.out;
  EXPECT_GE(std::stoi(later.out.substr(paid + 19)), 900) << later.out;
}

}  // namespace
}  // namespace rvd
