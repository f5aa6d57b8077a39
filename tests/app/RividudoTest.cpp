// The rividudo program run as a player runs it: the kept copies of a damaged record and their
// commands, one game per profile, the end of a run on SIGINT or SIGTERM, a store that cannot be
// written, read-only commands that create nothing, the consent screen of a first launch, what the
// local game services keep, and the small guards on its options and files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/Program.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "shell/services/LocalGameServices.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;

// Runs the built program as a child process on throwaway profile directories and judges it by its
// exit code, its printed text and the files it leaves. Most tests make a Profile, change its
// stored record from this process through edit, run a command and compare the output with the
// values just written. The steps of a test build on each other, since a later run finds what an
// earlier one stored. Exit code 0 stands for success, 1 for a command that could not do its work
// and 2 for arguments it does not accept.
RunResult rividudo(const std::vector<std::string>& args, const testing::RunOptions& options = {}) {
  return testing::run(RVD_RIVIDUDO, args, options);
}

// A plain substring test, so a hit anywhere in the text counts; expectations that must reach the
// end of a line carry their own "\n".
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The search moves on by one character after a hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Looks at one level only and throws when the directory does not exist. The set makes comparisons
// independent of the order in which the directory is read.
std::set<std::string> files_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

/// A profile on which a play run has made a game and a second one has kept it as the last good record.
class Profile {
 public:
  // The second run is needed because the first finds no record it could keep. googletest's fatal
  // assertions cannot be used in a constructor, so a failed run is reported and the test goes on.
  Profile() {
    for (int run = 0; run < 2; ++run) {
      const RunResult r = rividudo({"play", "--profile", dir().string(), "--frames", "3"});
      EXPECT_EQ(r.exit_code, 0) << r.err;
    }
  }
  // A folder below the temporary one, so that the first play run has to create the profile itself.
  fs::path dir() const { return tmp_.path() / "profile"; }
  fs::path store() const { return dir() / "prefs.sqlite3"; }
  std::string arg() const { return dir().string(); }

  /// Changes the stored record text in place, from this process (no run holds the profile).
  template <class Change>
  void edit(Change change) {
    // The engine lives only for this call and works on the profile's own store. The change has to
    // be in that file when edit returns, because the next child process reads it from there.
    eng::Config c = eng::testing::config();
    c.prefs = eng::Prefs::sqlite(store());
    eng::Engine e(std::move(c));
    DataManager::init_store();
    change();
  }

 private:
  // Initialised before the constructor's body, which already needs dir().
  testing::TempDir tmp_;
};

