// The local game services: sign-in on a later frame, saved games, leaderboards and achievements in
// files beside the store, refused names, and files that do not read kept aside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServicesScene.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "scenes/SceneRegistry.hpp"
#include "shell/globals/Event_Main.hpp"
#include "shell/services/GAD_Admob.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/globals/Global_GameData.hpp"
#include "shell/services/Google_Login_Auto.hpp"
#include "shell/services/LocalGameServices.hpp"
#include "shell/services/SocialManager.hpp"
#include "shell/settings/Game_Option.hpp"

namespace rvd::testing {
namespace {

using Files = LocalServicesFiles;

/// A profile directory of its own, removed afterwards.
struct ProfileDir {
  // The process id and the test's name keep runs and tests that go on side by side out of each
  // other's directories.
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("rvd_local_services_" + std::to_string(::getpid()) + "_" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ProfileDir() {
    // A run that ended without its destructor may have left a directory of the same name, and its
    // files would count as kept data.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ProfileDir() { std::filesystem::remove_all(path); }
  eng::Config config() const {
    eng::Config c = eng::testing::config();
    // The services keep their files beside this store, so on disk each one is named
    // "prefs.sqlite3." followed by its own file name.
    c.prefs = eng::Prefs::sqlite(path / "prefs.sqlite3");
    return c;
  }
};

/// Things in the place of a file that cannot be read, even by root (who reads any mode): each
/// makes `path`. A FIFO must not hold the game up: opening one for reading waits for a writer.
struct Unreadable {
  const char* kind;
  std::function<void(const std::filesystem::path&)> make;
};
// None of these depends on file permissions. Each entry needs `path` to be free, so the users of
// the table remove the last thing before they make the next.
const Unreadable kUnreadable[] = {
    {"a directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    {"a file over the size cap",
     [](const std::filesystem::path& p) {
       { std::ofstream(p) << "RVD saved game 1\n"; }
       // The header is a proper one, so the size alone, one byte past the cap, turns the reader
       // away. The inner block has already closed the stream, so the resize works on the finished
       // file.
       std::filesystem::resize_file(p, eng::files::kMaxReadBytes + 1);  // sparse: nothing is written
     }},
    {"a link to itself", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.filename(), p); }},
};

// The helpers below each make one request and step one frame, since answers are posted and never
// come within the call. They can capture locals by reference because that step runs before they
// return.
class LocalServices : public ::testing::Test {
 protected:
  LocalServices() : engine(eng::testing::config()) {}

  /// Local services with the run time started and the player signed in.
  std::shared_ptr<LocalGameServices> signed_in(LocalGameServices::Settings s = {}) {
    auto services = std::make_shared<LocalGameServices>(std::move(s));
    // The run time has to come first, or the sign-in is refused. One frame is not enough for the
    // sign-in to finish, hence the two steps.
    services->initialise_runtime();
    services->start_sign_in();
    engine.step(kFrame);
    engine.step(kFrame);
    EXPECT_TRUE(services->is_signed_in());
    return services;
  }

  SavedGame open(GameServices& services, const std::string& name = "My_Saved_Game") {
    // The start value is an error text, so a callback that never runs fails the check below and is
    // not taken for success.
    SavedGameOpened answer{"no answer", {}};
    services.open_saved_game(name, [&answer](SavedGameOpened a) { answer = std::move(a); });
    engine.step(kFrame);
    EXPECT_EQ(answer.error, "");
    return answer.game;
  }

  // Keeps the two empty cases apart: std::nullopt for a saved game without data, an empty string
  // for one that was written with no bytes.
  std::optional<std::string> read(GameServices& services, const SavedGame& game) {
    SavedGameRead answer{"no answer", {}, {}};
    services.read_saved_game(game, [&answer](SavedGameRead a) { answer = std::move(a); });
    engine.step(kFrame);
    EXPECT_EQ(answer.error, "");
    if (!answer.data) return std::nullopt;
    return std::string(answer.data->begin(), answer.data->end());
  }

