// The game-services wrapper and facade over scripted services: sign-in, the cloud saved game and
// its results for the settings screen, scores and achievements by slot, the platform screens and
// the rank texts of the lobby.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ServicesScene.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd::testing {
namespace {

using GameServices = ServicesScene;

// Dummy_Server makes only the facade's Logined() true. The wrapper still reports the state of the
// scripted services, and the score report, the achievement and the score request are dropped while
// that is signed out. The player name stays empty for the same reason.
TEST_F(GameServices, DummyServerSignsInTheFacadeButNotTheReports) {
  open();
  social->Dummy_Server = true;
  EXPECT_TRUE(social->Logined());
  EXPECT_FALSE(wrapper->IsLogined());
  social->RankEnd(0, 500);
  social->AchieveEnd(1);
  social->Get_Score_Player_by_Server();
  EXPECT_TRUE(fake->scores.empty());
  EXPECT_TRUE(fake->achievements.empty());
  EXPECT_TRUE(fake->score_requests.empty());
  EXPECT_EQ(social->CheckGPC_Name(), "");
}

// Signed-out calls fall into two groups. The leaderboard and achievement screens each start a
// sign-in and open nothing. A score report, a score request and the screen of one selected board
// are dropped without starting one.
TEST_F(GameServices, SignedOutTheScreensStartSignInAndScoreRequestsDoNothing) {
  open();
  social->Show_Leaderboard();
  social->Show_Achievement();
  EXPECT_EQ(fake->sign_ins_started, 2);
  EXPECT_TRUE(fake->screens.empty());
  social->RankEnd(3, 40);
  social->Get_Score_Player_by_Server();
  wrapper->ShowSelectedLeaderboardUI("board3");
  EXPECT_TRUE(fake->scores.empty());
  EXPECT_TRUE(fake->score_requests.empty());
  EXPECT_TRUE(fake->screens.empty());
  // Still 2, from the two screens above: the three calls since then must not start a sign-in of
  // their own.
  EXPECT_EQ(fake->sign_ins_started, 2);

  // The gate of the features that need sign-in says so and starts one.
  EXPECT_FALSE(social->IsLogin_Server_Check());
  EXPECT_EQ(fake->sign_ins_started, 3);
  engine.step(kFrame);
  EXPECT_TRUE(label_shown("t923"));

  // Setting the flag directly takes the place of a finished sign-in. The same three screen calls
  // now open their screens, in the order they were made.
  fake->signed_in = true;
  EXPECT_TRUE(social->IsLogin_Server_Check());
  social->Show_Leaderboard();
  social->Show_Achievement();
  wrapper->ShowSelectedLeaderboardUI("board3");
  EXPECT_EQ(fake->screens, (std::vector<std::string>{"leaderboards", "achievements", "leaderboard board3"}));
  EXPECT_EQ(social->CheckGPC_Name(), "Tester");
}

// A slot past the end or below zero costs a log line at most and never reaches the services. Slot
// 15 is the first one past the boards, since a stage clear in mode 12 still posts to board14.
TEST_F(GameServices, SlotsOutsideTheirListsLogAndReportNothing) {
  open();
  fake->signed_in = true;
  social->RankEnd(15, 1);
  social->RankEnd(-1, 1);
  social->AchieveEnd(5);
  EXPECT_TRUE(fake->scores.empty());
  EXPECT_TRUE(fake->achievements.empty());
  EXPECT_TRUE(engine.log().contains("no leaderboard id in slot 15"));
  EXPECT_TRUE(engine.log().contains("no achievement id in slot 5"));
  social->RankEnd(13, 3'000'000'000);  // VIP points and books pass the int range
  social->AchieveEnd(3);
  // Comparing the whole list checks two things at once: the refused slots left no entry behind,
  // and the value arrived without being narrowed to 32 bits, where 3,000,000,000 would not fit.
  EXPECT_EQ(fake->scores, (std::vector<std::pair<std::string, std::int64_t>>{{"board13", 3'000'000'000}}));
  EXPECT_EQ(fake->achievements, std::vector<std::string>{"level25"});
}

TEST_F(GameServices, AStageClearPostsToTheBoardOfItsMode) {
  open();
  fake->signed_in = true;
  struct Case {
    int mode;
    int board;  // -1: nothing posted
  };
  // The board slot cannot be computed from the mode. Modes 1, 2, 5 and 8 use the slot of their own
  // number, mode 10 goes to slot 9 and mode 12 to slot 14, while 9, 11 and the out-of-range 0 and
  // 13 post nothing.
  const Case cases[] = {{1, 1}, {2, 2}, {5, 5}, {8, 8}, {9, -1}, {10, 9}, {11, -1}, {12, 14}, {0, -1}, {13, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Without this the post of an earlier mode would still be in the list, and the modes that post
    // nothing would fail.
    fake->scores.clear();
    social->report_stage_clear(c.mode, 27);
    if (c.board < 0) {
      EXPECT_TRUE(fake->scores.empty());
    } else {
      EXPECT_EQ(fake->scores, (std::vector<std::pair<std::string, std::int64_t>>{{"board" + std::to_string(c.board), 27}}));
    }
  }
}

// The cut is made by characters of UTF-8, not by bytes. The last id is eight bytes long and ends
// in two two-byte letters and "yz", so its last four characters are six bytes; keeping four bytes
// would lose one of the letters. Ids of four characters or fewer are kept whole, and an empty id
// leaves the bare prefix.
TEST_F(GameServices, TheMaskedIdKeepsTheLastFourCharacters) {
  struct Case {
    const char* id;
    const char* masked;
  };
  const Case cases[] = {{"abc", "Player#abc"}, {"abcd", "Player#abcd"}, {"0123456789", "Player#6789"},
                        {"", "Player#"},       {"xx\xC3\xA9\xC3\xA9yz", "Player#\xC3\xA9\xC3\xA9yz"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(GPC_SaveLoad::Get_String_Fake_Name(c.id), c.masked);
  }
}

// ---- the lobby's rank texts ----------------------------------------------------------------------

TEST_F(GameServices, ThreeScoresFillTheFirstRowsOfTheTopList) {
  open();
  fake->signed_in = true;
  fake->top_scores = std::vector<LeaderboardScore>{{1, "alpha-1111", 98765}, {2, "bravo-2222", 4321}, {3, "cc", 0}};
  wrapper->Get_Top_Rank();
  EXPECT_FALSE(social->Get_Bool_Top_Score());  // answered later
  engine.step(kFrame);
  EXPECT_EQ(fake->top_requests, std::vector<std::string>{"board0"});
  ASSERT_TRUE(social->Get_Bool_Top_Score());
  // A row holds the rank, the masked id and the score with thousands separators, so 98765 becomes
  // "98,765".
  EXPECT_EQ(social->Get_String_Top_Score(0), (std::array<std::string, 3>{"1", "Player#1111", "98,765"}));
  EXPECT_EQ(social->Get_String_Top_Score(1), (std::array<std::string, 3>{"2", "Player#2222", "4,321"}));
  // A score of 0 still makes a filled row. Only the rank and the name tell it from an unfilled
  // one, which shows "0" as its score too.
  EXPECT_EQ(social->Get_String_Top_Score(2), (std::array<std::string, 3>{"3", "Player#cc", "0"}));
  for (int row = 3; row < 10; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(social->Get_String_Top_Score(row), (std::array<std::string, 3>{"", "", "0"}));
  }
  // A row number outside the list gives the same texts as an unfilled row, so callers need no
  // range check of their own.
  EXPECT_EQ(social->Get_String_Top_Score(20), (std::array<std::string, 3>{"", "", "0"}));
  EXPECT_EQ(social->Get_String_Top_Score(-1), (std::array<std::string, 3>{"", "", "0"}));
}

// One real score is loaded first so that there is a row to keep. After that an empty list and no
// list at all must act alike: the old row stays readable, but the flag that the panel goes by
// drops to false.
TEST_F(GameServices, AnAnswerWithoutScoresKeepsTheRowsButClosesThePanel) {
  open();
  fake->signed_in = true;
  fake->top_scores = std::vector<LeaderboardScore>{{1, "alpha-1111", 50}};
  wrapper->Get_Top_Rank();
  engine.step(kFrame);
  ASSERT_TRUE(social->Get_Bool_Top_Score());

  for (const bool none_at_all : {false, true}) {
    SCOPED_TRACE(none_at_all ? "no scores" : "an empty list");
    // The log is emptied each round, or the second round would pass on the message of the first.
    engine.log().clear();
    fake->top_scores = none_at_all ? std::nullopt : std::optional<std::vector<LeaderboardScore>>(std::vector<LeaderboardScore>{});
    // The first round leaves the panel closed. Raising the flag again makes the false below the
    // result of this round's answer.
    wrapper->IsTopRankLoaded = true;
    wrapper->Get_Top_Rank();
    engine.step(kFrame);
    EXPECT_TRUE(engine.log().contains("No leaderboard data"));
    EXPECT_FALSE(social->Get_Bool_Top_Score());
    EXPECT_EQ(social->Get_String_Top_Score(0), (std::array<std::string, 3>{"1", "Player#1111", "50"}));
  }
}

TEST_F(GameServices, ThePlayersRowAndRankFollowTheAnswers) {
  open();
  fake->signed_in = true;
  // Before any answer the player's rank reads "0", unlike the rank of an unfilled row in the top
  // list, which is empty.
  EXPECT_EQ(social->Get_String_Player_Score(), (std::array<std::string, 3>{"0", "", "0"}));

  fake->player_score = LeaderboardScore{1234, "tester-0001", 1500000};
  social->Get_Score_Player_by_Server();
  engine.step(kFrame);
  EXPECT_EQ(fake->score_requests, std::vector<std::string>{"board0"});
  EXPECT_TRUE(social->Bool_Get_Score_Rank);
  // The row shows the rank plain, as "1234", and adds the player's name behind the masked id. The
  // separate rank text below groups the same number as "1,234".
  EXPECT_EQ(social->Get_String_Player_Score(), (std::array<std::string, 3>{"1234", "Player#0001 (Tester)", "1,500,000"}));
  EXPECT_EQ(social->Get_String_Rank_Score(), "[99ff00]1,234 Place[-]");

  // A later answer with rank 0 keeps the known rank (the row takes what came).
  fake->player_score = LeaderboardScore{0, "tester-0001", 1600000};
  social->Get_Score_Player_by_Server();
  engine.step(kFrame);
  EXPECT_EQ(social->Get_Score_Rank_numb, 1234);
  EXPECT_EQ(social->Get_String_Rank_Score(), "[99ff00]1,234 Place[-]");

  // No score at all changes nothing.
  fake->player_score.reset();
  social->Get_Score_Player_by_Server();
  engine.step(kFrame);
  // 1600000 came with the rank-0 answer, so that answer's score was taken although its rank was
  // not, and the missing score afterwards did not reset it.
  EXPECT_EQ(wrapper->Player_Rank_Score, 1600000);
}

// ---- the cloud saved game ------------------------------------------------------------------------

TEST_F(GameServices, SavingWithoutAnOpenSavedGameOpensItAndWritesNothing) {
  open();
  fake->signed_in = true;
  // With 1 a finished save is reported to the settings screen. The empty results below therefore
  // show that no save ended, not that its report was held back.
  settings::SAVE_INDEX.set(1);
  // The bytes are not queued behind the open. Once the saved game is held the list of writes is
  // still empty, so the caller has to save again.
  wrapper->Save_Cloud(bytes("text"));
  EXPECT_EQ(overlay(), "save - not opend");
  EXPECT_EQ(fake->opens_started, 1);
  engine.step(kFrame);
  EXPECT_TRUE(fake->writes.empty());
  EXPECT_TRUE(screen->results.empty());
  EXPECT_TRUE(wrapper->Check_Bool_Opend());
  EXPECT_EQ(overlay(), "Saved game opened successfully!");
}

// SAVE_INDEX decides whether the settings screen hears how a save ended. With 0 the outcome is
// told only on the overlay, even when the write fails; with 1 the screen also gets "saveend" or
// "saveend_error".
TEST_F(GameServices, ASaveReachesTheSettingsScreenOnlyFromItsButton) {
  open();
  fake->signed_in = true;
  // A saved game has to be held before the cases run, or each Save_Cloud would take the opening
  // path and write nothing.
  wrapper->Check_Data_Opened();
  engine.step(kFrame);
  ASSERT_TRUE(wrapper->Check_Bool_Opend());
  wrapper->Check_Data_Opened();  // a held saved game is not opened again
  wrapper->Check_Opened_And_OpenSave();
  EXPECT_EQ(fake->opens_started, 1);

  struct Case {
    int save_index;
    const char* fail;
    std::vector<std::string> results;
    const char* line;
  };
  const Case cases[] = {
      {0, "", {}, "The data of saved game 'My_Saved_Game' was updated successfully."},
      {1, "", {"saveend"}, "The data of saved game 'My_Saved_Game' was updated successfully."},
      {0, "disk full", {}, "Save game data failed with error: disk full"},
      {1, "disk full", {"saveend_error"}, "Save game data failed with error: disk full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.save_index) + " " + c.fail);
    screen->results.clear();
    settings::SAVE_INDEX.set(c.save_index);
    fake->fail = c.fail;
    wrapper->Save_Cloud(bytes("record text"));
    // This line appears within the call itself. The outcome becomes the newest line only after the
    // next step, which is why the overlay is read twice.
    EXPECT_EQ(overlay(), "save - is opend");
    EXPECT_TRUE(screen->results.empty());  // answered later
    engine.step(kFrame);
    EXPECT_EQ(screen->results, c.results);
    EXPECT_EQ(overlay(), c.line);
  }
  // The last case left "disk full" in place. The write below has to succeed for its time to become
  // the shown time.
  fake->fail.clear();
  fake->write_time = 1'704'164'645;  // 2024-01-02 03:04:05 UTC
  wrapper->Save_Cloud(bytes("record text"));
  engine.step(kFrame);
  EXPECT_EQ(social->Get_String_Saved_Time(), "[2024-01-02 03:04:05]");
}

// An empty saved game is a successful load with an empty text. No data at all and a failed read
// both end as "loadend_error", so the settings screen cannot tell those two apart.
TEST_F(GameServices, LoadsTellEmptyFromNoData) {
  open();
  fake->signed_in = true;
  wrapper->Load_Cloud();  // nothing held: opens instead
  EXPECT_EQ(fake->opens_started, 1);
  EXPECT_EQ(fake->reads_started, 0);
  engine.step(kFrame);
  // The first load was used up by opening: no read follows it when the open answers, and the
  // screen hears nothing.
  EXPECT_TRUE(screen->results.empty());

  struct Case {
    const char* content;
    bool no_data;
    const char* fail;
    const char* result;
  };
  const Case cases[] = {{"encrypted", false, "", "loadend 'encrypted'"},
                        {"", false, "", "loadend ''"},
                        {"", true, "", "loadend_error"},
                        {"encrypted", false, "network", "loadend_error"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    screen->results.clear();
    fake->content = bytes(c.content);
    fake->no_data = c.no_data;
    fake->fail = c.fail;
    wrapper->Load_Cloud();
    engine.step(kFrame);
    EXPECT_EQ(screen->results, std::vector<std::string>{c.result});
  }
}

TEST_F(GameServices, TheOverlayLinesOfOpening) {
  open();
  fake->signed_in = true;
  fake->fail = "no connection";
  wrapper->OpenSavedGame_Auto();
  engine.step(kFrame);
  EXPECT_EQ(overlay(), "Open saved game failed with error: no connection");
  EXPECT_FALSE(wrapper->selectedSavedGame);
  EXPECT_EQ(social->Get_String_Saved_Time(), "");
  EXPECT_EQ(screen->results, std::vector<std::string>{"open_failed"});  // the settings screen hears of it

  fake->fail.clear();
  fake->modified = 1'704'067'200;  // 2024-01-01 00:00:00 UTC
  // A failed open leaves nothing held and does not block a new attempt. The second one succeeds
  // and brings the time that was missing before.
  wrapper->OpenSavedGame_Auto();
  engine.step(kFrame);
  EXPECT_EQ(overlay(), "Saved game opened successfully!");
  // Index 0 is the newest line and 1 the one before it, so the earlier failure stays readable
  // under the success.
  EXPECT_EQ(overlay(1), "Open saved game failed with error: no connection");
  EXPECT_EQ(social->Get_String_Saved_Time(), "[2024-01-01 00:00:00]");
}

TEST_F(GameServices, ASavedGameTimeTheClockCannotHoldIsNotShown) {
  // Other services than the local layer may hand over any number of seconds; none may overflow.
  for (const std::int64_t modified : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
    SCOPED_TRACE(modified);
    open();
    fake->signed_in = true;
    fake->modified = modified;
    wrapper->OpenSavedGame_Auto();
    engine.step(kFrame);
    EXPECT_EQ(overlay(), "Saved game opened successfully!");
    // An unusable time must not fail the open. The saved game is held as usual and only the time
    // text stays empty.
    EXPECT_EQ(social->Get_String_Saved_Time(), "");
  }
}

TEST_F(GameServices, AConflictIsSettledBeforeTheGameSeesTheSavedGame) {
  open();
  fake->signed_in = true;
  fake->content = bytes("older");
  fake->modified = 100;
  // Two versions now compete, one modified at 100 and one at 200. The later one has to win, so the
  // load must give "newer".
  fake->force_conflict(bytes("newer"), 200);
  // Nothing is held yet, so this first load only opens the saved game, and the conflict comes up
  // on that path. The second load reads the settled content.
  wrapper->Load_Cloud();
  engine.step(kFrame);
  wrapper->Load_Cloud();
  engine.step(kFrame);
  EXPECT_EQ(fake->conflicts_resolved, 1);
  EXPECT_EQ(screen->results, std::vector<std::string>{"loadend 'newer'"});
}

TEST_F(GameServices, HeldAnswersArriveInOrderAndOnlyForALivingWrapper) {
  open();
  fake->signed_in = true;
  // While answers are held, stepping frames delivers none of them. The open and the top-rank
  // request both wait, which makes the 2 counted below.
  fake->hold = true;
  wrapper->OpenSavedGame_Auto();
  wrapper->Get_Top_Rank();
  engine.step(kFrame);
  EXPECT_FALSE(wrapper->selectedSavedGame);
  EXPECT_EQ(fake->held(), 2u);
  fake->release();
  engine.step(kFrame);
  EXPECT_TRUE(wrapper->selectedSavedGame);

  // An answer that comes after the wrapper is gone reaches nobody.
  wrapper->Load_Cloud();
  // The wrapper is destroyed while its read is still waiting. The released answer must then not
  // touch the dead object; the count of 1 below shows that a read had really been started.
  engine.destroy(wrapper->obj());
  fake->release();
  engine.step(kFrame);
  EXPECT_EQ(fake->reads_started, 1);
}

TEST_F(GameServices, WithoutASettingsScreenResultsGoNowhere) {
  open(/*with_settings_screen=*/false);
  fake->signed_in = true;
  // With 1 the save below would report its end to the settings screen, but this scene has none.
  // The results must be dropped without a failure, and the write itself must still happen.
  settings::SAVE_INDEX.set(1);
  wrapper->Load_Cloud();
  engine.step(kFrame);
  wrapper->Save_Cloud(bytes("x"));
  wrapper->Load_Cloud();
  engine.step(kFrame);
  EXPECT_EQ(fake->writes.size(), 1u);
}

}  // namespace
}  // namespace rvd::testing