TEST(Rividudo, ADamagedRecordIsRecoveredAndItsCopiesCanBeReadAndPutBack) {
  Profile p;
  std::string broken;
  p.edit([&] {
    // Dereferences the result of text_of unchecked: this relies on the Profile constructor having
    // stored a record.
    GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
    // Marks the damaged text. The last good record has gold 0, so a listing that showed 999 would
    // mean the damaged record had been loaded after all.
    g.gold = 999;
    broken = PlayerPrefsPro2::GetStringData("gameData", g);
    // Changes exactly one character and keeps the length: 'Q' becomes 'A', and 'A' becomes 'B'.
    // Without the choice, a text with 'A' in the middle would stay whole.
    broken[broken.size() / 2] = broken[broken.size() / 2] == 'A' ? 'B' : 'A';
    // Stored as ready-made text, since encoding the record again would give a text that decodes.
    PlayerPrefsPro2::set_string("gameData", broken);
  });

  // This run does the recovery that the rest of the test looks at: it moves the damaged text to
  // gameData_backup_1 and goes on with the last good record. The damage is reported, yet the run
  // still ends with 0.
  const RunResult play = rividudo({"play", "--profile", p.arg(), "--frames", "3"});
  EXPECT_EQ(play.exit_code, 0);
  EXPECT_TRUE(has(play.out, "error: gameData could not be read: ")) << play.out;
  EXPECT_TRUE(has(play.out, "warning: gameData could not be read (its stored text is kept in gameData_backup_1); "
                            "loaded the last good record " + p.store().string() + ".last-good"))
      << play.out;

  // The record goes to standard output and the list of kept copies to standard error, so
  // listing.out can be parsed as JSON without cutting anything away.
  const RunResult listing = rividudo({"record", "--profile", p.arg()});
  EXPECT_EQ(listing.exit_code, 0);
  EXPECT_TRUE(has(listing.err, "kept: gameData_backup_1: does not decode: ")) << listing.err;
  EXPECT_TRUE(has(listing.err, "kept: last-good " + p.store().string() + ".last-good: decodes (id ")) << listing.err;
  EXPECT_EQ(game_data_from_json(listing.out).gold, 0.0);  // the last good record took its place

  // A copy that does not decode leaves standard output empty, so whoever pipes it gets no half
  // record.
  const RunResult backup = rividudo({"record", "--profile", p.arg(), "--entry", "gameData_backup_1"});
  EXPECT_EQ(backup.exit_code, 1);
  EXPECT_TRUE(has(backup.err, "rividudo: gameData_backup_1 cannot be read: ")) << backup.err;
  EXPECT_TRUE(backup.out.empty());
  const RunResult last_good = rividudo({"record", "--profile", p.arg(), "--entry", "last-good"});
  EXPECT_EQ(last_good.exit_code, 0) << last_good.err;
  // The same id in both shows that the recovery kept the player and did not start a new game.
  EXPECT_EQ(game_data_from_json(last_good.out).User_ID, game_data_from_json(listing.out).User_ID);

  // The copy is decoded before anything is replaced, so a refusal leaves the current record in
  // place.
  const RunResult refused = rividudo({"restore", "--profile", p.arg(), "gameData_backup_1"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_TRUE(has(refused.err, "gameData_backup_1 does not decode: ")) << refused.err;
  EXPECT_TRUE(has(refused.err, "nothing restored"));

  // A backup that decodes goes back in place; the record it replaces is kept in turn.
  std::string good_copy;
  // Puts a healthy copy under number 2, as number 1 holds the damaged text. Gold 555 differs from
  // both 0 and 999, so the record read after the restore can only be this copy.
  p.edit([&] {
    GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
    g.gold = 555;
    eng::prefs().set_string(RecordKeeper::backup_name(2), PlayerPrefsPro2::GetStringData("gameData", g));
  });
  const RunResult restored = rividudo({"restore", "--profile", p.arg(), "gameData_backup_2"});
  EXPECT_EQ(restored.exit_code, 0) << restored.err;
  EXPECT_TRUE(has(restored.out, "restored gameData_backup_2 as the save record"));
  const RunResult after = rividudo({"record", "--profile", p.arg()});
  EXPECT_EQ(game_data_from_json(after.out).gold, 555.0);
  // Numbers 1 and 2 are taken, so the replaced record is kept under 3.
  EXPECT_TRUE(has(after.err, "kept: gameData_backup_3: decodes")) << after.err;

  // Code 2 and not 1: the current record is no copy to restore, and the next line's name is no
  // entry of the record. Both are turned down as arguments.
  EXPECT_EQ(rividudo({"restore", "--profile", p.arg(), "gameData"}).exit_code, 2);
  EXPECT_EQ(rividudo({"record", "--profile", p.arg(), "--entry", "prefs.sqlite3"}).exit_code, 2);
}

TEST(Rividudo, OneGamePerProfileWhileRecordStillReadsAndASignalEndsTheRunLikeAClosedGame) {
  // Both signals must lead to the same orderly end. Each round gets a new profile, so neither the
  // lock nor the play time carries over.
  for (const int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    Profile p;
    // So many frames that the signal ends the run and not the frame limit.
    testing::Child game(RVD_RIVIDUDO, {"play", "--profile", p.arg(), "--frames", "100000000"});
    // Waits until the game has started. Without this the second run below could come first and
    // take the profile itself.
    ASSERT_TRUE(game.read_until([](const std::string& l) { return l.starts_with("player: "); }));

    const RunResult second = rividudo({"play", "--profile", p.arg(), "--frames", "3"});
    EXPECT_EQ(second.exit_code, 1);
    EXPECT_TRUE(has(second.err, "rividudo: profile " + p.arg() + " is in use by another rividudo run")) << second.err;
    // The second run gives up before it starts a game, so it prints nothing on standard output.
    EXPECT_TRUE(second.out.empty());

    // Reading needs no hold on the profile, so it works beside the running game. The play time
    // read here is the baseline for the check after the signal.
    const RunResult look = rividudo({"record", "--profile", p.arg()});
    EXPECT_EQ(look.exit_code, 0) << look.err;
    const double played_before = game_data_from_json(look.out).Infor_PlayTime;
    EXPECT_EQ(rividudo({"restore", "--profile", p.arg(), "last-good"}).exit_code, 1);  // not while it plays

    game.send(sig);
    const RunResult ended = game.wait();
    // An exit code of 0 shows that the signal was handled; its default action would have ended the
    // process without an exit code.
    EXPECT_EQ(ended.exit_code, 0) << ended.err;
    EXPECT_FALSE(has(ended.out, "error: "));
    // The pause hooks saved the record with the time played; nothing else would have saved it.
    const RunResult stored = rividudo({"record", "--profile", p.arg()});
    EXPECT_GT(game_data_from_json(stored.out).Infor_PlayTime, played_before);
    // The exact set also shows that no journal, write-ahead log or temporary file stays behind.
    // The lock file itself remains after the run.
    EXPECT_EQ(files_in(p.dir()), (std::set<std::string>{"device-id", "lock", "prefs.sqlite3",
                                                         "prefs.sqlite3.last-good"}));
  }
}

TEST(Rividudo, AStoreThatCannotBeWrittenEndsTheRunWithAnErrorAndExitOne) {
  Profile p;
  // With the folder and the lock file open to all, the mode of the store file is the one thing
  // that stands in the way of a write.
  fs::permissions(p.dir(), fs::perms::all);  // the run below may be another user
  fs::permissions(p.dir() / "lock", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  fs::permissions(p.store(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Root passes over permission bits, so the run has to drop root; as root it could write to the
  // read-only file and the test would show nothing.
  const RunResult r = rividudo({"play", "--profile", p.arg(), "--frames", "600"}, {.cwd = {}, .drop_root = true});
  EXPECT_EQ(r.exit_code, 1) << r.out << r.err;
  EXPECT_EQ(count(r.out, "error: prefs flush failed: "), 1u) << r.out;  // once for 600 frames
  EXPECT_TRUE(has(r.out, "readonly database")) << r.out;
  EXPECT_TRUE(has(r.out, "error: prefs not stored: the flush failed ")) << r.out;
  EXPECT_TRUE(has(r.err, "rividudo: error: the store could not be written (")) << r.err;
}

TEST(Rividudo, ReadOnlyCommandsCreateNothing) {
  testing::TempDir tmp;
  // Only a name: the folder is never made, so finding it later would mean that a command created
  // it.
  const fs::path missing = tmp.path() / "none";
  const RunResult none = rividudo({"record", "--profile", missing.string()});
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_FALSE(fs::exists(missing));

  Profile p;
  // Taken away before the names are listed, because a command that creates this file could not be
  // noticed while it is still there.
  fs::remove(p.dir() / "device-id");
  const std::set<std::string> before = files_in(p.dir());
  EXPECT_EQ(rividudo({"record", "--profile", p.arg()}).exit_code, 0);
  EXPECT_EQ(rividudo({"record", "--profile", p.arg(), "--entry", "last-good"}).exit_code, 0);
  EXPECT_EQ(rividudo({"services", "--profile", p.arg()}).exit_code, 0);
  EXPECT_EQ(files_in(p.dir()), before);
  EXPECT_EQ(rividudo({"services", "--profile", missing.string()}).exit_code, 1);
  EXPECT_FALSE(fs::exists(missing));

  // These commands get no profile. They run inside the empty temporary folder, so a file written
  // to the working directory would show up in the listing.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"tables"}, std::vector<std::string>{"stage", "1", "1", "1"}}) {
    SCOPED_TRACE(args.front());
    EXPECT_EQ(rividudo(args, {.cwd = tmp.path()}).exit_code, 0);
    EXPECT_EQ(files_in(tmp.path()), std::set<std::string>{});
  }
}

TEST(Rividudo, TheLobbyCommandShowsTheEntryAndLeavesTheProfileAsItWas) {
  Profile p;
  // An entry that levels the hero up, which saves the record and writes settings.
  p.edit([] {
    GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
    g.playerLevel = 1;
    // Exactly what level 1 needs: the hero rises once and nothing is left over, which gives level
    // 2 with experience 0 in the header below.
    g.playerExp = DataBaseScript::Need_Exp(1);
    g.gold = 0;
    g.Potion_Have[0] = 3;
    PlayerPrefsPro2::SetClass("gameData", g);
  });
  // Reads the file unchanged, white space included. Comparing bytes also catches a changed
  // setting, which the printed record would not show.
  const auto bytes = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The file has to be gone before the listing on the next line, or a command that makes it again
  // would leave the set unchanged.
  fs::remove(p.dir() / "device-id");
  const std::set<std::string> files = files_in(p.dir());
  const std::string store = bytes(p.store());
  // The reference is taken after the edit and before the lobby run, so a difference later can only
  // come from the lobby command.
  const std::string record = rividudo({"record", "--profile", p.arg()}).out;

  const RunResult r = rividudo({"lobby", "--profile", p.arg()});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The hero rose in the copy; the bar shows the copy's record after the level-up's save.
  EXPECT_TRUE(has(r.out, "header: LV.2, experience 0 / " + std::to_string(DataBaseScript::Need_Exp(2)) + "\n"))
      << r.out;
  EXPECT_TRUE(has(r.out, "bar: gold 0, gems ")) << r.out;
  EXPECT_TRUE(has(r.out, "potions: 3/10 ")) << r.out;  // a new hero carries ten of kind 0
  // The team's first monster, and the first of each kind a new hero holds at least one of.
  EXPECT_TRUE(has(r.out, "selection: 0:1 ")) << r.out;
  EXPECT_TRUE(has(r.out, "entry: no panel\n")) << r.out;

  EXPECT_EQ(files_in(p.dir()), files);
  EXPECT_EQ(bytes(p.store()), store);
  EXPECT_EQ(rividudo({"record", "--profile", p.arg()}).out, record);

  const fs::path missing = p.dir() / "none";
  EXPECT_EQ(rividudo({"lobby", "--profile", missing.string()}).exit_code, 1);
  EXPECT_FALSE(fs::exists(missing));
  // Leaving out the profile is a mistake in the arguments and gives 2, while a named profile that
  // does not exist gives 1 above.
  EXPECT_EQ(rividudo({"lobby", "--seed", "1"}).exit_code, 2);
  EXPECT_EQ(rividudo({"lobby", "--profile", p.arg(), "--show", "no-such-view"}).exit_code, 2);
}

TEST(Rividudo, TheLobbysDrawViewShowsPricesMileageCooldownsAndTheBookLevelAndWritesNothing) {
  Profile p;
  p.edit([] {
    GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
    // The values set here come back in the output: 700 in the mileage line, level 2 with
    // experience 120 in the secret-book line, and the 1000 seconds as the time left on video 12.
    g.mileage = 700;
    g.TB_DRAW_LV = 2;
    g.TB_DRAW_EXP = 120;
    g.LastTime_Buff[12] = 1000;  // the weapon video of eleven is cooling
    PlayerPrefsPro2::SetClass("gameData", g);
  });
  const std::string record = rividudo({"record", "--profile", p.arg()}).out;
  const RunResult r = rividudo({"lobby", "--profile", p.arg(), "--show", "draws"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(has(r.out, "draws: weapons 200 / 2,000 / 10,000 gems, skins 200 / 2,000 / 10,000 gems\n")) << r.out;
  EXPECT_TRUE(has(r.out, "draws: secret books 100 / 1000 / 5000 gems or 10 / 110 / 550 of material 148\n")) << r.out;
  EXPECT_TRUE(has(r.out, "draws: mileage 700, exchanges 1 to 10 for 500 2,000 500 2,000 500 2,000 2,000 2,000 "
                         "2,000 2,000\n"))
      << r.out;
  // The time away since the profile's last run comes off the cooldown: some sixteen minutes are left.
  EXPECT_TRUE(has(r.out, "draws: videos 1 ready, 2 ready, 11 ready, 12 00:1")) << r.out;
  // Checked apart from the start of the line because the digits in between depend on the time
  // passed. 1000 seconds are 16 minutes 40, so the prefix 00:1 above holds while 10 to 19 minutes
  // are left.
  EXPECT_TRUE(has(r.out, ", 13 ready, 14 ready, 4 ready, 5 ready\n")) << r.out;
  EXPECT_TRUE(has(r.out, "draws: secret-book draw level 2, experience 120 / 450\n")) << r.out;
  // A view chosen with --show takes the place of the usual output, so the header line must not
  // appear.
  EXPECT_FALSE(has(r.out, "header:")) << r.out;
  EXPECT_EQ(rividudo({"record", "--profile", p.arg()}).out, record);
}

TEST(Rividudo, TheLobbysMapViewShowsChaptersTicketsLocksAndDotsAndWritesNothing) {
  Profile p;
  p.edit([] {
    GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
    // Exactly the level at which mode 4 opens, so the test stands on the boundary; mode 9 needs
    // more and stays locked.
    g.playerLevel = editor::LV_UNLOCK_MODE[4];
    g.playerExp = 0;
    // A chapter has ten stages, so a best clear of 12 lies in the second one and two chapters are
    // open.
    g.Max_Dungeon_Clear[1] = 12;
    // Stages count from 1, so element 0 is left alone. Ten stages with two stars each make the 20
    // of 30 expected for chapter 1.
    for (int s = 1; s <= 10; ++s) g.Star_Dungeon_1[static_cast<std::size_t>(s)] = 2;
    g.Reward_Dungeon_1_Star_10[1] = true;
    // Uses up all four tickets of mode 2. It is open but gets no dot at 0/4, while mode 4, open
    // with 4/4, gets the red one.
    g.TICKET_DAILY_USED[2] = 4;
    PlayerPrefsPro2::SetClass("gameData", g);
  });
  const auto bytes = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  fs::remove(p.dir() / "device-id");
  const std::set<std::string> files = files_in(p.dir());
  const std::string store = bytes(p.store());

  const RunResult r = rividudo({"lobby", "--profile", p.arg(), "--show", "map"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(has(r.out, "map: 2 of " + std::to_string(editor::MAX_CHAPTER) + " chapters open\n")) << r.out;
  EXPECT_TRUE(has(r.out, "chapter 1: 20/30 stars, claimed 10\n")) << r.out;
  EXPECT_TRUE(has(r.out, "chapter 2: 0/30 stars, claimed none\n")) << r.out;
  EXPECT_TRUE(has(r.out, "mode 2: tickets 0/4, open, no dot\n")) << r.out;
  EXPECT_TRUE(has(r.out, "mode 4: tickets 4/4, open, red dot\n")) << r.out;
  // A locked mode shows no dot even with all its tickets left, so tickets alone are not enough for
  // one.
  EXPECT_TRUE(has(r.out, "mode 9: tickets 99/99, locked until Lv." + std::to_string(editor::LV_UNLOCK_MODE[9]) +
                             ", no dot\n"))
      << r.out;
  // Checks only that the list reaches mode 12, not what it says there.
  EXPECT_TRUE(has(r.out, "mode 12: ")) << r.out;
  EXPECT_EQ(files_in(p.dir()), files);
  EXPECT_EQ(bytes(p.store()), store);
}

TEST(Rividudo, TheLobbysCollectionsViewPrintsTheSummaryOfEveryKind) {
  Profile p;
  p.edit([] {
    GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
    g.MONSTER_COLLECTION[1] = true;  // monster entry 1 of the shipped tables: attack +1 a level
    g.MONSTER_COLLECTION_LV[1] = 1;
    PlayerPrefsPro2::SetClass("gameData", g);
  });
  const RunResult r = rividudo({"lobby", "--profile", p.arg(), "--show", "collections"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(has(r.out, "collections: kind 0 1 / 478 (0.21%)\n")) << r.out;
  EXPECT_TRUE(has(r.out, "collections: kind 1 1 / 125 (0.80%)\n")) << r.out;
  // A share has two decimals, as 1 / 478 gives 0.21% and 1 / 125 gives 0.80%, but a count of zero
  // prints as plain 0%.
  EXPECT_TRUE(has(r.out, "collections: kind 8 0 / 125 (0%)\n")) << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 10) << r.out;  // nine kinds and the one bonus line
  EXPECT_TRUE(has(r.out, "collections: bonus Attack +2\n")) << r.out;
}

/// Runs `sql` on a new SQLite file `file` (empty `sql`: a file of no bytes, as a start killed
/// before SQLite wrote anything leaves it).
void make_store(const fs::path& file, const char* sql) {
  // Opening the stream creates the file and the temporary closes it at once. Returning here keeps
  // SQLite away from it, so it stays at zero bytes.
  if (!*sql) {
    std::ofstream{file};
    return;
  }
  sqlite3* db = nullptr;
  // A fatal failure leaves only this helper, not the test that called it. The statement below is
  // checked with EXPECT so that the connection is still closed when it fails.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

TEST(Rividudo, AStoreWithoutItsTableHasNoSaveRecordToShow) {
  struct Case {
    const char* what;
    const char* sql;
    bool read_only_folder;  // looked at by another user, who can make no side file
  };
  // SQLite keeps the write-ahead mode in the database file, so a later reader meets it although
  // the file has no table.
  const Case cases[] = {
      {"empty file", "", false},
      {"another table", "CREATE TABLE other(x)", false},
      {"write-ahead log only", "PRAGMA journal_mode=WAL", false},
      {"write-ahead log in a read-only folder", "PRAGMA journal_mode=WAL", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir tmp;
    const fs::path dir = tmp.path() / "profile";
    fs::create_directory(dir);
    make_store(dir / "prefs.sqlite3", c.sql);
    // A reader of a write-ahead store normally makes the -shm file beside it. Here both side files
    // are gone and the folder's mode lets other users list and enter it but not create anything.
    // Removing a file that is already gone is no error.
    if (c.read_only_folder) {
      fs::remove(dir / "prefs.sqlite3-shm");
      fs::remove(dir / "prefs.sqlite3-wal");
      fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
      fs::permissions(dir / "prefs.sqlite3", fs::perms::owner_read | fs::perms::owner_write |
                                                 fs::perms::group_read | fs::perms::others_read);
    }
    for (const char* command : {"record", "services"}) {
      SCOPED_TRACE(command);
      // Root is dropped just for the read-only folder, as its mode would not hold root back.
      const RunResult r = rividudo({command, "--profile", dir.string()}, {.cwd = {}, .drop_root = c.read_only_folder});
      EXPECT_EQ(r.exit_code, 1) << r.err;
      // Compares the whole text, so an SQLite error printed along with the message would fail the
      // test.
      EXPECT_EQ(r.err, "rividudo: no save record in " + dir.string() + "\n");
    }
  }
}

TEST(Rividudo, TheServicesCommandShowsWhatTheLocalServicesKeep) {
  Profile p;
  // The state before anything is kept, so the lines checked after the edit are known to come from
  // it.
  const std::string empty = rividudo({"services", "--profile", p.arg()}).out;
  // The part after # is the end of the player's id: "local-player" is shown as "ayer".
  EXPECT_TRUE(has(empty, "sign-in: signed in as Player (Player#ayer)\n")) << empty;
  EXPECT_TRUE(has(empty, "saved game My_Saved_Game: none\n")) << empty;
  EXPECT_TRUE(has(empty, "leaderboard 12 rvd.player_level: no score\n")) << empty;
  EXPECT_TRUE(has(empty, "achievement 0 rvd.level_5: locked\n")) << empty;

  p.edit([] {
    const auto services = editor::local_services();
    services->initialise_runtime();
    services->start_sign_in();
    // Lets the sign-in finish before a saved game is opened; the second pair of frames below does
    // the same for the opening and the writing.
    eng::current().run_frames(2, eng::testing::kFrame);
    services->open_saved_game(std::string(editor::String_Name), [services](SavedGameOpened opened) {
      // The write needs the game handed over by the opening, so it can only be asked for inside
      // this callback. Its three characters are the "3 bytes" expected below.
      services->write_saved_game(opened.game, {'a', 'b', 'c'}, [](SavedGameWritten) {});
    });
    eng::current().run_frames(2, eng::testing::kFrame);
    // Someone else's 40 beats the player's 17, which makes the player second of two.
    services->seed_score(std::string(editor::A_Rank[12]), "someone-else", 40);
    services->report_score(std::string(editor::A_Rank[12]), 17);
    services->unlock_achievement(std::string(editor::A_Achieve[0]));
  });
  const RunResult r = rividudo({"services", "--profile", p.arg()});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The full date can be compared because this process ran on the test configuration's fixed clock
  // and not on the machine's.
  EXPECT_TRUE(has(r.out, "saved game My_Saved_Game: 2024-01-01 00:00:00 UTC, 3 bytes\n")) << r.out;
  EXPECT_TRUE(has(r.out, "leaderboard 12 rvd.player_level: 17 (rank 2 of 2)\n")) << r.out;
  EXPECT_TRUE(has(r.out, "leaderboard 0 rvd.team_power: no score\n")) << r.out;
  EXPECT_TRUE(has(r.out, "achievement 0 rvd.level_5: unlocked\n")) << r.out;
  EXPECT_TRUE(has(r.out, "achievement 1 rvd.level_10: locked\n")) << r.out;
  EXPECT_FALSE(has(r.out, "local-player")) << r.out;  // the player's id is shown masked only
}

TEST(Rividudo, RefusesWhatWouldHangOrStoreNowhere) {
  testing::TempDir tmp;
  const fs::path fifo_profile = tmp.path() / "fifo";
  fs::create_directories(fifo_profile);
  // Opening a FIFO for reading waits for a writer, and none ever comes here. The program has to
  // look at the kind of file first.
  ASSERT_EQ(::mkfifo((fifo_profile / "device-id").c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int exit_code;
    const char* says;
  };
  // Ten seconds in steps of 1e-9 would take 10,000,000,000 frames, so the first case has to be
  // refused before the loop starts. It is an argument error with code 2; the FIFO is met only
  // while starting and gives 1.
  const Case cases[] = {
      {"a frame too small to reach the limit", {"play", "--profile", (tmp.path() / "dt").string(), "--dt", "1e-9",
                                                "--seconds", "10"}, 2, "--dt is too small"},
      {"a device id that is a FIFO", {"play", "--profile", fifo_profile.string(), "--frames", "3"}, 1,
       "device-id is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = rividudo(c.args);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, c.exit_code);
    EXPECT_TRUE(has(r.err, c.says)) << r.err;
  }
  // The step length is checked before the profile is touched, so its folder was never made.
  EXPECT_FALSE(fs::exists(tmp.path() / "dt"));

  // A profile named like an SQLite URI is a directory like any other, and the game is stored there.
  const RunResult uri = rividudo({"play", "--profile", "file:x?mode=memory", "--frames", "3"}, {.cwd = tmp.path()});
  EXPECT_EQ(uri.exit_code, 0) << uri.err;
  // Read as a URI, this name would ask SQLite for a database in memory and leave no file on disk.
  EXPECT_TRUE(fs::exists(tmp.path() / "file:x?mode=memory" / "prefs.sqlite3"));
  // A second process finds the record, so the game outlived the run that made it.
  EXPECT_EQ(rividudo({"record", "--profile", "file:x?mode=memory"}, {.cwd = tmp.path()}).exit_code, 0);
}

TEST(Rividudo, AFirstLaunchSaysWhichConsentPanelOpenedAndStoredConsentLeadsPastIt) {
  testing::TempDir tmp;
  // The language and the country point to different places on purpose: with Korean and de, the
  // Korean agreement opens.
  const RunResult first = rividudo({"play", "--profile", (tmp.path() / "first").string(), "--language", "Korean",
                                    "--country", "de", "--seconds", "8"});
  EXPECT_EQ(first.exit_code, 0) << first.err;
  // Both lines are in one string, so the consent line must follow directly after the scene line.
  EXPECT_TRUE(has(first.out, "scene: GDPR_TAVRIN\nconsent: the Korean agreement (two boxes)\n")) << first.out;
  EXPECT_EQ(count(first.out, "consent: "), 1u);  // the boxes wait for the player
  EXPECT_FALSE(has(first.out, "scene: 1_AD"));

  // Differs from the first launch only in its new profile and the stored consent, so the other
  // path must come from that setting.
  const RunResult agreed = rividudo({"play", "--profile", (tmp.path() / "agreed").string(), "--language", "Korean",
                                     "--country", "de", "--seconds", "8", "--pref", "GDPR_COUNTY_AGREE=1"});
  EXPECT_EQ(agreed.exit_code, 0) << agreed.err;
  EXPECT_TRUE(has(agreed.out, "scene: 1_AD")) << agreed.out;
  EXPECT_FALSE(has(agreed.out, "GDPR_TAVRIN"));
  EXPECT_FALSE(has(agreed.out, "consent: "));
}

}  // namespace
}  // namespace rvd
