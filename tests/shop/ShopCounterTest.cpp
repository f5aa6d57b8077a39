// The shop counter in the game's lobby: the stat reset, the free gift and the two videos with their
// cooldowns and countdowns, the cooldowns of every slot it starts, the gold packs, the magic shop's
// purchase and its two resets, and the seven days of the check-in.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "data/clock/DataStreamManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/io/Random.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/LobbyRun.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Shop.hpp"
#include "shop/cards/Draw_Weapon.hpp"
#include "shop/counter/Shop_Script.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;
using S = Shop_Script;

// The fixture raises the hero far enough for the shop's button, and each test then sets up the
// record, opens the lobby and works the counter by direct calls or by taps. What the counter did
// is read back from the lobby's balances, the labels, the record and the cooldown arrays of
// DataStreamManager, where one slot number indexes both the time left and the cooling flag. A
// direct call runs between frames and leaves exact times; a tap also steps a frame, which the
// countdown feels. Several tests reload or read the stored record to show that a change was saved
// and not just held in memory.
class ShopCounter : public LobbyRun {
 public:
  Shop_Script& counter() { return *Shop_Script::instance; }

 protected:
  /// A hero who has reached the shop's button.
  ShopCounter() { reach_level(editor::LV_4_Shop_BTN); }
  DataStreamManager& countdowns() { return *DataStreamManager::instance; }
  float left(int slot) { return countdowns().TimeBuff[static_cast<std::size_t>(slot)]; }
  bool cooling(int slot) { return countdowns().BuffBool[static_cast<std::size_t>(slot)]; }
  // Reads the object's own flag, so a button can be checked while the page that holds it is still
  // closed.
  bool active(std::string_view name) { return object(name)->active_self(); }
  /// The shop's first tab on page `page` (1 the timed rewards, 4 the gold packs).
  void open_shop_page(int page) {
    // The page comes first: the tab tapped next belongs to it.
    click(n::kBtnBot(Lobby_Main::kPageShop));
    click(n::group_tab("UI_STATE_4_1", page));
  }
  /// Adds magic-shop good `key` selling one material 152 for `gems` gems.
  void add_gem_good(int key, int gems) {
    RefMagicshop good;
    good.MS_ITEM_TYPE = 0;
    good.MS_ITEM_INDEX = 152;
    good.MS_ITEM_NUMB = 1;
    good.MS_BUY_TYPE = 2;
    good.MS_BUY_PRICE = gems;
    RefTable<RefMagicshop>& goods = engine.find_first<DataTableManager>()->refMagicshop;
    // A row already under this key is kept, price included, so a test may call this once per case.
    if (!goods.contains(key)) {
      // A failed ASSERT leaves only this helper; the calling test runs on.
      ASSERT_TRUE(goods.add(key, good));
    }
  }
};

TEST_F(ShopCounter, TheStatResetGivesBackEveryPlacedPoint) {
  // Exactly the price of one reset, so the second reset below has nothing to pay with.
  record().gold = 1;
  record().Sp = 0;
  record().Staus_Abiliy[0] = 3;
  record().Staus_Abiliy[1] = 0;
  record().Staus_Abiliy[2] = 5;
  record().Staus_Abiliy[3] = 2;
  record().Staus_Abiliy[4] = 9;  // not a placed stat
  open_lobby();
  EXPECT_TRUE(active(n::kBtnResetStat));
  EXPECT_EQ(label(n::kLabelPriceStatReset), "1");
  counter().toreset_stat();
  // The points of the first four stats come back: 3 + 0 + 5 + 2 = 10 on top of an Sp of 0.
  EXPECT_EQ(lobby().Now_Sp(), 10);
  EXPECT_EQ(lobby().Now_Gold(), 0);
  EXPECT_EQ(record().Staus_Abiliy[0] + record().Staus_Abiliy[2] + record().Staus_Abiliy[3], 0);
  EXPECT_EQ(record().Staus_Abiliy[4], 9);
  EXPECT_EQ(label("Stat_Reset"), "10");
  // The commit's redraw shows the disabled twin.
  EXPECT_FALSE(active(n::kBtnResetStat));
  EXPECT_TRUE(active(n::kResetStatOff));
  // Reloading replaces the record in memory with the stored one, so the 10 below was really saved.
  DataManager::Instance()->LoadData();
  EXPECT_EQ(record().Sp, 10);

  // A placed point makes the refusal visible: a reset that went through would raise Sp to 11.
  record().Staus_Abiliy[0] = 1;
  counter().toreset_stat();  // no gold left for the price
  EXPECT_EQ(lobby().Now_Sp(), 10);
}

