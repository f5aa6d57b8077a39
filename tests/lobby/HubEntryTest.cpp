// The lobby's entry: the per-kind selection drawn from what is equipped, the entry link of
// "LOBBY_INVEN" on the first frame, the review request, and an entry that levels up, which does
// neither.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyScene.hpp"
#include "data/store/SettingsKeys.hpp"

namespace rvd::testing {
namespace {

// Adds nothing to LobbyScene. Tests that must act between the lobby's creation and its first frame
// call open_lobby() and step the engine themselves; the others call enter_lobby(), which also gets
// past that frame.
class HubEntry : public LobbyScene {};

TEST_F(HubEntry, TheSelectionOfEachKindComesFromWhatIsEquipped) {
  struct Case {
    const char* what;
    void (*setup)(GameData&);
    std::vector<std::pair<int, int>> expected;  // kind, selected item
  };
  // A selected item of 0 means that nothing is highlighted. Only kind 0 falls back to item 1 when
  // its slot is empty; a weapon slot of 0 stays 0. Each case lists just the kinds it is about.
  const Case cases[] = {
      {"a new game: an empty first slot gives monster 1; souls, books and grades 1",
       [](GameData&) {},
       {{0, 1}, {1, 1}, {5, 0}, {13, 0}, {17, 1}, {18, 1}, {19, 1}}},
      {"the first team slot's monster",
       [](GameData& d) { d.Equiped_0_Mon[0] = 3; },
       {{0, 3}}},
      {"no weapon equipped highlights none",
       [](GameData& d) { d.Equiped_1_Wp = 0; },
       {{1, 0}}},
      {"owning only charm 7 highlights none",
       [](GameData& d) { d.Eq_13_Charm_Bool[7] = true; },
       {{13, 0}}},
      {"the lowest charm of 1 to 5 owned",
       [](GameData& d) {
         d.Eq_13_Charm_Bool[4] = true;
         d.Eq_13_Charm_Bool[2] = true;
       },
       {{13, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record() = GameData{};
    c.setup(record());
    // The selection is checked with no frame run, so it must be ready as soon as the lobby is
    // open.
    open_lobby();
    for (const auto& [kind, item] : c.expected) EXPECT_EQ(lobby->Selected_Eq[static_cast<std::size_t>(kind)], item) << "kind " << kind;
  }
}

TEST_F(HubEntry, TheEntryLinkOpensItsPanelOnTheFirstFrame) {
  struct Case {
    int link;
    int all, page;  // the panel open after the first frame
    int key_after;
  };
  // The link is not the page number: 2 opens page 12, while 3, 4 and 5 open pages 2, 3 and 4. A
  // link outside the table, such as 6, opens nothing and is left in the key; one that opens a
  // panel is used up.
  const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0},  {2, 1, 12, 0}, {3, 1, 2, 0},
                        {4, 1, 3, 0}, {5, 1, 4, 0}, {6, 0, 0, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE("LOBBY_INVEN " + std::to_string(c.link));
    record() = GameData{};
    open_lobby();  // the state component clears the key as it is created, as at the game's start
    settings::LOBBY_INVEN.set(c.link);
    EXPECT_EQ(lobby->UI_STATE_ALL, 0);  // the link waits for the first frame
    EXPECT_EQ(settings::LOBBY_INVEN.get(), c.link);
    engine.step(kFrame);
    EXPECT_EQ(lobby->UI_STATE_ALL, c.all);
    EXPECT_EQ(lobby->UI_STATE, c.page);
    EXPECT_EQ(settings::LOBBY_INVEN.get(), c.key_after);
    // The state numbers alone could change without anything being shown, so the objects at those
    // indexes are checked too.
    EXPECT_TRUE(lobby->UI_ALL[static_cast<std::size_t>(c.all)]->active_self());
    EXPECT_TRUE(lobby->UI_INVENS[static_cast<std::size_t>(c.page)]->active_self());
  }
}

TEST_F(HubEntry, AnEntryThatLevelsUpOpensNothingAndKeepsTheLink) {
  record().playerLevel = 12;
  // Exactly the experience level 12 needs, so the first frame raises the player to 13.
  record().playerExp = DataBaseScript::Need_Exp(12);
  // With stage 10 cleared and the level at 12 or more, the review request would be due, so its
  // absence below comes from the level-up.
  record().Max_Dungeon_Clear[1] = 10;
  open_lobby();
  settings::LOBBY_INVEN.set(3);
  engine.step(kFrame);
  // Stops the test if no level was gained, since the checks that follow would then say nothing
  // about such an entry.
  ASSERT_EQ(record().playerLevel, 13);
  EXPECT_EQ(lobby->UI_STATE_ALL, 0);
  EXPECT_EQ(settings::LOBBY_INVEN.get(), 3);
  EXPECT_EQ(settings::REVIEWED.get(), 0);
}

TEST_F(HubEntry, TheReviewRequestShowsOnceFromItsLevelWithStageTenCleared) {
  struct Case {
    int level, stage, reviewed;
    bool shown;
  };
  // Level 12 and stage 10 are the lowest that pass: one less of either gives no request. Level 30
  // with stage 40 shows that both are minimums and not exact values.
  const Case cases[] = {{12, 10, 0, true}, {12, 9, 0, false}, {11, 10, 0, false}, {12, 10, 1, false}, {30, 40, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " stage " + std::to_string(c.stage) + " reviewed " +
                 std::to_string(c.reviewed));
    record() = GameData{};
    record().playerLevel = c.level;
    record().Max_Dungeon_Clear[1] = c.stage;
    settings::LOBBY_INVEN.set(0);
    // Kept in the settings and not in the record, so a new GameData does not clear it. Without
    // this line the 1 written in the first case would silence the later ones.
    settings::REVIEWED.set(c.reviewed);
    enter_lobby();
    EXPECT_EQ(lobby->UI_STATE_ALL, c.shown ? Lobby_Main::kAllReview : Lobby_Main::kAllNone);
    EXPECT_EQ(lobby->UI_ALL[Lobby_Main::kAllReview]->active_self(), c.shown);
    // The key is written when the request appears, before the player has answered it.
    EXPECT_EQ(settings::REVIEWED.get(), c.shown ? 1 : c.reviewed);
    if (!c.shown) continue;
    enter_lobby();  // never again
    EXPECT_EQ(lobby->UI_STATE_ALL, Lobby_Main::kAllNone);
  }
}

TEST_F(HubEntry, AnEntryLinkMakesNoReviewRequest) {
  record().playerLevel = 12;
  // Level and stage both meet the request's conditions, so the link alone holds it back.
  record().Max_Dungeon_Clear[1] = 10;
  open_lobby();
  settings::LOBBY_INVEN.set(5);
  engine.step(kFrame);
  EXPECT_EQ(lobby->UI_STATE, Lobby_Main::kPageShop);
  // Still 0, so the request is put off and not used up: a later entry without a link can make it.
  EXPECT_EQ(settings::REVIEWED.get(), 0);
}

}  // namespace
}  // namespace rvd::testing