  // Hands the error back unchecked, so that a test can expect a refused write; an empty string
  // means it was written.
  std::string write(GameServices& services, const SavedGame& game, const std::string& text) {
    SavedGameWritten answer{"no answer", {}};
    services.write_saved_game(game, {text.begin(), text.end()}, [&answer](SavedGameWritten a) { answer = std::move(a); });
    engine.step(kFrame);
    return answer.error;
  }

  // std::nullopt is the start value as well as the answer for a player without a score, so this
  // helper alone does not prove that an answer came.
  std::optional<LeaderboardScore> player_score(GameServices& services, const std::string& board) {
    std::optional<LeaderboardScore> answer;
    services.load_player_score(board, [&answer](std::optional<LeaderboardScore> a) { answer = std::move(a); });
    engine.step(kFrame);
    return answer;
  }

  std::optional<std::vector<LeaderboardScore>> top(GameServices& services, const std::string& board, int count = 10) {
    std::optional<std::vector<LeaderboardScore>> answer;
    services.load_top_scores(board, count, [&answer](std::optional<std::vector<LeaderboardScore>> a) { answer = std::move(a); });
    engine.step(kFrame);
    return answer;
  }

  eng::Engine engine;
};

TEST_F(LocalServices, SignInAtTheLobbysStartCompletesOnALaterFrame) {
  struct Case {
    bool auto_login_go;
    int auto_login;
    bool succeeds;
    bool signed_in;
  };
  // Either switch is enough to start the sign-in: the flag on the login component or the stored
  // Auto_Login. The third case has neither and stays signed out; the fourth starts one that is set
  // to fail.
  const Case cases[] = {{true, 0, true, true}, {false, 1, true, true}, {false, 0, true, false}, {true, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.auto_login_go) + std::to_string(c.auto_login) + std::to_string(c.succeeds));
    // Stored before the scene loads, because the sign-in is decided as the scene starts.
    settings::Auto_Login.set(c.auto_login);
    LocalGameServices::Settings s;
    s.sign_in_succeeds = c.succeeds;
    const auto services = std::make_shared<LocalGameServices>(s);
    SocialManager* social = nullptr;
    engine.scenes().define("Lobby", [&](eng::SceneBuilder& b) {
      const eng::Obj root = b.object("Managers");
      // The wrapper and the component below share one services object, so the sign-in that the
      // scene starts is the one the facade reports.
      b.add<GPC_SaveLoad>(root).services = services;
      social = &b.add<SocialManager>(root);
      b.add<GAD_Admob>(root).services = services;
      b.add<Google_Login_Auto>(b.object("login")).Bool_Auto_Login_Go = c.auto_login_go;
    });
    engine.scenes().load_now("Lobby");
    EXPECT_TRUE(services->runtime_initialised());  // the bridge starts it when it is created
    engine.step(kFrame);                           // the sign-in starts with the scene
    EXPECT_FALSE(social->Logined());
    engine.step(kFrame);
    EXPECT_EQ(social->Logined(), c.signed_in);
    // The settings above name no player, so "Player" is the default name. It must not show while
    // signed out.
    EXPECT_EQ(social->CheckGPC_Name(), c.signed_in ? "Player" : "");
  }
}

TEST_F(LocalServices, NothingRunsBeforeTheRunTimeOrTheSignIn) {
  const auto services = std::make_shared<LocalGameServices>();
  // Asked for too early on purpose. The two steps that follow are as many as a sign-in needs, so
  // the false below means refused and not merely unfinished.
  services->start_sign_in();
  engine.step(kFrame);
  engine.step(kFrame);
  EXPECT_FALSE(services->is_signed_in());
  EXPECT_TRUE(engine.log().contains("sign-in refused: the run time is not started"));

  services->initialise_runtime();
  SavedGameOpened opened;
  services->open_saved_game("My_Saved_Game", [&opened](SavedGameOpened a) { opened = std::move(a); });
  engine.step(kFrame);
  EXPECT_EQ(opened.error, "not signed in");
  services->report_score("board", 10);
  // Signed out, the answer is no list at all. A signed-in player who asks for a board without
  // scores gets an empty list instead.
  EXPECT_EQ(top(*services, "board"), std::nullopt);
  EXPECT_FALSE(services->kept_board("board").value);

  // The player id goes into the board files: an id that could break them never signs in.
  LocalGameServices::Settings bad;
  // A board file has one line for each player, an id and a score. The line break in this id would
  // split its entry in two and make the file unreadable.
  bad.user_id = "me\nyou";
  const auto refused = std::make_shared<LocalGameServices>(bad);
  refused->initialise_runtime();
  refused->start_sign_in();
  engine.step(kFrame);
  engine.step(kFrame);
  EXPECT_FALSE(refused->is_signed_in());
}

TEST_F(LocalServices, EveryAnswerIsPostedAndASignOutClosesTheSavedGame) {
  const auto services = signed_in();
  bool answered = false;
  services->open_saved_game("My_Saved_Game", [&answered](SavedGameOpened) { answered = true; });
  // Callers may rely on the callback not running inside the call, even though the files are at
  // hand.
  EXPECT_FALSE(answered);
  engine.step(kFrame);
  EXPECT_TRUE(answered);

  const SavedGame game = open(*services);
  EXPECT_TRUE(services->is_open(game));
  services->sign_out();
  EXPECT_FALSE(services->is_open(game));
  services->start_sign_in();
  engine.step(kFrame);
  engine.step(kFrame);
  EXPECT_FALSE(services->is_open(game));  // a new sign-in opens anew
  // The old handle stays dead after the new sign-in. A caller that kept it gets an error and no
  // silent write, and has to open again.
  EXPECT_EQ(write(*services, game, "x"), "the saved game is not open");
  EXPECT_TRUE(services->is_open(open(*services)));
}

TEST_F(LocalServices, AnEmptySavedGameIsToldApartFromNoData) {
  const auto services = signed_in();
  // The cast to a reference throws if the test configuration does not use the fake clock, so the
  // test cannot go on with real time.
  auto& clock = dynamic_cast<eng::FakeClock&>(engine.clock());
  const SavedGame game = open(*services);
  EXPECT_EQ(read(*services, game), std::nullopt);  // never written
  // Moving the clock by an hour between opening and writing shows that the kept time is that of
  // the write.
  clock.advance(3600);
  EXPECT_EQ(write(*services, game, ""), "");
  EXPECT_EQ(read(*services, game), "");
  const auto kept = services->kept_saved_game("My_Saved_Game");
  ASSERT_TRUE(kept.value);
  EXPECT_EQ(kept.value->modified, 1'704'067'200 + 3600);  // 2024-01-01 01:00 UTC
  EXPECT_EQ(kept.value->content, "");
}

// Names become parts of file names and ids become parts of lines, so path parts, spaces, bytes
// outside ASCII, empty names and overlong ones are all refused. The length limit is tested from
// both sides: kMaxNameLength letters pass and one more does not.
TEST_F(LocalServices, NamesAndIdsMustBeUnreserved) {
  const auto services = signed_in();
  const std::string too_long(Files::kMaxNameLength + 1, 'a');
  for (const std::string& name : {std::string("../escape"), std::string("a b"), std::string(""), std::string(".."),
                                  std::string("x/y"), std::string("caf\xC3\xA9"), too_long}) {
    SCOPED_TRACE(name);
    SavedGameOpened opened;
    services->open_saved_game(name, [&opened](SavedGameOpened a) { opened = std::move(a); });
    engine.step(kFrame);
    EXPECT_NE(opened.error, "");
    // Each bad name is also tried as a board, as an achievement and as a player id. The first two
    // are dropped without a return value; only seeding tells the caller.
    services->report_score(name, 5);
    services->unlock_achievement(name);
    EXPECT_FALSE(services->seed_score("board", name, 5));
  }
  // An empty value means that no file was kept, so none of the refused names above left anything
  // behind.
  EXPECT_FALSE(services->kept_achievements().value);
  EXPECT_FALSE(services->kept_board("board").value);
  EXPECT_TRUE(Files::is_unreserved("My_Saved_Game"));
  EXPECT_TRUE(Files::is_unreserved("rvd.stage_mode-1"));
  EXPECT_TRUE(Files::is_unreserved(std::string(Files::kMaxNameLength, 'a')));
}

TEST_F(LocalServices, ALeaderboardKeepsTheBestScoreOfEachPlayer) {
  const auto services = signed_in();
  // The scores run from 100 to 1200, and the lower score for other-1 below must not replace its
  // 100.
  for (int i = 1; i <= 12; ++i) services->seed_score("power", "other-" + std::to_string(i), i * 100);
  services->seed_score("power", "other-1", 50);  // lower: the best stays
  // The board already has twelve entries, but none of them is the player's own.
  EXPECT_EQ(player_score(*services, "power"), std::nullopt);

  services->report_score("power", 850);
  services->report_score("power", 300);  // lower again
  const auto own = player_score(*services, "power");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->rank, 5);  // behind 1200, 1100, 1000 and 900
  EXPECT_EQ(own->value, 850);
  EXPECT_EQ(own->user_id, "local-player");

  const auto list = top(*services, "power");
  ASSERT_TRUE(list);
  // The board holds thirteen entries by now. The list is cut to the ten asked for, while the kept
  // board keeps them all.
  ASSERT_EQ(list->size(), 10u);
  EXPECT_EQ((*list)[0].user_id, "other-12");
  EXPECT_EQ((*list)[0].value, 1200);
  EXPECT_EQ((*list)[4].user_id, "local-player");
  for (std::size_t i = 0; i < list->size(); ++i) EXPECT_EQ((*list)[i].rank, static_cast<int>(i) + 1);
  // Asking for no rows is a valid request: the answer is an empty list, not a missing one.
  EXPECT_EQ(top(*services, "power", 0), std::vector<LeaderboardScore>{});
  EXPECT_EQ(top(*services, "other_board"), std::vector<LeaderboardScore>{});  // an empty list

  const auto kept = services->kept_board("power");
  ASSERT_TRUE(kept.value);
  // Twelve seeded players and the local one make 13. Repeated reports for a player update one
  // entry and add none.
  EXPECT_EQ(kept.value->size(), 13u);
}

// Unlocking "level10" twice leaves it in the set once, so callers may report an achievement again
// at will.
TEST_F(LocalServices, AchievementsAreOneSetAndScreensAreRecorded) {
  const auto services = signed_in();
  services->unlock_achievement("level10");
  services->unlock_achievement("level5");
  services->unlock_achievement("level10");
  const auto kept = services->kept_achievements();
  ASSERT_TRUE(kept.value);
  EXPECT_EQ(*kept.value, (std::set<std::string>{"level10", "level5"}));

  services->show_all_leaderboards();
  services->show_leaderboard("power");
  services->show_achievements();
  EXPECT_EQ(services->screens(), (std::vector<std::string>{"leaderboards", "leaderboard power", "achievements"}));
  EXPECT_TRUE(engine.log().contains("the achievements screen would open here"));
}

// Damage is found when an operation next touches the store, not only at the start, so a file
// spoilt between two calls is caught too. The bad text is moved to a numbered name and the
// operation then goes on as if the store were empty.
TEST_F(LocalServices, AFileThatDoesNotReadIsKeptAsideAndItsStoreStartsEmpty) {
  const auto services = signed_in();
  const SavedGame game = open(*services);
  struct Case {
    std::string file;
    std::function<void()> touch;  // an operation on that store
  };
  const Case cases[] = {
      {Files::board_file("power"), [&] { services->report_score("power", 70); }},
      {Files::achievements_file(), [&] { services->unlock_achievement("level5"); }},
      {Files::saved_game_file("My_Saved_Game"), [&] { EXPECT_EQ(read(*services, game), std::nullopt); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The second round must take the next free number: the file kept aside as 1 stays as it was
    // and the new damage goes to 2.
    for (int round = 1; round <= 2; ++round) {
      engine.log().clear();
      eng::prefs().write_beside(c.file, "damaged " + std::to_string(round));
      c.touch();
      EXPECT_EQ(eng::prefs().read_beside(Files::aside_file(c.file, round)), "damaged " + std::to_string(round));
      EXPECT_TRUE(engine.log().contains("kept aside as " + Files::aside_file(c.file, round)));
    }
  }
  // The score reported during the last round went into a fresh board and is readable again.
  EXPECT_EQ(player_score(*services, "power")->value, 70);
  EXPECT_EQ(*services->kept_achievements().value, std::set<std::string>{"level5"});
  // The saved game was only read after its damage, so nothing was written in its place. The
  // damaged file was moved away, not copied.
  EXPECT_FALSE(eng::prefs().read_beside(Files::saved_game_file("My_Saved_Game")));

  // A damaged saved game is kept aside before a write replaces it.
  eng::prefs().write_beside(Files::saved_game_file("My_Saved_Game"), "damaged 3");
  // The write does not fail on the damaged file. Two files are already kept aside, so this one
  // becomes number 3 and the new text takes the normal place.
  EXPECT_EQ(write(*services, game, "new"), "");
  EXPECT_EQ(eng::prefs().read_beside(Files::aside_file(Files::saved_game_file("My_Saved_Game"), 3)), "damaged 3");
  EXPECT_EQ(read(*services, game), "new");
}

TEST(LocalServicesFormat, TheSavedGameReaderTakesOnlyWhatTheWriterWrites) {
  // Each kept time and size has one text; every other spelling of a number is damage, and so is a
  // time the clock cannot hold (the game turns it into a time point).
  const auto saved_game = [](const std::string& modified, const std::string& size = "5") {
    // "hello" is five bytes, which matches the default size. The size "05" names the same number,
    // so it can be refused only for its spelling.
    return "RVD saved game 1\nmodified " + modified + "\nsize " + size + "\nhello";
  };
  const std::string latest = std::to_string(Files::kLatestModified);
  const std::string earliest = std::to_string(Files::kEarliestModified);
  // The clock counts nanoseconds in 64 bits. The largest count, 9223372036854775807, holds
  // 9223372036 whole seconds, and one second more would overflow.
  EXPECT_EQ(latest, "9223372036");  // 2262-04-11 23:47:16 UTC
  struct Case {
    std::string bytes;
    bool reads;
  };
  const Case cases[] = {
      {saved_game("1704067200"), true},
      {saved_game("0"), true},
      {saved_game("-5"), true},
      {saved_game(latest), true},
      {saved_game(earliest), true},
      {saved_game("0496305683"), false},
      {saved_game("00"), false},
      {saved_game("-0"), false},
      {saved_game("-05"), false},
      {saved_game("+5"), false},
      {saved_game("1704067200", "05"), false},
      {saved_game("9223372037"), false},  // one second past the clock's end
      {saved_game("-9223372037"), false},
      {saved_game("9223372036854775807"), false},
      {saved_game("-9223372036854775808"), false},
      {saved_game("9223372036854775808"), false},  // not even a 64-bit number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const auto game = Files::read_saved_game(c.bytes);
    EXPECT_EQ(game.has_value(), c.reads);
    if (game) {
      // Whatever the reader accepts has to come back from the writer byte for byte, which is what
      // makes the format have one spelling.
      EXPECT_EQ(Files::write_saved_game(*game), c.bytes);
    }
  }
  // A board's scores are spelled one way too.
  EXPECT_TRUE(Files::read_board("RVD leaderboard 1\na 7\nb -3\n"));
  EXPECT_FALSE(Files::read_board("RVD leaderboard 1\na 007\n"));
  EXPECT_FALSE(Files::read_board("RVD leaderboard 1\na -0\n"));
}

TEST_F(LocalServices, ASavedGameFromAfter2262IsKeptAsideAndOpensAsANewOne) {
  const auto services = signed_in();
  const std::string file = Files::saved_game_file("My_Saved_Game");
  // Everything but the time is in order: the size of 4 fits "gold". The time, 99999999999, is
  // above the limit of 9223372036, so it alone makes the file unreadable.
  const std::string far = "RVD saved game 1\nmodified 99999999999\nsize 4\ngold";  // the year 5138
  eng::prefs().write_beside(file, far);
  // Asking for the kept saved game names the problem. A player who opens it is not stopped by it:
  // the open below succeeds with a new saved game.
  EXPECT_EQ(services->kept_saved_game("My_Saved_Game").problem, "not as the writer writes it");

  const SavedGame game = open(*services);
  EXPECT_EQ(game.modified, 1'704'067'200);  // made now, as a saved game never written
  EXPECT_EQ(eng::prefs().read_beside(Files::aside_file(file, 1)), far);
  EXPECT_FALSE(eng::prefs().read_beside(file));
  EXPECT_TRUE(engine.log().contains("kept aside as " + Files::aside_file(file, 1)));
  EXPECT_EQ(read(*services, game), std::nullopt);
}

// Two runs share nothing but the directory. Each has its own engine and services, so what the
// second run loads can only have come from the files of the first.
TEST(LocalServicesProfile, ASaveThenALoadInANewProcessGivesTheSameText) {
  const ProfileDir dir;
  std::string uploaded;
  std::vector<std::string> results;
  // One run of the game on the profile: the record owner and the services, signed in with the
  // saved game open, then `act`.
  const auto play = [&](const std::function<void(DataManager&, GPC_SaveLoad&)>& act) {
    eng::Engine engine(dir.config());
    const auto services = std::make_shared<LocalGameServices>();
    GPC_SaveLoad* wrapper = nullptr;
    RecordingSettingsScreen* screen = nullptr;
    engine.scenes().define("S", [&](eng::SceneBuilder& b) {
      const eng::Obj root = b.object("Managers");
      b.add<State_Manager>(root);
      b.add<Global_GameData>(root);
      b.add<Event_Main>(root);
      b.add<DataManager>(root).ThisScene = "S";
      wrapper = &b.add<GPC_SaveLoad>(root);
      wrapper->services = services;
      b.add<GAD_Admob>(root).services = services;
      screen = &b.add<RecordingSettingsScreen>(b.object("Game_Option"));
    });
    engine.scenes().load_now("S");
    wrapper->Init();
    // The sign-in needs both frames. Opening the saved game before it is complete would be
    // refused.
    engine.run_frames(2, kFrame);
    wrapper->Check_Data_Opened();
    engine.step(kFrame);
    EXPECT_TRUE(wrapper->Check_Bool_Opend());
    act(*DataManager::Instance(), *wrapper);
    // The save or load asked for in `act` answers on this frame; without it the screen would have
    // no result yet.
    engine.step(kFrame);
    // The screen goes away with this run's engine, so its results are copied out while it still
    // lives.
    results.insert(results.end(), screen->results.begin(), screen->results.end());
  };
  play([&](DataManager& owner, GPC_SaveLoad&) {
    owner.gameData.gold = 1234;
    owner.SaveData_Cloud(1);
    // This is the record as text, taken right after the save while the record is unchanged, so it
    // is what the upload should contain.
    uploaded = PlayerPrefsPro2::GetStringData(DataManager::kRecordKey, owner.gameData);
  });
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path / ("prefs.sqlite3." + Files::saved_game_file("My_Saved_Game"))));
  play([](DataManager&, GPC_SaveLoad& w) { w.Load_Cloud(); });
  // Without this an empty upload followed by an empty load would still match below.
  ASSERT_FALSE(uploaded.empty());
  EXPECT_EQ(results, (std::vector<std::string>{"saveend", "loadend '" + uploaded + "'"}));
}

// Unreadable is not the same as damaged. A damaged file is moved aside and replaced, but something
// that cannot be read at all is left where it is, and the new score is given up.
TEST(LocalServicesProfile, AFileThatCannotBeReadIsNeverReplaced) {
  const ProfileDir dir;
  eng::Engine engine(dir.config());
  const auto services = std::make_shared<LocalGameServices>();
  services->initialise_runtime();
  services->start_sign_in();
  engine.run_frames(2, kFrame);
  // Something that is not a file where the board belongs: it stays, and the score is logged lost.
  const std::filesystem::path board = dir.path / ("prefs.sqlite3." + Files::board_file("power"));
  // A directory now has the exact name that the board's file would have.
  std::filesystem::create_directories(board);
  services->report_score("power", 10);
  EXPECT_TRUE(std::filesystem::is_directory(board));
  EXPECT_TRUE(engine.log().contains("a score for leaderboard power is not kept"));
  // The reader reports a problem here, which sets this board apart from one that was never
  // written.
  EXPECT_NE(services->kept_board("power").problem, "");
}

// The refusal has to come within a frame for each kind of obstacle. For the FIFO that is a test in
// itself: a blocking open would wait for a writer and the test would never end.
TEST(LocalServicesProfile, ASavedGameThatCannotBeReadFailsAtOnceAndStays) {
  const ProfileDir dir;
  eng::Engine engine(dir.config());
  const auto services = std::make_shared<LocalGameServices>();
  services->initialise_runtime();
  services->start_sign_in();
  engine.run_frames(2, kFrame);
  const std::filesystem::path file = dir.path / ("prefs.sqlite3." + Files::saved_game_file("My_Saved_Game"));
  for (const Unreadable& u : kUnreadable) {
    SCOPED_TRACE(u.kind);
    u.make(file);
    // symlink_status looks at the link itself. Following the link that points to itself could only
    // end in an error.
    const auto type = std::filesystem::symlink_status(file).type();
    SavedGameOpened opened;
    services->open_saved_game("My_Saved_Game", [&opened](SavedGameOpened a) { opened = std::move(a); });
    engine.step(kFrame);
    EXPECT_NE(opened.error.find("cannot be read and stays as it is"), std::string::npos) << opened.error;
    EXPECT_NE(services->kept_saved_game("My_Saved_Game").problem, "");
    // Nothing is kept aside or written over it.
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), type);
    EXPECT_FALSE(std::filesystem::exists(dir.path / ("prefs.sqlite3." + Files::aside_file(Files::saved_game_file("My_Saved_Game"), 1))));
    // Clears the place for the next kind, and removes a directory as well as a file.
    std::filesystem::remove_all(file);
  }
}

