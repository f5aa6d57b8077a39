// The lobby's potion and egg shop in the game's lobby: the carry limits in its count texts, the row
// that fills to its limit, the ten-potion purchase, the egg paid in gems, the refills for gems and
// for the two offers, the potion choice, and which purchases look at the input gate.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/LobbyRun.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Shop.hpp"
#include "shell/flow/State_Manager.hpp"
#include "shop/potions/Shop_Potion_Manager.hpp"
#include "shop/potions/UI_Btn_Potion_Buy.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

// Plays the potion and egg shop in the full lobby with a hero of sufficient level. Each test sets
// the carrying weight, the purse and the stock in the record, then opens the lobby, whose texts
// and buttons are drawn from them. The weight decides the limit of every kind, and the limits
// decide how many pieces a row buys and which look its button takes. Purchases go through the
// page's buttons or straight to the shop manager, which also reaches actions the page would hide.
// Reloading the record shows what was saved.
class PotionShop : public LobbyRun {
 protected:
  /// A hero who has reached the potion shop's button.
  PotionShop() { reach_level(editor::LV_12_Potion_BTN); }
  /// Strength placed so that the trainer carries 5 x strength + 30.
  void carry(int weight) { record().Staus_Abiliy[0] = (weight - 30) / 5; }
  /// The lobby with the potion shop open on page `page` (0 the potions, 1 the eggs).
  void open_shop(int page = 0) {
    open_lobby();
    // Confirms the weight formula that carry() turns round: for 100 it sets strength (100 - 30) /
    // 5 = 14, and 5 x 14 + 30 = 100. The division drops remainders, so only 30 plus a multiple of
    // 5 comes out exact.
    ASSERT_EQ(DataBaseScript::instance->Get_Total_13_Weight(), 5 * record().Staus_Abiliy[0] + 30);
    click(n::kBtnBot(Lobby_Main::kPagePotionShop));
    // Page 0 is the one that opens by itself, so only another page needs its tab pressed.
    if (page != 0) click(n::group_tab("UI_STATE_12_POTION", page));
  }
  Shop_Potion_Manager& shop() { return *Shop_Potion_Manager::instance; }
  int potion_limit(int kind) { return DataBaseScript::instance->Get_Can_Have_Full_Potion_Number(kind); }
  int egg_limit(int kind) { return DataBaseScript::instance->Get_Can_Have_Full_Egg_Number(kind); }
  // The text of a kind with none in stock, its 0 in red; counts above zero appear in green in the
  // tests below.
  static std::string empty(int limit) { return "[FF0000]0[-] / " + std::to_string(limit); }
  float alpha(std::string_view name) { return colour(name).a; }
};

TEST_F(PotionShop, TheCountTextsShowTheCarryLimitsOfTheWeight) {
  struct Case {
    int weight;
    bool potion;  ///< a potion kind, else an egg kind
    int kind;
    int limit;
  };
  // Limits follow the weight and the kind: potion 0 goes from 13 at weight 40 to 33 at 100, while
  // potion 6 only goes from 1 to 2.
  const Case cases[] = {
      {100, true, 0, 33}, {100, true, 3, 3},  {100, true, 6, 2},  {100, false, 0, 10}, {100, false, 1, 4},
      {100, false, 5, 4}, {40, true, 6, 1},   {40, true, 0, 13},  {120, true, 1, 12},  {120, false, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.weight) + (c.potion ? " potion " : " egg ") + std::to_string(c.kind));
    carry(c.weight);
    // Emptied so that every count reads 0 and only the limit differs between cases.
    record().Potion_Have.assign(record().Potion_Have.size(), 0);
    record().Egg_Have.assign(record().Egg_Have.size(), 0);
    open_lobby();
    EXPECT_EQ(label(n::kLabelTrainerWeight), std::to_string(c.weight));
    // The same text has to appear in two places, the equipment or egg display here and the shop's
    // row on the next line.
    EXPECT_EQ(label(c.potion ? n::kLabelEquipPotionNumber(c.kind) : n::kLabelNowEggs(c.kind)), empty(c.limit));
    EXPECT_EQ(label(c.potion ? n::kLabelPotionHave(c.kind) : n::kLabelEggHave(c.kind)), empty(c.limit));
  }
}

TEST_F(PotionShop, ARowFillsToItsLimitInOnePress) {
  carry(100);
  // Two are held and the limit at weight 100 is 10, so the row offers the missing 8 for 800, and
  // 200 of the 1,000 gold is left.
  record().gold = 1000;
  record().Potion_Have[1] = 2;
  open_shop();
  EXPECT_EQ(label(n::kLabelPotionPrice(1)), "800");
  EXPECT_EQ(label(n::kLabelPotionHave(1)), "[99FF66]2[-] / 10");
  click(n::kBtnBuyPotion(1));
  EXPECT_EQ(lobby().Now_Gold(), 200);
  EXPECT_EQ(record().Potion_Have[1], 10);
  EXPECT_EQ(label(n::kLabelPotionHave(1)), "[99FF66]10[-] / 10");
  EXPECT_FALSE(shown(n::kBtnBuyPotion(1)));  // the limit's look instead
  EXPECT_TRUE(shown(n::kBtnMaxPotion(1)));
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_buy"), 1u);
  // Replaces the record in memory with the stored one, so the two checks after it test the save
  // and not the purchase.
  DataManager::Instance()->LoadData();  // what was stored
  EXPECT_EQ(record().Potion_Have[1], 10);
  EXPECT_EQ(record().gold, 200);
}

