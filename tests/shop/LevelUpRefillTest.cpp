// A hero's level-up in the lobby refills the potions and the basic egg through the potion shop, in
// the level-up's own commit, and the shop redraws from what that commit stored.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "lobby/LobbyScene.hpp"
#include "shop/potions/Shop_Potion_Manager.hpp"

namespace rvd::testing {
namespace {

using LevelUpRefill = LobbyScene;

TEST_F(LevelUpRefill, ALevelUpFillsThePotionsAndTheBasicEggToTheirLimits) {
  record().playerLevel = 0;
  record().playerExp = DataBaseScript::Need_Exp(0);
  record().Staus_Abiliy[0] = 7;  // carries 65
  record().Potion_Have.assign(record().Potion_Have.size(), 0);
  record().Potion_Have[2] = 9;  // above its limit of 4: stays
  record().Egg_Have.assign(record().Egg_Have.size(), 0);
  before_lobby = [](eng::SceneBuilder& b) {
    Shop_Potion_Manager& shop = b.add<Shop_Potion_Manager>(b.object("potion_shop"));
    for (int p = 0; p < Shop_Potion_Manager::kPotionKinds; ++p)
      shop.Label_Equip_Potion_Number.push_back(&b.add<eng::ui::Label>(b.object("potion_count")));
  };
  enter_lobby();
  ASSERT_EQ(record().playerLevel, 1);
  ASSERT_EQ(db->Get_Total_13_Weight(), 65);
  const GameData s = stored();  // the level-up's commit
  for (int p = 0; p < Shop_Potion_Manager::kPotionKinds; ++p) {
    SCOPED_TRACE(p);
    const int want = p == 2 ? 9 : db->Get_Can_Have_Full_Potion_Number(p);
    EXPECT_EQ(s.Potion_Have[static_cast<std::size_t>(p)], want);
    EXPECT_EQ(Shop_Potion_Manager::instance->Label_Equip_Potion_Number[static_cast<std::size_t>(p)]->text,
              "[99FF66]" + std::to_string(want) + "[-] / " + std::to_string(db->Get_Can_Have_Full_Potion_Number(p)));
  }
  EXPECT_EQ(s.Potion_Have[7], 0);  // kinds past the shop's are not potions it sells
  EXPECT_EQ(s.Egg_Have[0], db->Get_Can_Have_Full_Egg_Number(0));
  EXPECT_EQ(s.Egg_Have[1], 0);
}

TEST_F(LevelUpRefill, AnEntryWithoutALevelUpRefillsNothing) {
  record().playerExp = 0;
  record().Potion_Have.assign(record().Potion_Have.size(), 0);
  before_lobby = [](eng::SceneBuilder& b) { b.add<Shop_Potion_Manager>(b.object("potion_shop")); };
  enter_lobby();
  EXPECT_EQ(lobby->Now_Potion(0), 0);
  EXPECT_FALSE(saved());
}

}  // namespace
}  // namespace rvd::testing
