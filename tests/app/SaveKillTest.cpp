// The kill test: a program that changes and saves the record every frame is killed with SIGKILL at
// random moments, and each time the store must still hold a record that decodes, is the last save
// the program reported as committed or the one after it, and keeps the player's id.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "app/Program.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/Random.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

constexpr int kKills = 20;
/// Every other kill comes at random within this long of the start (so it may meet the start-up's
/// writes: the new game, the last good record), the others within this long after the record was
/// loaded (about two saves).
constexpr int kMostWaitFromStartUs = 200000;
constexpr int kMostWaitAfterLoadUs = 60000;

struct Stored {
  GameData record;
  std::optional<GameData> last_good;
};

/// Reads the profile's store without changing it; a damaged file fails the test.
Stored read_store(const std::filesystem::path& profile) {
  eng::Config c = eng::testing::config();
  c.prefs = eng::Prefs::sqlite_read_only(profile / "prefs.sqlite3");
  eng::Engine e(std::move(c));
  DataManager::init_store();
  Stored s;
  s.record = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
  if (const auto text = RecordKeeper::text_of(RecordKeeper::kLastGood)) s.last_good = RecordKeeper::decode(*text);
  return s;
}

/// The gold of the last save the program reported as committed; `before` when it reported none.
double last_commit(const std::vector<std::string>& lines, double before) {
  double gold = before;
  for (const std::string& l : lines)
    if (l.starts_with("committed ")) gold = std::stod(l.substr(10));
  return gold;
}

TEST(SaveKill, EveryKillLeavesTheLastCommittedSaveOrTheNext) {
  testing::TempDir dir;
  eng::Random random(20240310);
  std::string id;
  double stored_gold = 0;     // what the store held before this run
  bool last_good_kept = false;  // a start after the first one got as far as the record
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(kill);
    testing::Child loop(RVD_SAVE_LOOP, {dir.path().string()});
    const bool from_start = kill % 2 == 1;  // the first run always makes the game
    if (from_start) {
      ::usleep(static_cast<useconds_t>(random.range(0, kMostWaitFromStartUs + 1)));
    } else {
      ASSERT_TRUE(loop.read_until([](const std::string& l) { return l.starts_with("id "); })) << loop.wait().err;
      ::usleep(static_cast<useconds_t>(random.range(0, kMostWaitAfterLoadUs + 1)));
    }
    loop.send(SIGKILL);
    const testing::RunResult r = loop.wait();
    ASSERT_EQ(r.signal, SIGKILL) << r.err;

    if (!loop.lines().empty()) {
      const std::string& first_line = loop.lines().front();
      ASSERT_TRUE(first_line.starts_with("id ")) << first_line;
      if (id.empty()) id = first_line.substr(3);
      EXPECT_EQ(first_line.substr(3), id);  // the restart loaded the player's game
      last_good_kept = last_good_kept || kill > 0;
    }

    const double committed = last_commit(loop.lines(), stored_gold);
    Stored s;
    ASSERT_NO_THROW(s = read_store(dir.path()));
    EXPECT_TRUE(s.record.gold == committed || s.record.gold == committed + 1)
        << "stored " << s.record.gold << ", last reported " << committed;
    stored_gold = s.record.gold;
    EXPECT_EQ(s.record.User_ID.value_or(""), id);
    // Written atomically at every start whose record decoded, so never half written.
    if (last_good_kept) {
      ASSERT_TRUE(s.last_good.has_value());
      EXPECT_EQ(s.last_good->User_ID.value_or(""), id);
    }
  }
}

}  // namespace
}  // namespace rvd
