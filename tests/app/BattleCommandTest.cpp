// rividudo battle: one battle played headless from a seed, its event lines, its state hash, its
// frame cap and its guards, and the same battle played twice in this process, which must give the
// same text to the byte; the result and its two saves, and the record a battle leaves on a profile.
#include <gtest/gtest.h>
#include <signal.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.hpp"
#include "app/Transcript.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Config.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/battle/BattleRun.hpp"

namespace rvd {
namespace {

using testing::RunResult;
using testing::has;
using testing::count_of;

RunResult battle(std::vector<std::string> extra) {
  std::vector<std::string> args = {"battle"};
  args.insert(args.end(), extra.begin(), extra.end());
  return testing::run(RVD_RIVIDUDO, args);
}

/// The frame number of the first line holding `part`, or -1.
long frame_of(const std::string& out, const std::string& part) {
  const std::size_t at = out.find(part);
  if (at == std::string::npos) return -1;
  const std::size_t line = out.rfind('\n', at) == std::string::npos ? 0 : out.rfind('\n', at) + 1;
  return std::stol(out.substr(line + 6));  // "frame N ..."
}

/// The text `rividudo battle --pref AUTO_TAME=1` prints for a battle on a new game past its
/// first-partner choice (area 1), played here in this process.
std::string battle_here(int mode, int stage, std::uint64_t seed) {
  eng::Engine e(BattleRun::memory_config(seed));
  BattleRun run(e);
  run.choose_first_partner(1);
  e.prefs().set_int("AUTO_TAME", 1);
  run.open(mode, stage);
  std::string out;
  for (int frame = 0; frame < 36000 && !run.finished(); ++frame)
    for (const std::string& line : run.step()) out += line + "\n";
  return out + run.hash_line() + "\n";
}

/// A profile whose record a first battle run has made.
class BattleProfile {
 public:
  BattleProfile() {
    const RunResult r = battle({"--mode", "1", "--stage", "1", "--seed", "1", "--frames", "1", "--profile", arg()});
    EXPECT_EQ(r.exit_code, 1) << r.err;  // the frame cap
  }
  std::string arg() const { return (tmp_.path() / "profile").string(); }
  /// The stored record as `rividudo record` shows it.
  GameData record() const {
    const RunResult shown = testing::run(RVD_RIVIDUDO, {"record", "--profile", arg()});
    EXPECT_EQ(shown.exit_code, 0) << shown.err;
    return game_data_from_json(shown.out);
  }
  /// Changes the stored record in place, from this process (no run holds the profile).
  template <class Change>
  void edit(Change change) {
    eng::Config c = eng::testing::config();
    c.prefs = eng::Prefs::sqlite(std::filesystem::path(arg()) / "prefs.sqlite3");
    eng::Engine e(std::move(c));
    DataManager::init_store();
    GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
    change(g);
    PlayerPrefsPro2::set_string(RecordKeeper::kRecord, PlayerPrefsPro2::GetStringData(RecordKeeper::kRecord, g));
  }

