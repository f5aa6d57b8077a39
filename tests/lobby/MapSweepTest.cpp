// The map's payments: the sweep of a cleared dungeon stage (its rewards as its cards list them, the
// ticket it spends after the grant, the two saves, the stage that pays nothing), mode 3's gold
// sweep, and the ticket shop (its prices, its daily limit, the daily reset, too few gems).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "data/record/DataManager.hpp"
#include "engine/core/Template.hpp"
#include "feedback/EffectManager.hpp"
#include "lobby/MapScene.hpp"
#include "scenes/lobby/SelectMapPanels.hpp"
#include "shop/cards/Draw_Items.hpp"
#include "shop/cards/UI_Getreward_Pass.hpp"

namespace rvd::testing {
namespace {

namespace n = names::map;

/// One card of a sweep's list: kind, index, count.
struct Card {
  int kind, index, count;
};

class MapSweep : public MapScene {
 protected:
  /// Opens the map at a level that opens every mode, with `cleared` stages of `mode` cleared, and
  /// the panel of `mode` on stage `stage`.
  void open_panel(int mode, int cleared, int stage, int used = 0) {
    record().playerLevel = 30;
    record().Max_Dungeon_Clear[static_cast<std::size_t>(mode)] = cleared;
    record().TICKET_DAILY_USED[static_cast<std::size_t>(mode)] = used;
    enter_map();
    click(n::kBtnMode(mode));
    click(n::kPanelLeft10(mode));  // from the last cleared stage down to the first
    for (int s = 1; s < stage; ++s) click(n::kPanelRight(mode));
  }
  /// What the record holds of an item: a currency, a material, soul pieces, or an item's copies.
  double holding(int kind, int index) {
    const GameData& g = record();
    switch (kind) {
      case 97: return g.Mon_Soul[static_cast<std::size_t>(index)];
      case 99: return g.Material_Have[static_cast<std::size_t>(index)];
      case 98:
        return index == 1 ? g.gold : index == 3 ? g.ruby : index == 4 ? g.bcoin : g.exp_stone;
      default:
        return (qel->Get_Equipment_Bool(kind, index) ? 1 : 0) + qel->Get_Equipment_Have(kind, index);
    }
  }
  /// The sweep list's shown cards, as "no.<index> x<count>".
  std::vector<std::string> cards() {
    std::vector<std::string> out;
    UI_Getreward_Pass* list = component<UI_Getreward_Pass>("Sweep_Rewards");
    if (!list) return out;
    for (const eng::Ref<Draw_Items>& cell : list->INVEN_DRAWS)
      if (cell && cell->obj()->active_self()) out.push_back(cell->Label_No->text + " " + cell->Label_Numb->text);
    return out;
  }
  std::string card_text(const Card& c) { return "no." + std::to_string(c.index) + " x" + db->Get_String_Number_Gold(c.count); }
};

TEST_F(MapSweep, ASweepGrantsExactlyTheRewardsItsCardsListInTheirOrder) {
  struct Case {
    const char* what;
    int mode, stage;
    float roll;
    int pick;  ///< the item drawn by rarity
    std::vector<Card> cards;
  };
  const Case cases[] = {
      // No equipment drop: a roll of exactly 0 meets the chance of 0 and still gives no item.
      {"currencies, material and souls", 4, 1, 0.0f, 0, {{98, 1, 2100}, {98, 5, 20}, {99, 152, 1}, {97, 82, 1}}},
      {"by rarity, the roll within the chance", 6, 1, 50.0f, 25, {{99, 151, 2}, {1, 25, 1}, {97, 3, 5}}},
      {"by rarity, the roll above it", 6, 1, 50.5f, 1, {{99, 151, 2}, {1, 1, 1}, {97, 3, 5}}},
      {"a chance of 100 and a roll of 100", 6, 2, 100.0f, 0, {{1, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_panel(c.mode, kMapDungeonStages, c.stage);
    std::vector<double> before;
    for (const Card& card : c.cards) before.push_back(holding(card.kind, card.index));
    const double gold = record().gold;
    engine.random().script_floats({c.roll});
    if (c.pick) engine.random().script_ints({c.pick});
    click(n::kPanelPass(c.mode));
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < c.cards.size(); ++i) {
      const Card& card = c.cards[i];
      expected.push_back(card_text(card));
      EXPECT_EQ(holding(card.kind, card.index), before[i] + card.count) << card.kind << "/" << card.index;
    }
    EXPECT_EQ(cards(), expected);
    if (c.cards.front().kind != 98) {
      EXPECT_EQ(record().gold, gold);  // nothing beyond the cards
    }
    click("Btn_Close");
  }
}

TEST_F(MapSweep, TheTicketIsSpentAfterTheGrantIsSavedAndASecondSaveKeepsIt) {
  open_panel(4, kMapDungeonStages, 1);
  // The list opens between the two saves: the stored record then has the gold and all tickets.
  EffectManager* hub = EffectManager::instance.get();
  ASSERT_TRUE(hub && hub->SMSG_SELECTMAP_GET_ITEM);
  const eng::Template list = *hub->SMSG_SELECTMAP_GET_ITEM;
  double stored_gold = -1;
  int stored_used = -1;
  eng::Template probe = list;
  probe.build = [&](eng::SceneBuilder& b) {
    stored_gold = stored().gold;
    stored_used = stored().TICKET_DAILY_USED[4];
    return list.build(b);
  };
  hub->SMSG_SELECTMAP_GET_ITEM = &probe;
  engine.random().script_floats({100.0f});
  click(n::kPanelPass(4));
  EXPECT_EQ(stored_gold, 2100);
  EXPECT_EQ(stored_used, 0);
  EXPECT_EQ(record().TICKET_DAILY_USED[4], 1);
  EXPECT_EQ(stored().TICKET_DAILY_USED[4], 1);
  EXPECT_EQ(stored().gold, 2100);
  EXPECT_EQ(label(n::kPanelKey(4)), "3 / 4");
}

TEST_F(MapSweep, AStageThatPaysNothingStillTakesItsTicketAndOpensAnEmptyList) {
  open_panel(5, 1, 1);
  GameData before = record();
  // Its vector has no equipment drop: the roll of exactly 0 meets the chance of 0 but gives no item.
  engine.random().script_floats({0.0f});
  click(n::kPanelPass(5));
  EXPECT_TRUE(cards().empty());
  EXPECT_TRUE(shown("Sweep_Rewards"));
  EXPECT_EQ(record().TICKET_DAILY_USED[5], 1);
  EXPECT_EQ(stored().TICKET_DAILY_USED[5], 1);
  before.TICKET_DAILY_USED[5] = 1;
  // The play-time clocks run on with every frame.
  before.Infor_PlayTime = record().Infor_PlayTime;
  before.Delay_Stream_7Day = record().Delay_Stream_7Day;
  before.Delay_Stream_Mine = record().Delay_Stream_Mine;
  before.Delay_Stream_Cloud = record().Delay_Stream_Cloud;
  EXPECT_EQ(to_json_text(record()), to_json_text(before));  // nothing else changed
}

TEST_F(MapSweep, WithoutATicketOrOnTheNextStageThereIsNoSweep) {
  open_panel(6, 2, 2, /*used=*/2);  // both of today's tickets
  EXPECT_TRUE(shown(n::kPanelPass(6)));
  EXPECT_EQ(component<eng::ui::Sprite>(n::kPanelPass(6))->color.a, 0.5f);
  EXPECT_EQ(component<eng::ui::Sprite>(n::kPanelGo(6))->color.a, 0.5f);
  const GameData before = record();
  click(n::kPanelPass(6));
  EXPECT_EQ(record().Material_Have, before.Material_Have);
  EXPECT_EQ(record().TICKET_DAILY_USED[6], 2);
  EXPECT_FALSE(saved());
  click(n::kPanelRight(6));  // the next stage: the start only
  EXPECT_FALSE(shown(n::kPanelPass(6)));
  EXPECT_TRUE(shown(n::kPanelGo(6)));
}

TEST_F(MapSweep, ModeThreesGoldSweepPaysByItsBestStageAndSpendsATicket) {
  record().Max_Dungeon_Clear[3] = 6000;  // base 2000
  enter_map();
  engine.random().script_ints({200, 201, 202, 203, 204});
  click(n::kBtnMode3Pass);
  EXPECT_EQ(record().gold, 2000 + 1010);
  EXPECT_EQ(record().TICKET_DAILY_USED[3], 1);
  EXPECT_EQ(stored().gold, 3010);

  record().Max_Dungeon_Clear[3] = 0;  // nothing cleared: no sweep
  while (shown("Btn_Close")) click("Btn_Close");
  const double gold = record().gold;
  click(n::kBtnMode3Pass);
  EXPECT_EQ(record().gold, gold);
}

class MapTickets : public MapScene {
 protected:
  void open_shop() {
    enter_map();
    click(n::kBtnTicketShop(Select_Map::kPageMap));
  }
  void close_popups() {
    while (shown("Btn_Close")) click("Btn_Close");
  }
};

TEST_F(MapTickets, TicketsCost100And350And600GemsWithoutMileageAndStopAtThree) {
  record().gem = 2000;
  record().mileage = 7;
  open_shop();
  const int prices[] = {100, 350, 600};
  int gems = 2000;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(label(n::kTicketBought(4)), std::to_string(i) + "/3");
    EXPECT_EQ(label(n::kTicketPrice(4)), db->Get_String_Number_Gold(prices[i]));
    click(n::kBtnBuyTicket(4));
    gems -= prices[i];
    EXPECT_EQ(record().gem, gems);
    EXPECT_EQ(record().TICKET_DAILY_BUYED[4], i + 1);
    EXPECT_EQ(stored().gem, gems);
    EXPECT_EQ(label(n::kTicketNow(4)), std::to_string(4 + i + 1) + " / 4");
    close_popups();
  }
  EXPECT_EQ(record().mileage, 7);
  EXPECT_FALSE(shown(n::kBtnBuyTicket(4)));
  EXPECT_TRUE(shown(n::kTicketMax(4)));
  EXPECT_EQ(label(n::kTicketBought(4)), "3/3");
  EXPECT_TRUE(shown(n::kBtnBuyTicket(5)));  // each mode has its own limit
}

TEST_F(MapTickets, TheDailyResetBringsBackNoneBoughtAndTheFirstPrice) {
  record().gem = 2000;
  record().TICKET_DAILY_BUYED[4] = 3;
  record().TICKET_DAILY_USED[4] = 7;
  record().First_Day7_Get = true;  // not the first check-in, which resets nothing
  DataManager::Instance()->Reset_All_Daily_Quest();
  open_shop();
  EXPECT_EQ(label(n::kTicketBought(4)), "0/3");
  EXPECT_EQ(label(n::kTicketPrice(4)), db->Get_String_Number_Gold(100));
  EXPECT_EQ(label(n::kTicketNow(4)), "4 / 4");
  EXPECT_TRUE(shown(n::kBtnBuyTicket(4)));
}

TEST_F(MapTickets, TooFewGemsChangeNothing) {
  record().gem = 99;
  open_shop();
  EXPECT_EQ(component<eng::ui::Sprite>(n::kBtnBuyTicket(4))->color.a, 0.5f);
  click(n::kBtnBuyTicket(4));
  EXPECT_EQ(record().gem, 99);
  EXPECT_EQ(record().TICKET_DAILY_BUYED[4], 0);
  EXPECT_FALSE(saved());
  EXPECT_FALSE(shown("Btn_Close"));
}

TEST_F(MapTickets, ARunLeftNoTicketUntilOneIsBought) {
  record().TICKET_DAILY_USED[4] = 4;
  record().gem = 100;
  record().playerLevel = 30;
  enter_map();
  click(n::kBtnMode(4));
  EXPECT_EQ(label(n::kPanelKey(4)), "0 / 4");
  EXPECT_EQ(label(n::kTicketNow(4)), "0 / 4");
  click(n::kBtnTicketShop(Select_Map::kPageMode));
  click(n::kBtnBuyTicket(4));
  EXPECT_EQ(label(n::kPanelKey(4)), "1 / 4");
  EXPECT_EQ(label(n::kTicketNow(4)), "1 / 4");
}

}  // namespace
}  // namespace rvd::testing
