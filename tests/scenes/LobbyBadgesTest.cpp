// The lobby's badges and level locks in the game's lobby: what one change to the record lights on
// the next badge pass (and nothing else, nor anything put out), the main bar of a hero below every
// unlock level, and the quest badges put out by the claim of the only claimable quest.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "LobbyRun.hpp"
#include "data/clock/DataStreamManager.hpp"
#include "engine/ui/TouchArea.hpp"
#include "lobby/hub/Lobby_UI_Script.hpp"
#include "lobby/quests/Check_7.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Quests.hpp"
#include "scenes/lobby/Page_World.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

/// The shop's free gift, by countdown slot.
constexpr int kFreeGiftSlot = 15;
constexpr int kCharm = 13;

class LobbyBadges : public LobbyRun {
 public:
  Lobby_UI_Script& badges() { return *Lobby_UI_Script::instance; }

  /// The names of every badge object that shows, in name order.
  std::set<std::string> lit() {
    std::set<std::string> on;
    const auto add = [&on](const eng::Obj& o) {
      if (o && o->active_self()) on.insert(o->name());
    };
    Lobby_UI_Script& u = badges();
    for (const Lobby_UI_Script::BadgeList& list : u.badge_lists())
      for (const eng::Obj& o : *list.objects) add(o);
    for (const eng::Obj& o : {u.RedIcon_Equipment_Btn_Left, u.RedIcon_Equipment_Btn_Right, u.RedIcon_Hero_Stat_Icon,
                              u.RedIcon_Not_Enough_Red_Potion, u.RedIcon_Not_Enough_Trainer_Potion,
                              u.RedIcon_Not_Enough_Red_Egg, u.RedIcon_Left_Mine_Btn, u.OB_ARROW_AUTOSELECT})
      add(o);
    return on;
  }

  /// The first monster of `element` (from 1) that is not owned.
  int monster_of(int element) {
    const DataBaseScript_QEL& qel = *DataBaseScript_QEL::instance;
    for (int m = 1; m < static_cast<int>(record().Eq_0_Mon_Bool.size()); ++m)
      if (qel.Get_Elemental_by_mon_index(m) == element && !record().Eq_0_Mon_Bool[static_cast<std::size_t>(m)]) return m;
    ADD_FAILURE() << "no monster of element " << element;
    return 1;
  }

  /// Owns `owned` monsters of element 1, registered in the book and with no new-item dot, the
  /// first `filled` of them in the team.
  void own_monsters(int owned, int filled) {
    ItemKindModel items(record());
    for (int k = 0; k < owned; ++k) {
      const int m = monster_of(1);
      record().Eq_0_Mon_Bool[static_cast<std::size_t>(m)] = true;
      items.set_booked(0, m);
      if (k < filled) record().Equiped_0_Mon[static_cast<std::size_t>(k)] = m;
    }
  }

  /// Before the change: the free gift cooling, every goal-pack tier claimed on both tracks, the
  /// magic shop's goods bought today and the check-in taken, so that the shop's and the event's
  /// buttons stand dark.
  static void dark_shop_and_event(GameData& g) {
    DataStreamManager::instance->BuffBool[kFreeGiftSlot] = true;
    for (auto* claimed : {&g.GOALPACK_END, &g.GOALPACK2_END, &g.GOALPACK_3_END, &g.GOALPACK_3_FREE_END,
                          &g.GOALPACK_4_END, &g.GOALPACK_4_FREE_END})
      std::fill(claimed->begin(), claimed->end(), true);
    Check_7::instance->Ready_Get_Reward = false;
    std::fill(g.Oneday_Shop_Buyed.begin(), g.Oneday_Shop_Buyed.end(), true);
  }
};

std::string joined(const std::set<std::string>& names) {
  std::string s;
  for (const std::string& name : names) s += name + " ";
  return s;
}

/// The names in `a` that are not in `b`.
std::set<std::string> minus(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::set<std::string> d;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(d, d.begin()));
  return d;
}