/// The game's lobby over a profile on disk and its local game services, signed in, with the
/// settings page open and the cloud buttons live.
class LocalServicesLobby : public ::testing::Test {
 protected:
  LocalServicesLobby() {
    SceneRegistry::define_all(engine.scenes());
    engine.scenes().load_now(SceneRegistry::first_scene());
    engine.step(kFrame);
    // Set between the two scene loads: the record owner exists once the first scene is up, and the
    // lobby must find the value when it starts.
    DataManager::Instance()->gameData.Delay_Stream_Cloud = 200;
    engine.scenes().load_now("Gameplay_Lobby");
    // Gives the sign-in that starts with the lobby enough frames to finish before the check below.
    engine.run_frames(3, kFrame);
    EXPECT_TRUE(GPC_SaveLoad::instance->IsLogined());
    click("Btn_Option");
  }

  eng::Config config() const {
    eng::Config c = dir.config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    return c;
  }
  /// Clicks the shown button and steps the frame that delivers it and the answers it asked for.
  void click(const std::string& name) {
    const eng::Obj o = engine.find_by_name(name);
    // This leaves only click() when the button is missing; the calling test goes on, with the
    // failure recorded.
    ASSERT_TRUE(o) << name << " is not shown";
    engine.ui().click(o);
    engine.step(kFrame);
    engine.step(kFrame);
  }
  /// Whether a living label shows `text`.
  bool message_shown(const std::string& text) const {
    // Goes through all objects, not one known label, so a message counts wherever the lobby shows
    // it. Dead objects are skipped because their texts are no longer on show.
    for (const auto& o : engine.objects())
      if (o->alive())
        if (const auto* l = o->find<eng::ui::Label>(); l && l->text == text) return true;
    return false;
  }
  int panel() const { return Lobby_Main::instance->UI_STATE_ALL; }
  std::filesystem::path saved_game() const {
    return dir.path / ("prefs.sqlite3." + Files::saved_game_file("My_Saved_Game"));
  }