TEST_F(ShopCounter, AGoldPackPaysItsGoldForGemsThatEarnMileage) {
  // Exactly the price of pack 3, which leaves 0 gems for the cheaper pack tried afterwards.
  record().gem = 5000;
  open_lobby();
  open_shop_page(4);
  EXPECT_EQ(label(n::kLabelBuyGold(3)), "5,000");
  EXPECT_EQ(label(n::kValueBuyGold(3)), "500,000");
  const double gold = lobby().Now_Gold();
  click(n::kBtnGoldPack(3));
  EXPECT_EQ(lobby().Now_Gem(), 0);
  EXPECT_EQ(lobby().Now_Gold(), gold + 500000);
  // One mileage for ten gems: 5000 spent earn 500.
  EXPECT_EQ(lobby().Now_Mileage(), 500);
  EXPECT_EQ(colour(n::kBtnGoldPack(0)).a, S::kDimmedAlpha);  // nothing left for the cheapest
  click(n::kBtnGoldPack(0));
  EXPECT_EQ(lobby().Now_Gold(), gold + 500000);
}

TEST_F(ShopCounter, TheFreeGiftGivesAnEntryOfItsTableAndCoolsFifteenMinutes) {
  open_lobby();
  open_shop_page(1);
  struct Case {
    int roll;
    int material, count;
  };
  // The scripted roll is the index into the gift table, so rolls 0 to 6 cover its seven entries.
  const Case cases[] = {{0, 151, 1}, {1, 153, 1}, {2, 151, 2}, {3, 153, 2}, {4, 151, 3}, {5, 153, 3}, {6, 152, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    const double before = lobby().Now_Material(c.material);
    engine.random().script_ints({c.roll});
    // Called directly, the gift pays on every pass although the first one already started the
    // slot's cooldown.
    counter().tofree_end(S::kSlotFreeGift);
    EXPECT_EQ(lobby().Now_Material(c.material), before + c.count);
  }

  // The loop left the slot cooling. Both the flag and the time are cleared, and Check_Time_Btn
  // brings the button up to date so that it can be tapped.
  countdowns().BuffBool[S::kSlotFreeGift] = false;
  countdowns().TimeBuff[S::kSlotFreeGift] = 0;
  counter().Check_Time_Btn();
  engine.random().script_ints({6});
  click(n::kBtnFreeGift);
  EXPECT_FALSE(shown(n::kBtnFreeGift));
  EXPECT_TRUE(shown(n::kFreeGiftWait));
  EXPECT_EQ(label(n::kLabelTimeFree15), "15:00");
  EXPECT_TRUE(message_shown("+1"));
  // About 898.5 seconds remain, and the label is expected to read 14:59, not 14:58.
  step(1.5);
  EXPECT_EQ(label(n::kLabelTimeFree15), "14:59");
  EXPECT_EQ(DataManager::Instance()->gameData.Material_Have[152], lobby().Now_Material(152));
}

TEST_F(ShopCounter, TheTwoVideosPayTheirRewardsThroughTheirOffers) {
  open_lobby();
  open_shop_page(1);
  const double rubies = lobby().Now_Ruby();
  const int gems = lobby().Now_Gem();
  click(n::kBtnRubyVideo);
  EXPECT_EQ(lobby().Now_Ruby(), rubies + 10);
  EXPECT_EQ(label("Ruby"), "+10");
  EXPECT_TRUE(shown(n::kRubyVideoWait));
  EXPECT_EQ(label(n::kLabelTimeAdsRuby17), "20:00");
  click(n::kBtnGemVideo);
  EXPECT_EQ(lobby().Now_Gem(), gems + 15);
  EXPECT_EQ(label("Gem_Line"), "+15");
  EXPECT_FALSE(shown(n::kBtnGemVideo));
  // The gems are read again from the stored record, so the video's payment outlives a restart.
  DataManager::Instance()->LoadData();
  EXPECT_EQ(record().gem, gems + 15);
}

TEST_F(ShopCounter, EverySlotItEndsCoolsForItsOwnTime) {
  open_lobby();
  struct Case {
    int slot;
    float seconds;  ///< 0: no cooldown
  };
  const Case cases[] = {{6, 600}, {8, 600}, {10, 600}, {14, 300}, {15, 900},
                        {16, 1200}, {17, 1200}, {3, 0}, {11, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    record().playerExp += 1;  // a change only the commit stores
    counter().tofree_end(c.slot);
    // The time is compared before the next frame runs; one frame later 600 would already be 600
    // less a frame.
    EXPECT_EQ(cooling(c.slot), c.seconds > 0);
    EXPECT_EQ(left(c.slot), c.seconds);
    engine.step(kFrame);
    // Reads the stored copy directly instead of reloading, which leaves the live record as it is
    // for the next slot.
    EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey).playerExp, record().playerExp);
  }
}