TEST_F(LobbyBadges, OneChangeLightsExactlyItsBadgesOnTheNextPass) {
  using Change = std::function<void(LobbyBadges&, GameData&)>;
  struct Case {
    const char* what;
    int level;
    Change before;  ///< on the open lobby, part of what the pass compares with
    Change change;
    std::set<std::string> lights;
  };
  const Case cases[] = {
      {"a summonable monster: the summon tab and its element, not the monster button", 1, nullptr,
       [](LobbyBadges& t, GameData& g) {
         const int m = t.monster_of(2);
         const DataBaseScript& db = *DataBaseScript::instance;
         g.Mon_Soul[static_cast<std::size_t>(m)] =
             db.Get_Summon_Number_By_Rare(DataBaseScript_QEL::instance->Get_Rare_by_mon_index(m));
       },
       {"RedIcon_2_Monster_Tap_4", "RedIcon_2_4_Monster_Summon_2"}},
      {"an unregistered monster: the monster book's tab and its element tab, not the book button", 9, nullptr,
       [](LobbyBadges& t, GameData& g) { g.Eq_0_Mon_Bool[static_cast<std::size_t>(t.monster_of(3))] = true; },
       {"RedIcon_9_Book_Tap_0", "RedIcon_9_0_Monster_Book_Tap_3"}},
      {"a monster collection ready below the collection level", 0, nullptr,
       [](LobbyBadges&, GameData& g) { g.KILL_MON[1] = 60; },
       {"RedIcon_Btn_13", "RedIcon_Collection_Tap_1", "RedIcon_Collection_Tap0_Moncl_0"}},
      {"one material 151: the shop button and the draw tab's page 0", 6, [](LobbyBadges&, GameData& g) { dark_shop_and_event(g); },
       [](LobbyBadges&, GameData& g) { g.Material_Have[151] = 1; },
       {"RedIcon_Btn_4", "RedIcon_Shop_Tap_1", "RedIcon_Shop_1_Summon_Tap_0"}},
      {"the first goal pack's tier reached: page 1 of the shop's first tab", 6,
       [](LobbyBadges&, GameData& g) { dark_shop_and_event(g); },
       [](LobbyBadges&, GameData& g) { g.GOALPACK_END[0] = false; },
       {"RedIcon_Btn_4", "RedIcon_Shop_Tap_0", "RedIcon_Shop_0_Gemshop_Tap_1"}},
      {"the second goal pack's tier reached: page 5 of the shop's first tab", 30,
       [](LobbyBadges&, GameData& g) { dark_shop_and_event(g); },
       [](LobbyBadges&, GameData& g) { g.GOALPACK2_END[0] = false; },
       {"RedIcon_Btn_4", "RedIcon_Shop_Tap_0", "RedIcon_Shop_0_Gemshop_Tap_5"}},
      {"the third goal pack's free track: event tab 1 and its sub-tab 0", 10,
       [](LobbyBadges&, GameData& g) { dark_shop_and_event(g); },
       [](LobbyBadges&, GameData& g) { g.GOALPACK_3_FREE_END[0] = false; },
       {"RedIcon_Btn_10", "RedIcon_10_Event_Tap_1", "RedIcon_10_1_Tap_0"}},
      {"the fourth goal pack's bought track: event tab 1 and its sub-tab 1", 35,
       [](LobbyBadges&, GameData& g) { dark_shop_and_event(g); },
       [](LobbyBadges&, GameData& g) { g.GOALPACK_4_END[0] = false; },
       {"RedIcon_Btn_10", "RedIcon_10_Event_Tap_1", "RedIcon_10_1_Tap_1"}},
      {"no red potion while the trainer's potion is kind 0: both marks", 2,
       [](LobbyBadges&, GameData& g) {
         g.Equiped_Potion_Trainer = 0;
         g.Potion_Have[0] = 1;
         g.Egg_Have[0] = 1;
       },
       [](LobbyBadges&, GameData& g) { g.Potion_Have[0] = 0; },
       {"RedIcon_Btn_12", "RedIcon_12_Potion_Tap_1", "RedIcon_Not_Enough_Red_Potion",
        "RedIcon_Not_Enough_Trainer_Potion"}},
      {"two team slots filled of five monsters at level 3: the auto-select pointer", 3, nullptr,
       [](LobbyBadges& t, GameData&) { t.own_monsters(5, 2); }, {"OB_ARROW_AUTOSELECT"}},
      {"two team slots filled of two monsters: no pointer", 3, nullptr,
       [](LobbyBadges& t, GameData&) { t.own_monsters(2, 2); }, {}},
      {"two team slots filled of five monsters at level 9: no pointer", 9, nullptr,
       [](LobbyBadges& t, GameData&) { t.own_monsters(5, 2); }, {}},
      {"an unequipped charm with no dot: kind 13", 3, nullptr,
       [](LobbyBadges&, GameData& g) {
         ItemKindModel items(g);
         items.set_owned(kCharm, 1);
         items.set_red_dot(kCharm, false);
       },
       {"RedIcon_Btn_0", "RedIcon_Equipment_Tap_13"}},
      {"an equipped charm with its dot: the dot lights the button and the arrow, not kind 13", 3, nullptr,
       [](LobbyBadges&, GameData& g) {
         ItemKindModel items(g);
         items.set_owned(kCharm, 1);
         items.equip(kCharm, 1);
         items.set_red_dot(kCharm, true);
       },
       {"RedIcon_Btn_0", "RedIcon_Equipment_Btn_Left"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record() = GameData{};
    record().playerLevel = c.level;
    open_lobby();
    if (c.before) c.before(*this, record());
    badges().Check_Red_Icon();
    const std::set<std::string> before = lit();
    c.change(*this, record());
    badges().Check_Red_Icon();
    const std::set<std::string> after = lit();
    EXPECT_EQ(joined(minus(after, before)), joined(c.lights));
    EXPECT_EQ(joined(minus(before, after)), "");
  }
}

TEST_F(LobbyBadges, BelowEveryUnlockLevelOnlyTheOptionsAndTheInfoButtonsTakeATap) {
  record().playerLevel = 0;
  open_lobby();
  Unlock_Lv_Manager::instance->LV_11_Bag_BTN = 1;  // the shipped bag opens at 0: put it past the hero
  badges().Check_Btn_Unlock();
  const Lobby_UI_Script& u = badges();
  ASSERT_EQ(u.OB_LOCk_BTN.size(), static_cast<std::size_t>(Lobby_UI_Script::kMainButtons));
  for (int b = 0; b < Lobby_UI_Script::kMainButtons; ++b) {
    SCOPED_TRACE(b);
    const bool open = b == Lobby_Main::kPageOption || b == Lobby_Main::kPageInfo;
    EXPECT_EQ(u.OB_LOCk_BTN[static_cast<std::size_t>(b)]->active_self(), !open);
    EXPECT_EQ(u.Collideer_Btn[static_cast<std::size_t>(b)]->enabled(), open);
  }
  // Buttons 0 to 5 show their levels while they are locked.
  const char* levels[] = {"Lv.3", "Lv.5", "Lv.1", "Lv.7", "Lv.6", "Lv.9"};
  for (int b = 0; b < Lobby_UI_Script::kLevelLabels; ++b) EXPECT_EQ(label(n::kLabelLockLvBtn(b)), levels[b]) << b;
  EXPECT_FALSE(try_click(n::kBtnBot(Lobby_Main::kPageShop)));
  EXPECT_EQ(lobby().UI_STATE_ALL, Lobby_Main::kAllNone);
}

TEST_F(LobbyBadges, ClaimingTheOnlyClaimableDailyQuestPutsOutTheQuestBadges) {
  record().playerLevel = editor::LV_8_Quets_BTN;
  open_lobby();
  // Every level reward and gift taken, and every daily quest but the free gift (8), after the
  // entry's daily reset; then the pass of a lobby save.
  std::fill(record().Quest_LV_Quest_End_Level.begin(), record().Quest_LV_Quest_End_Level.end(), true);
  std::fill(record().Quest_Gift.begin(), record().Quest_Gift.end(), true);
  std::fill(record().Quest_Daily_End.begin(), record().Quest_Daily_End.end(), true);
  record().Quest_Daily_End[8] = false;
  badges().Check_Red_Icon();
  const DataBaseScript& db = *DataBaseScript::instance;
  ASSERT_TRUE(db.Quest_Bool_Daily(8));
  const std::set<std::string> quest_badges = {"RedIcon_8_Quest_Tap_1", "RedIcon_Btn_8"};
  std::set<std::string> lit_quests;
  for (const std::string& name : lit())
    if (name.starts_with("RedIcon_8_") || name == "RedIcon_Btn_8") lit_quests.insert(name);
  ASSERT_EQ(joined(lit_quests), joined(quest_badges));
  click(n::kBtnBot(Lobby_Main::kPageQuest));
  click(n::group_tab("UI_STATE_8_QUEST", 1));
  const double boxes = record().Material_Have[151];
  click(n::quest_part(n::kQuestDaily(8), n::kPartClaim));
  EXPECT_GT(record().Material_Have[151], boxes);  // claimed
  for (const std::string& name : quest_badges) EXPECT_FALSE(lit().contains(name)) << name;
}

}  // namespace
}  // namespace rvd::testing
