// The fast-quest chain: the current quest, its progress by kind, its name and reward, the claim
// through the panel's button, the open and collapsed panel kept between visits, the end of the
// chain, and the lobby's commits that refresh the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include "QuestsScene.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;
using FastQuests = QuestsScene;

// For a widget that is on show and carries a Sprite: both lookups are dereferenced unchecked, so a
// wrong name crashes the test rather than failing it.
std::string sprite(const eng::Engine& e, std::string_view name) {
  return e.find_by_name(name)->find<eng::ui::Sprite>()->sprite_name;
}

TEST_F(FastQuests, AKillQuestPaysAndRestartsEveryCounterAtZero) {
  record().Fast_Quest_Now_Value[1] = 70;
  // A counter the current quest does not read, so the all-zero check after the claim tells a full
  // restart from one that clears counter 1 alone.
  record().Fast_Quest_Now_Value[3] = 5;
  enter_quests();
  // Progress is not capped at the goal: 70 of 50 is shown as it is, and [99FF66] marks a goal
  // reached where [FF0000] marks one still short.
  EXPECT_EQ(label(n::kFqLabelName), "t492 ([99FF66]70[-] / 50)");
  EXPECT_EQ(label(n::kFqLabelReward), "+20");
  EXPECT_EQ(sprite(engine, n::kFqIcon), "Icon_Gem");
  EXPECT_TRUE(visible(n::kFqRedIcon));
  EXPECT_FALSE(visible(n::kFqRewardOff));
  // Read before the click, so the payment is measured as a difference whatever the record started
  // with.
  const int gems = lobby->GEM;
  click(n::kFqBtnReward);
  // Read back from the store after the click, so these checks also prove that the claim was
  // committed and not just made in memory.
  const GameData s = stored();
  EXPECT_EQ(s.gem, gems + 20);
  EXPECT_TRUE(s.Fast_Quest[1]);
  EXPECT_TRUE(std::all_of(s.Fast_Quest_Now_Value.begin(), s.Fast_Quest_Now_Value.end(), [](int v) { return v == 0; }));
  EXPECT_EQ(shown("Gem_Full"), std::optional<std::string>("+20"));
  // On to quest 2, the trainer's level, which reads the total and not a counter.
  EXPECT_EQ(fast().now_quest, 2);
  EXPECT_EQ(label(n::kFqLabelName), "t382 Lv. ([FF0000]0[-] / 2)");
  EXPECT_FALSE(visible(n::kFqRedIcon));
  EXPECT_FALSE(visible(n::kFqBtnReward));
  EXPECT_TRUE(visible(n::kFqRewardOff));
}

TEST_F(FastQuests, TheFirstQuestNotDoneIsCurrent) {
  // Quest 4 is done beyond the gap at 3. The lowest quest not done must win, and the claim of 3
  // must then skip over 4 to land on 5.
  record().Fast_Quest[1] = record().Fast_Quest[2] = record().Fast_Quest[4] = true;
  record().Fast_Quest_Now_Value[3] = 11;
  enter_quests();
  EXPECT_EQ(fast().now_quest, 3);
  EXPECT_EQ(record().Fast_Quest_Now_index, 3);
  // Reaching the goal exactly is enough: 11 of 11 is already green and can be claimed.
  EXPECT_EQ(label(n::kFqLabelName), "t949 [t80] ([99FF66]11[-] / 11)");
  EXPECT_EQ(sprite(engine, n::kFqIcon), "Icon_Ruby");  // it pays rubies
  const double rubies = lobby->RUBY;
  click(n::kFqBtnReward);
  EXPECT_EQ(stored().ruby, rubies + 7);
  // Quest 5 has no step in the table: nothing to claim, whatever the counters say.
  EXPECT_EQ(fast().now_quest, 5);
  record().Fast_Quest_Now_Value[1] = 1000;
  // Writing to the record does not redraw the panel. The commit does, so the button is checked
  // against the raised counter and not an earlier drawing.
  lobby->SAVE_DATA();
  EXPECT_FALSE(visible(n::kFqBtnReward));
  EXPECT_FALSE(visible(n::kFqRedIcon));
}