TEST_F(PotionShop, ARowAboveItsLimitBuysNothing) {
  // The carrying weight fell: the row's count to the limit is negative, and would pay the player.
  carry(100);
  record().gold = 500;
  // The limit is 3 at this weight, so 5 held gives a difference of -2.
  record().Potion_Have[3] = 5;
  open_shop();
  EXPECT_TRUE(shown(n::kBtnMaxPotion(3)));
  // Tried in two ways, through the row itself and as a purchase of 0 pieces; neither may move the
  // gold or the stock.
  shop().Invens_Potion_Shop_Btns[3]->tobuy_potion();
  shop().tobuy_potion_Numb(3, 0);
  EXPECT_EQ(lobby().Now_Gold(), 500);
  EXPECT_EQ(lobby().Now_Potion(3), 5);
}

TEST_F(PotionShop, TenPotionsArePaidInFullWhenTheLimitCutsThem) {
  carry(100);
  // The whole 10,000 gold is the price of ten. With 1 held and a limit of 3 only two arrive, yet
  // the gold still drops to 0.
  record().gold = 10000;
  record().Potion_Have[3] = 1;
  open_shop();
  shop().tobuy_potion_10x(3);
  EXPECT_EQ(lobby().Now_Gold(), 0);
  EXPECT_EQ(record().Potion_Have[3], 3);
  shop().tobuy_potion(3);  // nothing left to pay with
  EXPECT_EQ(record().Potion_Have[3], 3);
}

TEST_F(PotionShop, AnEggRowPricedInGemsEarnsMileage) {
  carry(100);
  // Exactly the price of one egg. The purchase leaves 0 gems, keeps the gold at 1,000 and earns 10
  // mileage for the 100 gems spent.
  record().gem = 100;
  record().gold = 1000;
  record().Egg_Have[3] = 0;
  open_shop(1);
  EXPECT_EQ(label(n::kLabelEggPrice(3)), "100");
  click(n::kBtnBuyEgg(3));
  EXPECT_EQ(lobby().Now_Gem(), 0);
  EXPECT_EQ(lobby().Now_Gold(), 1000);
  EXPECT_EQ(lobby().Now_Mileage(), 10);
  EXPECT_EQ(record().Egg_Have[3], 1);
  EXPECT_EQ(alpha(n::kBtnBuyEgg(3)), Shop_Potion_Manager::kDimmedAlpha);  // no gems for the next
}

TEST_F(PotionShop, ThePotionsRefillForGemsTakesTheirPriceOnly) {
  carry(100);
  // One gem short of the price of 100, so the first press must change neither the potions nor the
  // gems.
  record().gem = 99;
  record().Potion_Have.assign(record().Potion_Have.size(), 0);
  record().Potion_Have[2] = 30;  // above its limit: stays
  open_shop();
  EXPECT_EQ(label(n::kLabelPricePotionFullCharge), "100");
  EXPECT_EQ(alpha(n::kBtnPotionFullGem), Shop_Potion_Manager::kDimmedAlpha);
  click(n::kBtnPotionFullGem);
  EXPECT_EQ(record().Potion_Have[0], 0);
  EXPECT_EQ(lobby().Now_Gem(), 99);

  // Brings the purse to exactly 100, which must be enough.
  lobby().Plus_Gem(1);
  click(n::kBtnPotionFullGem);
  EXPECT_EQ(lobby().Now_Gem(), 0);
  for (int p = 0; p < Shop_Potion_Manager::kPotionKinds; ++p) {
    SCOPED_TRACE(p);
    // Each kind is set to its limit except kind 2, whose 30 must be neither cut down nor added to.
    EXPECT_EQ(record().Potion_Have[static_cast<std::size_t>(p)], p == 2 ? 30 : potion_limit(p));
  }
  // With nothing left to fill, the refill's button gives way to its finished look.
  EXPECT_FALSE(shown(n::kBtnPotionFullCharge));
  EXPECT_TRUE(shown(n::kBtnPotionFullChargedEnd));
}

