// The autoplay's visit of the monster panel (back from its battle it puts the tamed monster into
// the team with the auto-select button, reads the team's cards, and the showcase then stands both
// monsters; with stones it levels the leader, with pieces it summons), and the lobby command's view
// of the team.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.hpp"
#include "app/Transcript.hpp"
#include "app/autoplay/Autoplay.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/kit/EditorValues.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using eng::testing::kFrame;
using testing::RunResult;
using testing::autoplay;
using testing::has;
using testing::lines_of;
using testing::line_index;
using testing::stored_record;
using testing::edit_record;

// Lets the autoplay win a monster in battle and checks that it reaches the team, once inside this
// process and otherwise through the program on a profile. The first test reads the transcript in
// order, each search starting at the line found before, and then looks at the live scene objects.
// The other two start with a complete autoplay run, because they need the record and the team it
// stores. This limit bounds the run inside this process.
constexpr double kLimit = 600.0;
/// A monster of rarity 1, whose summon needs 10 pieces.
constexpr int kRarity1 = 2;

/// The monster the battle brought, from the autoplay's last line ("... new monster 54 Thornpig").
int tamed_monster(const std::vector<std::string>& lines) {
  const std::string marker = "new monster ";
  // 0 stands for no monster, both for an empty transcript and for a last line without the marker;
  // the caller checks for it.
  if (lines.empty() || !has(lines.back(), marker)) return 0;
  // stoi stops at the first character that is no digit, so "54 Thornpig" gives 54.
  return std::stoi(lines.back().substr(lines.back().find(marker) + marker.size()));
}

TEST(TeamAutoplay, BackFromItsBattleItPutsTheTamedMonsterIntoTheTeamAndTheShowcaseStandsIt) {
  eng::Config c = eng::testing::config();
  c.seed = 1;
  c.assets_dir = fs::path(RVD_SOURCE_DIR) / "assets";
  eng::Engine e(std::move(c));
  // The scenes have to be defined before the autoplay begins, as it moves through them.
  SceneRegistry::define_all(e.scenes());
  autoplay::Autoplay player(e, 1);
  player.begin();
  ASSERT_EQ(player.run(kFrame, kLimit), autoplay::Autoplay::State::Reached);
  const std::vector<std::string>& lines = player.transcript();
  const int tamed = tamed_monster(lines);
  ASSERT_GT(tamed, 0) << lines.back();
  const std::size_t back = line_index(lines, " scene Loading_tolobby_game");
  ASSERT_NE(back, std::string::npos);
  // Searched from the return to the lobby onwards, so a click made before the battle would not be
  // taken for this one.
  const std::size_t choice = line_index(lines, " click BTN_Mon_Auto_Select", back);
  ASSERT_NE(choice, std::string::npos);
  const std::size_t team = line_index(lines, " team: slot 1 (no.", choice);
  ASSERT_NE(team, std::string::npos);
  EXPECT_TRUE(has(lines[team], "(no." + std::to_string(tamed) + ") ")) << lines[team];
  EXPECT_TRUE(has(lines[team], "slot 3 empty, slot 4 empty")) << lines[team];
  // The first lobby visit, before any battle, leaves the team alone.
  EXPECT_EQ(line_index(lines, " click BTN_Mon_Auto_Select"), choice);

  // Gives the showcase time to put up its monsters after the autoplay has stopped.
  e.run_for(1.0, kFrame);
  std::set<int> standing;
  // Only living objects count. The set holds monster numbers, so size 2 means two different
  // monsters and not the same one twice.
  for (const auto& o : e.objects())
    if (const Player_Rividudo* f = o->alive() ? o->find<Player_Rividudo>() : nullptr) standing.insert(f->index_this);
  EXPECT_EQ(standing.size(), 2u);
  EXPECT_TRUE(standing.contains(tamed));
}

TEST(TeamAutoplay, WithStonesItLevelsTheLeaderAndWithPiecesItSummons) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  // Makes the game and its team; without this run there would be no leader to level up.
  ASSERT_EQ(autoplay({"--seed", "1", "--profile", profile.string()}).exit_code, 0);
  int leader = 0;
  int level = 0;
  edit_record(profile, [&](GameData& g) {
    g.playerLevel = editor::Tap_2_4_Monster_Summon;  // the summon tab's lock opens
    g.playerExp = 0;
    g.exp_stone = 1000;
    // Exactly the price of one summon, so 10 - 10 leaves the 0 checked at the end.
    g.Mon_Soul[kRarity1] = 10;
    // Cleared so that only the summon can make it true again.
    g.Eq_0_Mon_Bool[kRarity1] = false;
    // The leader and its level are read before the second run and serve as its baseline.
    leader = g.Equiped_0_Mon[0];
    level = g.Eq_0_Mon_Level[static_cast<std::size_t>(leader)];
  });
  const RunResult r = autoplay({"--seed", "2", "--profile", profile.string()});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, " click BTN_Mon_Summon_" + std::to_string(kRarity1) + "\n")) << r.out;
  EXPECT_TRUE(has(r.out, " click BTN_Mon_Lvup\n")) << r.out;
  EXPECT_FALSE(has(r.out, "reached nothing")) << r.out;
  const GameData after = stored_record(profile);
  EXPECT_TRUE(after.Eq_0_Mon_Bool[kRarity1]);
  EXPECT_EQ(after.Mon_Soul[kRarity1], 0);
  // Only the direction is checked here and for the stones, so the test does not depend on how many
  // levels the autoplay buys.
  EXPECT_GT(after.Eq_0_Mon_Level[static_cast<std::size_t>(leader)], level);
  EXPECT_LT(after.exp_stone, 1000);
}

TEST(TeamShow, TheLobbyCommandListsTheTeamSlotsAndTheTeamPowerAndLeavesTheProfileAsItWas) {
  testing::TempDir dir;
  const fs::path profile = dir.path() / "profile";
  ASSERT_EQ(autoplay({"--seed", "1", "--profile", profile.string()}).exit_code, 0);
  const GameData before = stored_record(profile);
  const RunResult r = testing::run(RVD_RIVIDUDO, {"lobby", "--profile", profile.string(), "--show", "team"});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  const std::vector<std::string> lines = lines_of(r.out);
  // Four slots and the line with the team power.
  ASSERT_EQ(lines.size(), 5u) << r.out;
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(lines[static_cast<std::size_t>(slot)]);
    const int m = before.Equiped_0_Mon[static_cast<std::size_t>(slot)];
    const std::string head = "slot " + std::to_string(slot) + ": ";
    // A number of 0 or below marks a free slot, whose line must read exactly like "slot 2: empty".
    if (m <= 0) {
      EXPECT_EQ(lines[static_cast<std::size_t>(slot)], head + "empty");
      continue;
    }
    const auto i = static_cast<std::size_t>(m);
    EXPECT_TRUE(lines[static_cast<std::size_t>(slot)].starts_with(head + "(no." + std::to_string(m) + ") "));
    // Ends at the word power, so the monster's own power is not compared.
    EXPECT_TRUE(has(lines[static_cast<std::size_t>(slot)], ", level " + std::to_string(before.Eq_0_Mon_Level[i]) +
                                                                ", grade " + std::to_string(before.Eq_0_Mon_Grade[i]) +
                                                                ", power "));
  }
  EXPECT_EQ(lines[4], "team power: " + std::to_string(before.Power));
  // Compares the whole record, so a change to any compared field would show.
  EXPECT_EQ(stored_record(profile), before);
}

}  // namespace
}  // namespace rvd
