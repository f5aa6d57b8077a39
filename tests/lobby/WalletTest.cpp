// The lobby wallet: the load and commit against the save record, gem mileage, the potion cap, the
// grants by kind, the power check and its notice, and a commit in a lobby without neighbours.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LobbyScene.hpp"
#include "rules/Numbers.hpp"

namespace rvd::testing {
namespace {

using Wallet = LobbyScene;

TEST_F(Wallet, LoadAndCommitLeaveEveryOtherFieldAsItWas) {
  own_team();
  GameData& d = record();
  d.gem = 321;
  d.gold = 9876543210.0;  // beyond the int range
  d.magic_stone = 12.5;
  d.ruby = 44;
  d.bcoin = 55;
  d.mileage = 66;
  d.exp_stone = 77;
  d.Sp = 3;
  for (int i = 0; i < 10; ++i) {
    d.Potion_Have[static_cast<std::size_t>(i)] = i + 1;
    d.Egg_Have[static_cast<std::size_t>(i)] = 20 + i;
  }
  d.Egg_Have[10] = 99;  // the wallet copies eggs 0..9 only
  for (int i = 0; i < 200; ++i) d.Material_Have[static_cast<std::size_t>(i)] = 1000 + i;
  d.Arena_Point = 1234;
  d.playerLevel = 7;
  d.playerExp = 10;
  d.Power = -1;
  GameData expected = d;

  open_lobby();
  EXPECT_EQ(lobby->GEM, 321);
  EXPECT_EQ(lobby->GOLD, 9876543210.0);
  EXPECT_EQ(lobby->MAGIC_STONE, 12.5);
  EXPECT_EQ(lobby->SP, 3);
  EXPECT_EQ(lobby->Now_Potion(9), 10);
  EXPECT_EQ(lobby->Now_Egg(9), 29);
  EXPECT_EQ(lobby->Now_Material(199), 1199);
  EXPECT_GT(lobby->POWER, 0);
  EXPECT_EQ(record().Power, lobby->POWER);  // written into the record, not yet saved
  EXPECT_FALSE(saved());

  lobby->SAVE_DATA();
  expected.Power = lobby->POWER;
  ASSERT_TRUE(saved());
  const GameData back = stored();
  EXPECT_TRUE(back == expected) << first_difference(back, expected);

  // A committed change lands; egg kind 10 still is what the battle left there.
  lobby->Plus_Egg(3, 5);
  lobby->Minus_Material(199, 199);
  lobby->SAVE_DATA();
  EXPECT_EQ(stored().Egg_Have[3], 28);
  EXPECT_EQ(stored().Material_Have[199], 1000);
  EXPECT_EQ(stored().Egg_Have[10], 99);
  EXPECT_EQ(stored().magic_stone, 12.5);
}

TEST_F(Wallet, EveryTenGemsSpentEarnOneMileage) {
  struct Case {
    int gems;
    double mileage;
  };
  const Case cases[] = {{9, 0}, {10, 1}, {19, 1}, {25, 2}};
  open_lobby();
  // The three ways of spending gems all earn mileage.
  const char* ways[] = {"Minus_Gem", "Minus_Item", "Item_Minus"};
  for (const Case& c : cases) {
    for (const char* way : ways) {
      SCOPED_TRACE(std::string(way) + " " + std::to_string(c.gems));
      lobby->GEM = 100;
      lobby->MILEAGE = 0;
      if (way == ways[0]) lobby->Minus_Gem(c.gems);
      if (way == ways[1]) lobby->Minus_Item(2, 0, c.gems);
      if (way == ways[2]) lobby->Item_Minus(2, c.gems);
      EXPECT_EQ(lobby->GEM, 100 - c.gems);
      EXPECT_EQ(lobby->MILEAGE, c.mileage);
    }
  }
}

TEST_F(Wallet, PotionGrantsStopAtTheCarryingCapacityEggGrantsDoNot) {
  open_lobby();
  // The carrying weight without stats is 30: ten red potions (weight 3), one white (weight 30).
  ASSERT_EQ(db->Get_Can_Have_Full_Potion_Number(0), 10);
  ASSERT_EQ(db->Get_Can_Have_Full_Potion_Number(3), 1);
  lobby->Set_Potion(0, 3);
  lobby->Plus_Potion(0, 25);
  EXPECT_EQ(lobby->Now_Potion(0), 10);
  lobby->Plus_Potion(3, 1);
  lobby->Plus_Potion(3, 1);
  EXPECT_EQ(lobby->Now_Potion(3), 1);
  // The refill operations store what they are given, over the cap too.
  lobby->Set_Potion(0, 50);
  EXPECT_EQ(lobby->Now_Potion(0), 50);
  lobby->Plus_Egg(0, 1000);
  EXPECT_EQ(lobby->Now_Egg(0), 1000);
  // Numbers outside the wallet read 0 and change nothing.
  lobby->Plus_Potion(10, 5);
  lobby->Plus_Material(200, 5);
  EXPECT_EQ(lobby->Now_Potion(10), 0);
  EXPECT_EQ(lobby->Now_Material(200), 0);
  EXPECT_EQ(lobby->Now_Material(-1), 0);
}

TEST_F(Wallet, GrantsByKindShowTheirToastOnlyWhereTheyHaveOne) {
  struct Case {
    int kind;
    const char* toast;  // nullptr: no toast even when asked
  };
  const Case cases[] = {{0, "Material_Full"}, {1, "Gold_Full"}, {2, "Gem_Full"},
                        {3, nullptr},         {4, nullptr},     {5, nullptr}};
  const char* toasts[] = {"Material_Full", "Gold_Full", "Gem_Full"};
  enter_lobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    for (const char* t : toasts)
      if (eng::Obj o = engine.find_by_name(t)) engine.destroy(o);
    const double before = lobby->Now_Item(c.kind, 7);
    lobby->Plus_Item(c.kind, 7, 30, true);
    EXPECT_EQ(lobby->Now_Item(c.kind, 7), c.kind <= 4 ? before + 30 : 0);
    for (const char* t : toasts) {
      const bool this_one = c.toast && std::string(c.toast) == t;
      EXPECT_EQ(shown(t), this_one ? std::optional<std::string>("+30") : std::nullopt) << t;
    }
  }
  EXPECT_EQ(lobby->EXP_STONE, 0);  // kind 5 is not the wallet's by-kind business
  lobby->Plus_Item(0, 7, 30, false);
  EXPECT_EQ(shown("Material_Full"), std::nullopt);
}

TEST_F(Wallet, ThePowerCheckShowsTheNoticeOnlyForAChange) {
  own_team();
  enter_lobby();
  const int loaded = lobby->POWER;
  auto notice = [this](int power, std::string change) {
    return "t397 : " + db->Get_String_Number_Gold(power) + change;
  };

  lobby->SAVE_DATA_POWER_Change();
  EXPECT_EQ(lobby->up_power, 0);
  EXPECT_EQ(lobby->Saved_Power, loaded);
  EXPECT_TRUE(saved());
  engine.run_frames(kPowerNoticeFrames, kFrame);
  EXPECT_EQ(shown("Power_Change"), std::nullopt);

  // A second monster joins the team: the check reports the rise and saves the new power.
  record().Equiped_0_Mon[1] = 2;
  lobby->SAVE_DATA_POWER_Change();
  const int two = lobby->POWER;
  EXPECT_GT(two, loaded);
  EXPECT_EQ(lobby->up_power, two - loaded);
  EXPECT_EQ(stored().Power, two);
  engine.run_frames(kPowerNoticeFrames, kFrame);
  EXPECT_EQ(shown("Power_Change"),
            notice(two, " [99FF66](+" + db->Get_String_Number_Gold(two - loaded) + ")[-]"));

  // A plain commit after a change keeps the old power; the next check reports the whole difference.
  record().Equiped_0_Mon[1] = 0;
  record().Equiped_0_Mon[0] = 0;
  lobby->SAVE_DATA();
  EXPECT_EQ(stored().Power, two);
  lobby->SAVE_DATA_POWER_Change();
  EXPECT_EQ(lobby->POWER, 0);
  EXPECT_EQ(lobby->up_power, -two);
  engine.run_frames(kPowerNoticeFrames, kFrame);
  EXPECT_EQ(shown("Power_Change"), notice(0, " [FF0000](" + db->Get_String_Number_Gold(-two) + ")[-]"));
}

TEST_F(Wallet, CommitsLandInALobbyWithoutNeighbours) {
  open_lobby({.state = false, .unlock = false, .social = false, .hub = false, .bar = false});
  lobby->Plus_Gold(500);
  lobby->Plus_Mon_Soul(3, 4);
  lobby->SAVE_DATA();
  ASSERT_TRUE(saved());
  EXPECT_EQ(stored().gold, 500);
  EXPECT_EQ(stored().Mon_Soul[3], 4);

  lobby->Minus_Gold(200);
  lobby->SAVE_DATA_POWER_Change();
  EXPECT_EQ(stored().gold, 300);
}

TEST_F(Wallet, TheCurrencyBarShowsTheWallet) {
  record().gold = 1234567;
  record().gem = 1500;
  record().Sp = 12;
  record().Material_Have[111] = 7;
  record().Material_Have[151] = 2500;
  record().Material_Have[161] = 3;
  open_lobby();
  EXPECT_EQ(bar->Label_M_Gold->text, "1,234,567");
  EXPECT_EQ(bar->Label_M_Gem->text, "1,500");
  EXPECT_EQ(bar->Label_M_Sp->text, "12");
  EXPECT_EQ(bar->Label_M_111_120[0]->text, "7");
  EXPECT_EQ(bar->Label_M_151_160[0]->text, "2,500");
  EXPECT_EQ(bar->Label_M_151_160[10]->text, "3");  // the eleventh box label is material 161
  EXPECT_EQ(bar->Label_M_Mileage->text, "0");

  lobby->Plus_Gem(500);  // every change redraws the bar
  EXPECT_EQ(bar->Label_M_Gem->text, "2,000");
}

}  // namespace
}  // namespace rvd::testing