TEST_F(ShopCounter, AMagicShopGoodStaysBoughtUntilTheNextClaimOrReset) {
  constexpr int kGood = 21;
  struct Case {
    const char* renewal;
    std::function<void(ShopCounter&)> renew;
  };
  const Case cases[] = {
      {"the check-in's daily reset", [](ShopCounter&) { DataManager::Instance()->Reset_All_Daily_Quest(); }},
      {"the free reset", [](ShopCounter& t) { t.counter().toreset_magicshop(); }},
      {"the reset for gems", [](ShopCounter& t) { t.counter().toreset_magicshop_gem(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renewal);
    // Every renewal starts from a fresh record, so purchases and gems of the previous case don't
    // carry over.
    record() = GameData{};
    // Enough for the good at 100 and for the dearest renewal, the reset at 500.
    record().gem = 700;
    record().First_Day7_Get = true;  // the save's first daily reset has been
    open_lobby();
    add_gem_good(kGood, 100);
    counter().tobuy_ms2(kGood);
    EXPECT_EQ(lobby().Now_Gem(), 600);
    EXPECT_EQ(lobby().Now_Mileage(), 10);
    EXPECT_EQ(lobby().Now_Material(152), 1);
    EXPECT_TRUE(record().Oneday_Shop_Buyed[kGood]);
    // Passing time alone must not clear the purchase; only the renewal below does.
    step(1);
    EXPECT_TRUE(record().Oneday_Shop_Buyed[kGood]);
    c.renew(*this);
    EXPECT_FALSE(record().Oneday_Shop_Buyed[kGood]);
  }
  // Seen after the third case only: 700 - 100 for the good - 500 for the reset = 100.
  EXPECT_EQ(lobby().Now_Gem(), 100);  // the last reset took 500
}

TEST_F(ShopCounter, TheFreeResetWaitsOutItsTwoHours) {
  reach_level(editor::Tap_MagicShop);  // the magic shop's tab
  // Every entry starts bought and with a number other than 1, so the values checked below can only
  // come from the reset.
  record().Magic_Shop_Buyed = {true, true, true, true, true, true};
  record().Magic_Shop_Numb = {4, 4, 4, 4, 4, 4};
  open_lobby();
  click(n::kBtnBot(Lobby_Main::kPageShop));
  click(n::group_tab("UI_STATE_4_SHOP", 3));
  click(n::kBtnMagicShopReset);
  EXPECT_EQ(left(S::kSlotMagicShopReset), 7200 - kFrame);  // the frame of the press counts
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_FALSE(record().Magic_Shop_Buyed[i]);
    EXPECT_EQ(record().Magic_Shop_Numb[i], 1);
    EXPECT_EQ(record().Magic_Shop_Index[i], 1);
  }
  EXPECT_FALSE(shown(n::kBtnMagicShopReset));
  EXPECT_TRUE(shown(n::kMagicShopResetWait));
  EXPECT_EQ(label(n::kLabelMagicShopReset), "02:00:00");
  step(10);
  // About 7190 seconds remain here. A reset that was let through would put the time back to 7200
  // and fail the bound of 7191.
  counter().toreset_magicshop();  // a press while it cools
  EXPECT_LT(left(S::kSlotMagicShopReset), 7200 - 9);
}

TEST_F(ShopCounter, CheckInDayOneBringsMonster106WithoutTheNewMarker) {
  open_lobby();
  // The monster must be unowned, so that the first claim takes the path that grants it at level 5.
  record().Eq_0_Mon_Bool[106] = false;
  counter().Get_Day_7(1);
  EXPECT_TRUE(record().Eq_0_Mon_Bool[106]);
  EXPECT_EQ(record().Eq_0_Mon_Level[106], 5);
  const Draw_Weapon* card = engine.find_first<Draw_Weapon>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->type_, 0);
  EXPECT_EQ(card->eq_index_, 106);
  // Passes both when the card has no marker object and when the marker is switched off.
  EXPECT_FALSE(card->OB_NEW && card->OB_NEW->active_self());

  const int copies = record().Eq_0_Mon_Have[106];
  // The monster is owned by now, so the second claim adds a copy.
  counter().Get_Day_7(1);
  EXPECT_EQ(record().Eq_0_Mon_Have[106], copies + 1);
  EXPECT_EQ(record().Delay_Stream_7Day, 0);
}

TEST_F(ShopCounter, TheCheckInsOtherDaysPayTheirTable) {
  open_lobby();
  struct Case {
    int day;
    int material, count, gems;
  };
  // Day 1 has its own test above. Days 7 and -1 lie outside the week: they pay nothing, yet still
  // set the delay to 0.
  const Case cases[] = {{0, 12, 10, 0}, {2, 0, 0, 300}, {3, 152, 11, 0}, {4, 0, 0, 500},
                        {5, 157, 11, 0}, {6, 15, 10, 0}, {7, 0, 0, 0},   {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    const double material = lobby().Now_Material(c.material);
    const int gems = lobby().Now_Gem();
    // A value other than 0, so the 0 expected below shows that this claim wrote it.
    record().Delay_Stream_7Day = 100;
    counter().Get_Day_7(c.day);
    // Material 0 marks a day without a material, so there is no balance to compare.
    if (c.material != 0) {
      EXPECT_EQ(lobby().Now_Material(c.material), material + c.count);
    }
    EXPECT_EQ(lobby().Now_Gem(), gems + c.gems);
    EXPECT_EQ(record().Delay_Stream_7Day, 0);
  }
}

}  // namespace
}  // namespace rvd::testing