TEST_F(FastQuests, AfterTheLastQuestThePanelAndItsDotHide) {
  // With quests 1 to 98 done, 99 is the only one left, and claiming it ends the chain.
  for (int q = 1; q <= 98; ++q) record().Fast_Quest[static_cast<std::size_t>(q)] = true;
  record().Fast_Quest_Now_Value[4] = 1;
  enter_quests();
  EXPECT_EQ(fast().now_quest, 99);
  EXPECT_TRUE(visible(n::kFqOpen));
  click(n::kFqBtnReward);
  EXPECT_EQ(stored().bcoin, 9);
  EXPECT_TRUE(fast().Bool_All_Clear);
  EXPECT_EQ(fast().State_Open_FQ, FastQuest::kHidden);
  EXPECT_FALSE(visible(n::kFqOpen));
  EXPECT_FALSE(visible(n::kFqClosed));
  EXPECT_FALSE(visible(n::kFqRedIcon));
  EXPECT_EQ(settings::LOBBY_FASTQUEST_POPUP.get(), FastQuest::kOpen);  // the finished state is not kept
}

TEST_F(FastQuests, TheCollapsedPanelSurvivesALobbyReload) {
  enter_quests();
  EXPECT_TRUE(visible(n::kFqOpen));
  EXPECT_FALSE(visible(n::kFqClosed));
  click(n::kFqBtnCollapse);
  EXPECT_FALSE(visible(n::kFqOpen));
  EXPECT_TRUE(visible(n::kFqClosed));
  EXPECT_EQ(played("sfx_click"), 1u);
  // The second entry loads the lobby again, so the collapsed look can come only from the setting
  // that the click wrote.
  enter_quests();
  EXPECT_FALSE(visible(n::kFqOpen));
  EXPECT_TRUE(visible(n::kFqClosed));
  click(n::kFqBtnOpen);
  EXPECT_TRUE(visible(n::kFqOpen));
  EXPECT_EQ(settings::LOBBY_FASTQUEST_POPUP.get(), FastQuest::kOpen);
}

TEST_F(FastQuests, EveryLobbyCommitRefreshesThePanel) {
  enter_quests();
  EXPECT_EQ(label(n::kFqLabelName), "t492 ([FF0000]0[-] / 50)");
  record().Fast_Quest_Now_Value[1] = 50;
  lobby->SAVE_DATA();
  EXPECT_EQ(label(n::kFqLabelName), "t492 ([99FF66]50[-] / 50)");
  EXPECT_TRUE(visible(n::kFqBtnReward));
  // Lowered after the green 50, so the second kind of commit has a visible change of its own to
  // show: 3 of 50 turns the text red again.
  record().Fast_Quest_Now_Value[1] = 3;
  lobby->SAVE_DATA_POWER_Change();
  EXPECT_EQ(label(n::kFqLabelName), "t492 ([FF0000]3[-] / 50)");
  // A claim while a popup holds the gate does nothing.
  record().Fast_Quest_Now_Value[1] = 50;
  // Makes quest 1 claimable again, so the closed gate is the one thing left that can stop the
  // claim.
  lobby->SAVE_DATA();
  State_Manager::instance->UI_ACTIVE = false;
  // Called directly instead of through the button, so it is the handler's own look at the gate
  // that is tested.
  fast().toget_reward();
  EXPECT_FALSE(record().Fast_Quest[1]);
}