  // The order of these two members matters. `engine` is built from config(), which reads `dir`,
  // and members are destroyed in reverse, so the store is closed before its directory is removed.
  ProfileDir dir;
  eng::Engine engine{config()};
};

// Each kind of obstacle goes through the save flow and the load flow. Opening the confirmation
// tries the saved game early and only logs the failure; pressing the button tries again, and this
// time the player gets a message and the menu comes back.
TEST_F(LocalServicesLobby, ACloudPressWhoseSavedGameCannotBeReadSaysSoAndGoesBackToTheMenu) {
  struct Flow {
    const char* confirmation;
    const char* press;
    int panel;
    const char* message;
  };
  const Flow flows[] = {{"to_s_save", "tosave", Lobby_Main::kAllCloudSave, "Save Error"},
                        {"to_s_load", "toload_btn", Lobby_Main::kAllCloudLoad, "Data Empty"}};
  // The lobby's early open came before the sign-in had finished: no saved game is open yet.
  ASSERT_FALSE(GPC_SaveLoad::instance->Check_Bool_Opend());
  for (const Unreadable& u : kUnreadable) {
    u.make(saved_game());
    for (const Flow& f : flows) {
      SCOPED_TRACE(std::string(u.kind) + ", " + f.press);
      // The count at the end of the flow must cover this flow's two attempts alone.
      engine.log().clear();
      // The early open, while the player reads the confirmation, fails quietly: nothing was pressed.
      click(f.confirmation);
      EXPECT_EQ(panel(), f.panel);
      EXPECT_TRUE(engine.log().contains("Open saved game failed"));
      EXPECT_FALSE(message_shown(f.message));
      click(f.press);
      EXPECT_EQ(panel(), Lobby_Main::kAllMenu);
      // The menu has to take input again; a panel that closed with the interface still locked
      // would leave the player stuck.
      EXPECT_TRUE(State_Manager::instance->UI_ACTIVE);
      EXPECT_TRUE(message_shown(f.message));
      // One failure comes from the confirmation and one from the press, so the press really tried
      // again and did not reuse the earlier result.
      EXPECT_EQ(engine.log().count("Open saved game failed"), 2u);
    }
    // The status is taken without following links, so the link to itself counts as present.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(saved_game())));  // left as it was
    std::filesystem::remove_all(saved_game());
  }
  // Once the saved game reads again, a press opens it and the panel waits for the next one.
  click("to_s_save");
  // The obstacle is gone, so the early open of the confirmation succeeds this time and the press
  // below can write at once.
  EXPECT_TRUE(GPC_SaveLoad::instance->Check_Bool_Opend());
  click("tosave");
  EXPECT_EQ(panel(), Lobby_Main::kAllMenu);
  EXPECT_TRUE(message_shown("Data Save(Complete)"));
}

}  // namespace
}  // namespace rvd::testing
