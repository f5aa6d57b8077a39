// The quests in the program's own runs: the autoplay reads and claims the fast quest on every lobby
// entry and, once the hero's level opens the quest panel, claims every claimable row through its
// buttons; `rividudo lobby --show quests` prints every row and the current fast quest and leaves
// the profile as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> lines_of(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < out.size()) {
    const std::size_t end = out.find('\n', from);
    lines.push_back(out.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

GameData stored_record(const fs::path& profile) {
  eng::Config c = eng::testing::config();
  c.prefs = eng::Prefs::sqlite_read_only(profile / "prefs.sqlite3");
  eng::Engine e(std::move(c));
  DataManager::init_store();
  return RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
}

void edit_record(const fs::path& profile, const std::function<void(GameData&)>& change) {
  eng::Config c = eng::testing::config();
  c.prefs = eng::Prefs::sqlite(profile / "prefs.sqlite3");
  eng::Engine e(std::move(c));
  DataManager::init_store();
  GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
  change(g);
  PlayerPrefsPro2::SetClass(DataManager::kRecordKey, g);
  e.prefs().flush();
}

RunResult autoplay(const std::vector<std::string>& args) {
  std::vector<std::string> all{"autoplay"};
  all.insert(all.end(), args.begin(), args.end());
  return testing::run(RVD_RIVIDUDO, all);
}

/// Checks that every lobby entry of `out` reads the fast quest before the next scene, and that
/// every reached one is claimed with the panel's button right after it is read.
void expect_fast_quest_on_every_entry(const std::string& out) {
  const std::vector<std::string> lines = lines_of(out);
  int entries = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (has(lines[i], " quests: fast quest ") && has(lines[i], "[99FF66]")) {
      ASSERT_LT(i + 1, lines.size());
      EXPECT_TRUE(has(lines[i + 1], " click FQ_BTN_REWARD_ON")) << lines[i];
    }
    if (!has(lines[i], " scene Gameplay_Lobby")) continue;
    ++entries;
    bool read = false;
    for (std::size_t j = i + 1; j < lines.size() && !has(lines[j], " scene "); ++j)
      read = read || has(lines[j], " quests: fast quest ");
    EXPECT_TRUE(read) << "the lobby entry at line " << i << " did not read the fast quest\n" << out;
  }
  EXPECT_GE(entries, 3) << out;
}

TEST(QuestsAutoplay, EveryLobbyEntryReadsTheFastQuestAndClaimsTheReachedOne) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  const RunResult r = autoplay({"--seed", "1", "--profile", profile.string()});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  expect_fast_quest_on_every_entry(r.out);
  // The first battle clears the stage the chain's first quest asks for; the claim is saved.
  EXPECT_TRUE(has(r.out, " click FQ_BTN_REWARD_ON")) << r.out;
  EXPECT_TRUE(stored_record(profile).Fast_Quest[1]);
  // At level 1 the quest panel is still locked: no row is pressed.
  EXPECT_FALSE(has(r.out, "click Quest_")) << r.out;
}

TEST(QuestsAutoplay, AtTheQuestPanelsLevelEveryClaimableRowIsClaimedThroughItsButtons) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  ASSERT_EQ(autoplay({"--seed", "1", "--profile", profile.string()}).exit_code, 0);
  edit_record(profile, [](GameData& g) {
    g.playerLevel = 12;
    g.playerExp = 0;
    g.Infor_ClearNumber = 20;  // repeat quest 2
  });
  const RunResult r = autoplay({"--seed", "2", "--profile", profile.string()});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  for (int gift = 1; gift <= 6; ++gift)
    EXPECT_TRUE(has(r.out, " click Quest_Gift_" + std::to_string(gift) + "_Btn_Claim\n")) << gift << "\n" << r.out;
  EXPECT_TRUE(has(r.out, " click Quest_Level_10_Btn_Claim\n")) << r.out;
  EXPECT_FALSE(has(r.out, " click Quest_Level_15_Btn_Claim")) << r.out;  // grey below the level
  EXPECT_TRUE(has(r.out, " click Quest_Daily_8_Btn_Claim")) << r.out;
  EXPECT_TRUE(has(r.out, " click Quest_Repeat_2_Btn_Claim")) << r.out;
  // What each claim paid, as its popup says it.
  EXPECT_TRUE(has(r.out, " popup Material_Full: +")) << r.out;
  EXPECT_TRUE(has(r.out, " popup Gem_Line: +")) << r.out;
  const GameData g = stored_record(profile);
  for (int gift = 1; gift <= 6; ++gift) EXPECT_TRUE(g.Quest_Gift[static_cast<std::size_t>(gift)]) << gift;
  for (int daily = 8; daily <= 10; ++daily) EXPECT_TRUE(g.Quest_Daily_End[static_cast<std::size_t>(daily)]) << daily;
  EXPECT_TRUE(g.Quest_LV_Quest_End_Level[5]);
  EXPECT_TRUE(g.Quest_LV_Quest_End_Level[10]);
  EXPECT_FALSE(g.Quest_LV_Quest_End_Level[15]);
}

TEST(QuestsAutoplay, EachOfSeveralRunsReadsTheFastQuestOnEveryLobbyEntry) {
  const RunResult r = autoplay({"--seed", "1", "--runs", "3"});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  expect_fast_quest_on_every_entry(r.out);
  int claims = 0;
  for (const std::string& line : lines_of(r.out)) claims += has(line, " click FQ_BTN_REWARD_ON");
  EXPECT_GE(claims, 1) << r.out;
}

TEST(QuestsShow, TheQuestViewPrintsEveryRowAndTheFastQuestAndWritesNothing) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  ASSERT_EQ(autoplay({"--seed", "1", "--profile", profile.string()}).exit_code, 0);
  const auto bytes = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string store = bytes(profile / "prefs.sqlite3");
  const RunResult r = testing::run(RVD_RIVIDUDO, {"lobby", "--profile", profile.string(), "--show", "quests"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<std::string> lines = lines_of(r.out);
  const auto count = [&lines](const std::string& prefix) {
    int n = 0;
    for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
  };
  EXPECT_EQ(count("gift "), 6) << r.out;
  EXPECT_EQ(count("level "), 20) << r.out;
  EXPECT_EQ(count("daily "), 10) << r.out;
  EXPECT_EQ(count("dungeon "), 11) << r.out;
  EXPECT_EQ(count("repeat "), 8) << r.out;
  EXPECT_TRUE(has(r.out, "daily 8: Daily Gift (Free), 1 / 1, reward m151 x11, claimable\n")) << r.out;
  EXPECT_TRUE(has(r.out, "dungeon 1: Adventure (Stage 5), 1 / 5, reward +100 gems, not reached\n")) << r.out;
  EXPECT_TRUE(has(r.out, "level 10: Trainer Level (Lv.10), 1 / 10, reward no.")) << r.out;
  // The autoplay claimed the first step; the second, 20 kills, is current.
  EXPECT_TRUE(has(r.out, "fast quest 2: Defeat Monsters ([FF0000]")) << r.out;
  EXPECT_EQ(bytes(profile / "prefs.sqlite3"), store);
}

}  // namespace
}  // namespace rvd