TEST_F(FastQuests, ProgressByKind) {
  // Each source holds a different number, so a kind that reads the wrong counter, stage, level or
  // stat gives a wrong result instead of passing by chance.
  record().Fast_Quest_Now_Value[1] = 11;
  record().Fast_Quest_Now_Value[2] = 12;
  record().Fast_Quest_Now_Value[3] = 13;
  record().Fast_Quest_Now_Value[4] = 14;
  record().Fast_Quest_Now_Value[7] = 17;
  record().Fast_Quest_Now_Value[42] = 42;
  record().Max_Dungeon_Clear[2] = 25;
  record().playerLevel = 9;
  record().Staus_Abiliy[3] = 33;
  enter_quests();
  struct Case {
    int kind, arg, progress;
  };
  // Kind 5 takes the cleared stage of dungeon arg, kind 6 the player's level and kind 7 the stat
  // arg. The other kinds in range read the counter of their own number, as 42 does, and a kind or
  // dungeon out of range gives 0.
  const Case cases[] = {
      {1, 0, 11}, {2, 0, 12}, {3, 0, 13}, {4, 0, 14}, {5, 2, 25}, {5, 500, 0}, {6, 0, 9},
      {7, 3, 33}, {7, 4, 17},  // a stat outside the four reads counter 7
      {42, 0, 42}, {0, 0, 0}, {100, 0, 0}, {-1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.arg));
    EXPECT_EQ(fast().Get_Data_Quest_Now_Value(c.kind, c.arg), c.progress);
  }
}

TEST_F(FastQuests, NamesIconsAndRewardsByKind) {
  enter_quests();
  struct Name {
    int kind, arg;
    std::string name;
  };
  // For kind 5 arg picks the dungeon, 1 to 3, and for kind 7 the stat. An arg outside those gives
  // an empty name, even for {7, 4}, whose progress is still readable.
  const Name names[] = {
      {1, 0, "t492"},        {2, 0, "t492 [t227]"}, {3, 0, "t949 [t80]"}, {4, 0, "t806"},
      {5, 1, "t493 [t995]"}, {5, 2, "t493 [t863]"}, {5, 3, "t493 [t862]"}, {5, 4, ""},
      {6, 0, "t382 Lv."},    {7, 0, "t347 [STR]"},  {7, 3, "t347 [VIT]"},  {7, 4, ""},
      {8, 0, ""},
  };
  for (const Name& c : names) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.arg));
    EXPECT_EQ(fast().Get_String_Quest_Name(c.kind, c.arg), c.name);
  }
  // Indexed by reward kind. Kinds 0 and 6, on either side of the table, give an empty name.
  const std::string icons[] = {"", "Icon_Gold", "Icon_Gem", "Icon_Ruby", "Icon_Bcoin", "Icon_Blackgem", ""};
  for (int kind = 0; kind <= 6; ++kind) EXPECT_EQ(fast().Get_Sprite_Reward(kind), icons[kind]) << kind;

  struct Reward {
    int kind;
    double Lobby_Main::*field;  // nullptr: the material 151
    double paid;
  };
  const Reward rewards[] = {{0, nullptr, 5}, {9, nullptr, 5}, {10, nullptr, 5}, {1, &Lobby_Main::GOLD, 5},
                            {3, &Lobby_Main::RUBY, 5}, {4, &Lobby_Main::BCOIN, 5}};
  for (const Reward& r : rewards) {
    SCOPED_TRACE(r.kind);
    // Taken anew for each case, because the cases pay into one wallet: kinds 0, 9 and 10 all add
    // to material 151.
    const double before = r.field ? lobby->*r.field : lobby->Now_Material(151);
    fast().Get_Reward(r.kind, 151, 5);
    EXPECT_EQ((r.field ? lobby->*r.field : lobby->Now_Material(151)) - before, r.paid);
  }
  // Gems are checked apart from the table, whose member pointer reaches only balances held as
  // double.
  const int gems = lobby->GEM;
  fast().Get_Reward(2, 0, 5);
  EXPECT_EQ(lobby->GEM, gems + 5);
  // Kind 5 and the kinds outside the table pay nothing at all.
  const auto wallet = [this] {
    // std::tuple deduces values here, not references, so the tuple saved before the calls keeps
    // its own copies and does not follow the wallet.
    return std::tuple(lobby->GEM, lobby->GOLD, lobby->RUBY, lobby->BCOIN, lobby->MATERIAL_HAVE);
  };
  const auto before = wallet();
  for (int kind : {5, 6, -1}) fast().Get_Reward(kind, 151, 5);
  EXPECT_EQ(wallet(), before);
}

}  // namespace
}  // namespace rvd::testing