 private:
  testing::TempDir tmp_;
};
/// The last line of `rividudo battle --mode 1 --stage 1 --seed 1`: the state of the first stage of a new
/// game (past the first-partner choice, area 1) after its run, pinned so that any change to what a battle does shows here. A change that
/// moves it says in its commit message why the battle now ends elsewhere.
constexpr const char* kFirstStageHash = "hash e1f11c3d0511cc58";

TEST(BattleCommand, TheFirstStageOfANewGameFromSeedOneEndsInItsPinnedHash) {
  // As the command plays it, in this process: without the automatic taming the battle waits at its
  // taming choice until the command's frame cap of 36000 frames.
  eng::Engine e(BattleRun::memory_config(1));
  BattleRun run(e);
  run.choose_first_partner(1);
  run.open(1, 1);
  for (int frame = 0; frame < 36000 && !run.finished(); ++frame) run.step();
  EXPECT_EQ(run.hash_line(), kFirstStageHash);
}

TEST(BattleCommand, ABattleFromASeedPrintsItsStartAndSpawnsAndEndsInTheSameHash) {
  const std::vector<std::string> args = {"--mode", "1", "--stage", "1", "--seed", "7", "--frames", "400"};
  const RunResult first = battle(args);
  EXPECT_EQ(first.exit_code, 1);  // the cap ends the run before the fight does
  EXPECT_TRUE(has(first.err, "the battle did not end within 400 frames"));
  EXPECT_TRUE(has(first.out, " state 4 wave 1/1\n"));
  EXPECT_TRUE(has(first.out, " state 0 wave 1/1\n"));  // the tutorial of a new game was closed
  // The first partner of area 1, owned at level 1 with its grade's numbers.
  EXPECT_TRUE(has(first.out, " spawn player slot 0 monster 1 grade 1 hp 348 dmg 49 "));
  EXPECT_TRUE(has(first.out, " spawn enemy cell 0 monster "));
  EXPECT_TRUE(has(first.out, " spawn boss monster "));
  EXPECT_TRUE(has(first.out, "\nhash "));
  EXPECT_EQ(battle(args).out, first.out);

  // At game speed 1.5 the 2.5 s of the start pass in fewer frames.
  std::vector<std::string> fast = args;
  fast.insert(fast.end(), {"--pref", "GAMESPEED=2"});
  EXPECT_LT(frame_of(battle(fast).out, " state 0 "), frame_of(first.out, " state 0 "));
}

TEST(BattleCommand, AWholeBattleEndsAtItsResultTheSameWayInEveryRunOfItsSeed) {
  // The stage's monster waits to be tamed after the victory; the automatic taming throws the egg.
  const RunResult other_process = battle({"--mode", "1", "--stage", "1", "--seed", "7", "--pref", "AUTO_TAME=1"});
  EXPECT_EQ(other_process.exit_code, 0) << other_process.err;
  EXPECT_TRUE(has(other_process.out, " deaths enemy "));
  EXPECT_TRUE(has(other_process.out, " state 9 wave 1/1\n") || has(other_process.out, " state 8 wave 1/1\n"));
  const std::string here = battle_here(1, 1, 7);
  EXPECT_EQ(battle_here(1, 1, 7), here);
  EXPECT_EQ(other_process.out, here);
  EXPECT_NE(battle_here(1, 1, 8), here);
}

TEST(BattleCommand, WithoutAProfileTheNewGameHasTheFirstPartnerOfTheChosenArea) {
  struct Case {
    std::vector<std::string> partner;
    const char* spawn;
  };
  const Case cases[] = {
      {{}, " spawn player slot 0 monster 1 grade 1 hp 348 dmg 49 "},
      {{"--partner", "2"}, " spawn player slot 0 monster 26 grade 1 hp 278 dmg 53 "},
      {{"--partner", "5"}, " spawn player slot 0 monster 101 grade 1 hp 348 dmg 49 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spawn);
    std::vector<std::string> args = {"--mode", "1", "--stage", "1", "--seed", "3", "--frames", "200"};
    args.insert(args.end(), c.partner.begin(), c.partner.end());
    const RunResult r = battle(args);
    EXPECT_TRUE(has(r.out, c.spawn)) << r.out;
  }
  // The partner's numbers carry a new game through the first chapter's fifth stage.
  const RunResult fifth = battle({"--mode", "1", "--stage", "5", "--seed", "1", "--pref", "AUTO_TAME=1"});
  EXPECT_EQ(fifth.exit_code, 0) << fifth.err;
  EXPECT_TRUE(has(fifth.out, " result stars ")) << fifth.out;
}

/// The whole number after the first `label` ("gold +1,060" gives 1060), or after the last one; -1
/// when there is none.
long number_after(const std::string& out, const std::string& label, bool last = false) {
  const std::size_t at = last ? out.rfind(label) : out.find(label);
  if (at == std::string::npos) return -1;
  std::string digits;
  for (std::size_t i = at + label.size(); i < out.size(); ++i) {
    if (out[i] == ',') continue;
    if (!std::isdigit(static_cast<unsigned char>(out[i]))) break;
    digits += out[i];
  }
  return digits.empty() ? -1 : std::stol(digits);
}

TEST(BattleCommand, AClearOnAProfilePrintsItsResultAndBothSavesAndTheRecordKeepsIt) {
  testing::TempDir profile;
  // A new game's first stage always shows a monster to tame: the automatic taming throws the egg.
  const RunResult r = battle({"--mode", "1", "--stage", "1", "--seed", "7", "--profile", profile.path().string(),
                              "--pref", "AUTO_TAME=1"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_TRUE(has(r.out, " state 9 wave 1/1\n"));
  EXPECT_TRUE(has(r.out, " result items gold"));
  EXPECT_TRUE(has(r.out, " bonus none\n"));
  // The refill's save comes 2 s (120 frames) after the result's, and the run ends with it.
  const long first_save = frame_of(r.out, " save 1 (result)\n");
  EXPECT_EQ(frame_of(r.out, " save 2 (potions refilled)\n"), first_save + 120);
  EXPECT_EQ(frame_of(r.out, " result stars "), first_save);
  EXPECT_TRUE(has(r.out, " save 2 (potions refilled)\nhash "));

  const RunResult shown = testing::run(RVD_RIVIDUDO, {"record", "--profile", profile.path().string()});
  ASSERT_EQ(shown.exit_code, 0) << shown.err;
  const GameData saved = game_data_from_json(shown.out);
  const long stars = number_after(r.out, " result stars ");
  EXPECT_GE(stars, 1);
  EXPECT_EQ(saved.Star_Dungeon_1[1], stars);
  EXPECT_EQ(saved.Max_Dungeon_Clear[1], 1);
  EXPECT_EQ(saved.gold, static_cast<double>(number_after(r.out, " gold +")));
  EXPECT_GT(saved.gold, 0);
  EXPECT_EQ(saved.playerExp, static_cast<double>(number_after(r.out, " result exp trainer ")));
  EXPECT_EQ(saved.Infor_ClearNumber, 1);
  EXPECT_EQ(saved.Infor_KillMonster, number_after(r.out, " kills ", true));
}

TEST(BattleCommand, TheResultsExperienceReadsAsTheTrainerCardShowsIt) {
  struct Case {
    const char* what;
    int level;
    const char* line;
  };
  // The card shows the experience after the gain against the need of the level, then the shown gain.
  const Case cases[] = {
      {"a new game", 0, " result exp trainer 150000 / 200 +50, party +50 each\n"},
      {"the last level", 100, " result exp trainer MAX LEVEL, party +50 each\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleProfile profile;
    profile.edit([&](GameData& g) { g.playerLevel = c.level; });
    const RunResult r = battle({"--mode", "1", "--stage", "1", "--seed", "7", "--profile", profile.arg(), "--pref",
                                "AUTO_TAME=1"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(has(r.out, c.line)) << r.out;
  }
}

TEST(BattleCommand, ARepeatSeriesIsFollowedThroughEveryReloadToItsLastResult) {
  // On this seed the boss lives long enough to cast in every run of the series.
  const RunResult r = battle({"--mode", "1", "--stage", "1", "--seed", "2", "--pref", "REPEAT_NUM=3", "--pref", "AUTO_TAME=1"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Three runs of the series reload the stage; the fourth, with "REPEAT_NUM" 0, is an ordinary one.
  EXPECT_EQ(count_of(r.out, "\nscene Loading_togame\n"), 3u) << r.out;
  EXPECT_EQ(count_of(r.out, "\nscene Gameplay_Qel\n"), 3u) << r.out;
  EXPECT_EQ(count_of(r.out, " result stars "), 4u) << r.out;
  EXPECT_EQ(count_of(r.out, " state 9 wave 1/1\n"), 4u) << r.out;
  EXPECT_TRUE(has(r.out, " save 2 (potions refilled)\nhash ")) << r.out;
  // Every run of the series logs what its units do.
  EXPECT_EQ(count_of(r.out, " cast boss "), 4u) << r.out;
}

TEST(BattleCommand, WritesTheDebugLogWhenAsked) {
  const std::filesystem::path log = std::filesystem::path(::testing::TempDir()) / "rividudo_battle_log.txt";
  std::filesystem::remove(log);
  battle({"--mode", "2", "--stage", "1", "--seed", "3", "--frames", "10", "--log", log.string()});
  EXPECT_GT(std::filesystem::file_size(log), 0u);
}

TEST(BattleCommand, ABattleWhoseStartFailsSaysWhyAndEndsAtOnce) {
  struct Case {
    const char* what;
    void (*spoil)(GameData&);
    const char* reason;
  };
  const Case cases[] = {
      {"a team slot outside the monsters", [](GameData& g) { g.Equiped_0_Mon[0] = 100000; },
       "GameScript_Adv_Battle on_start: refRividudo has no row 100000"},
      {"a weapon outside the weapons", [](GameData& g) { g.Equiped_1_Wp = 100000; },
       "GameScript_Adv_MMS on_start: ref1Weapon has no row 100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // The runner, on a record spoilt after it loaded.
      eng::Engine e(BattleRun::memory_config(1));
      BattleRun run(e);
      run.choose_first_partner(1);
      c.spoil(DataManager::Instance()->gameData);
      run.open(1, 1);
      run.step();
      EXPECT_EQ(run.start_failure(), c.reason);
    }

    // The command, on a stored record that names it: the record owner repairs such a record as it
    // loads it (the slot emptied, the weapon taken off), so this battle starts.
    BattleProfile profile;
    profile.edit(c.spoil);
    const RunResult r =
        battle({"--mode", "1", "--stage", "1", "--seed", "1", "--profile", profile.arg(), "--frames", "300"});
    EXPECT_FALSE(has(r.err, "could not start")) << r.err;
    EXPECT_TRUE(has(r.out, "hash ")) << r.out;
  }
  // A battle that starts well has nothing to say.
  eng::Engine e(BattleRun::memory_config(1));
  BattleRun run(e);
  run.open(1, 1);
  for (int frame = 0; frame < 200; ++frame) run.step();
  EXPECT_EQ(run.start_failure(), "");
}

TEST(BattleCommand, ASignalEndsTheBattleLikeAClosedGameAndTheRecordIsSaved) {
  for (const int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    BattleProfile profile;
    const double played_before = profile.record().Infor_PlayTime;
    // Without the automatic taming the battle waits in the taming phase until the signal comes.
    testing::Child run(RVD_RIVIDUDO,
                       {"battle", "--mode", "1", "--stage", "1", "--seed", "1", "--profile", profile.arg(), "--frames", "100000000"});
    ASSERT_TRUE(run.read_until([](const std::string& l) { return l.ends_with(" state 3 wave 1/1"); }));
    run.send(sig);
    const RunResult ended = run.wait();
    EXPECT_EQ(ended.exit_code, 0) << ended.err;
    EXPECT_EQ(ended.signal, 0);
    EXPECT_TRUE(has(ended.out, "\nhash ")) << ended.out;
    // The pause hooks saved the record with the time played; nothing else would have saved it.
    EXPECT_GT(profile.record().Infor_PlayTime, played_before);
  }
}

TEST(BattleCommand, RefusesWhatIsNotABattle) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    const char* says;
  };
  const Case cases[] = {
      {{"--mode", "1", "--stage", "1"}, 2, "--mode, --stage and --seed are needed"},
      {{"--mode", "13", "--stage", "1", "--seed", "1"}, 2, "--mode needs a mode from 1 to 12"},
      {{"--mode", "1", "--stage", "1", "--seed", "1", "--frames", "0"}, 2, "--frames needs a whole number above 0"},
      {{"--mode", "1", "--stage", "1", "--seed", "1", "--pref", "NOPE=1"}, 2, "no setting named 'NOPE'"},
      {{"--mode", "3", "--stage", "999", "--seed", "1"}, 2, "mode 3 has no stage 999"},
      {{"--mode", "1", "--stage", "1", "--seed", "1", "--bogus"}, 2, "unknown option --bogus"},
      {{"--mode", "1", "--stage", "1", "--seed", "1", "--bogus", "1"}, 2, "unknown option --bogus"},
      {{"--mode", "1", "--stage", "1", "--seed", "1", "--partner", "6"}, 2, "--partner needs an element area from 1 to 5"},
      {{"--mode", "1", "--stage", "1", "--seed", "1", "--partner", "2", "--profile", "p"}, 2,
       "--partner chooses the partner of a new game, not of a profile's record"},
      {{"--mode", "1", "--stage", "1", "--seed", "1", "--log", "/nonexistent-dir/battle.log"}, 1,
       "cannot write /nonexistent-dir/battle.log"},
      {{"--mode", "1", "--stage", "1", "--seed", "1", "--pref", "AUTO_TAME=1", "--log", "/dev/full"}, 1,
       "the log file /dev/full could not be written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const RunResult r = battle(c.args);
    EXPECT_EQ(r.exit_code, c.exit_code);
    EXPECT_TRUE(has(r.err, c.says)) << r.err;
  }
}

}  // namespace
}  // namespace rvd