TEST_F(PotionShop, TheTwoOffersPayTheirRefillsInTheLobby) {
  carry(100);
  record().Potion_Have.assign(record().Potion_Have.size(), 0);
  record().Egg_Have.assign(record().Egg_Have.size(), 0);
  open_shop();
  click(n::kBtnPotionFullAds);
  for (int p = 0; p < Shop_Potion_Manager::kPotionKinds; ++p) EXPECT_EQ(record().Potion_Have[static_cast<std::size_t>(p)], potion_limit(p));
  // The potions' offer must leave the eggs alone; they have an offer of their own on the other
  // page.
  EXPECT_EQ(record().Egg_Have[0], 0);
  click(n::group_tab("UI_STATE_12_POTION", 1));
  click(n::kBtnEggFullAds);
  EXPECT_EQ(record().Egg_Have[0], egg_limit(0));
  EXPECT_EQ(record().Egg_Have[1], 0);  // the refill is the basic egg's only
  // The lobby's own egg text must follow too: the limit for the basic egg at weight 100 is 10, now
  // reached and shown in green.
  EXPECT_EQ(label(n::kLabelTrainerEgg0Lobby), "[99FF66]10[-] / 10");
}

TEST_F(PotionShop, ThePotionChoiceMarksTheTrainersPotion) {
  open_shop();
  // The choice starts at potion 1, so its row shows the chosen mark in place of the button.
  EXPECT_EQ(record().Equiped_Potion_Trainer, 1);
  EXPECT_FALSE(shown(n::kBtnEquipPotion(1)));
  EXPECT_TRUE(shown(n::kBtnEquipedPotion(1)));
  click(n::kBtnEquipPotion(4));
  EXPECT_EQ(record().Equiped_Potion_Trainer, 4);
  DataManager::Instance()->LoadData();  // what was stored
  EXPECT_EQ(record().Equiped_Potion_Trainer, 4);
  EXPECT_TRUE(shown(n::kBtnEquipPotion(1)));
  EXPECT_FALSE(shown(n::kBtnEquipPotion(4)));
  EXPECT_TRUE(shown(n::kBtnEquipedPotion(4)));
  // The picture has to change in the shop and in the lobby, so both are checked.
  EXPECT_EQ(face(n::kSpriteIconEquipedPotion(0)), "po4");
  EXPECT_EQ(face(n::kSpriteTrainerPotionLobby), "po4");
  EXPECT_EQ(label(n::kLabelNameEquipedPotion(0)), DataBaseScript::instance->Get_String_Potion_Name(4));
}

TEST_F(PotionShop, TheRowPurchasesIgnoreTheInputGateTheRefillsAndTheChoiceDoNot) {
  carry(100);
  // Plenty of gold and gems, so that a purchase that does not happen can only have been stopped by
  // the gate.
  record().gold = 100000;
  record().gem = 1000;
  record().Potion_Have.assign(record().Potion_Have.size(), 0);
  record().Egg_Have.assign(record().Egg_Have.size(), 0);
  open_lobby();
  // Closed once the lobby is open. The cases then call the shop directly, so what is tested is
  // whether each action looks at the gate itself.
  State_Manager::instance->UI_ACTIVE = false;
  struct Case {
    const char* what;
    bool gated;
    std::function<void(Shop_Potion_Manager&)> press;
    std::function<bool()> changed;
  };
  // No gated case checks something an earlier case could have changed: the purchases use potions
  // 0, 1 and 4 and egg 2, the refills are read from potions 5 and 6 and egg 0, and the choice
  // moves from 1 to 3.
  const Case cases[] = {
      {"one potion", false, [](Shop_Potion_Manager& s) { s.tobuy_potion(0); }, [this] { return lobby().Now_Potion(0) > 0; }},
      {"several", false, [](Shop_Potion_Manager& s) { s.tobuy_potion_Numb(1, 2); },
       [this] { return lobby().Now_Potion(1) == 2; }},
      {"ten", false, [](Shop_Potion_Manager& s) { s.tobuy_potion_10x(4); }, [this] { return lobby().Now_Potion(4) > 0; }},
      {"an egg", false, [](Shop_Potion_Manager& s) { s.tobuy_egg(2, true); }, [this] { return lobby().Now_Egg(2) == 1; }},
      {"the potions' refill", true, [](Shop_Potion_Manager& s) { s.tobuy_potion_full_gem(); },
       [this] { return lobby().Now_Potion(6) > 0; }},
      {"the egg's refill", true, [](Shop_Potion_Manager& s) { s.tobuy_egg_full_gem(); },
       [this] { return lobby().Now_Egg(0) > 0; }},
      {"the potions' offer", true, [](Shop_Potion_Manager& s) { s.tobuy_potion_full_ads(); },
       [this] { return lobby().Now_Potion(5) > 0; }},
      {"the egg's offer", true, [](Shop_Potion_Manager& s) { s.tobuy_egg_full_ads(); },
       [this] { return lobby().Now_Egg(0) > 0; }},
      {"the potion choice", true, [](Shop_Potion_Manager& s) { s.toequip_potion(3); },
       [this] { return record().Equiped_Potion_Trainer == 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.press(shop());
    // An action that looks at the gate must have changed nothing, and one that ignores it must
    // have gone through.
    EXPECT_EQ(c.changed(), !c.gated);
  }
}

}  // namespace
}  // namespace rvd::testing
