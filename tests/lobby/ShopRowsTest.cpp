// The lobby's shop rows in the game's lobby: the tier rows of level passes 3 and 4 (their title,
// their rewards in the item cells, the row of a pass that has no ladder) and the magic shop's
// goods (the soul-piece and material looks, the price, the dimmed face of a good the wallet cannot
// pay, the bought look until a reset).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "collection/views/UI_EQ.hpp"
#include "data/tables/DataTableManager.hpp"
#include "lobby/rows/Btn_Lvpacks_Pass.hpp"
#include "lobby/rows/Btn_Shop_MagicShop2.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/RuleInputs.hpp"
#include "scenes/LobbyRun.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_ShopPacks.hpp"
#include "shop/counter/Shop_Script.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

class ShopRows : public LobbyRun {
 protected:
  /// A hero who has reached the shop's button and its magic-shop tab.
  ShopRows() { reach_level(editor::Tap_MagicShop); }
  Shop_Script& counter() { return *Shop_Script::instance; }
  Btn_Lvpacks_Pass& pass_row(int pass, int tier) {
    return *(pass == 3 ? counter().Invens_Goalpack_3 : counter().Invens_Goalpack_4).at(static_cast<std::size_t>(tier));
  }
  /// The item cell's "no." text.
  static std::string number_of(const eng::Ref<ItemCell>& cell) { return dynamic_cast<UI_EQ&>(*cell).Label_no->text; }
  /// The shop's magic-shop tab.
  void open_magic_shop() {
    click(n::kBtnBot(Lobby_Main::kPageShop));
    click(n::group_tab("UI_STATE_4_SHOP", 3));
  }
  /// Adds good `key` to the magic shop's table and puts it on the row of good `row`.
  Btn_Shop_MagicShop2& good_on_row(int row, int key, std::array<int, 6> good) {
    RefMagicshop r;
    r.MS_ITEM_TYPE = good[0];
    r.MS_ITEM_INDEX = good[1];
    r.MS_ITEM_NUMB = good[2];
    r.MS_BUY_TYPE = good[3];
    r.MS_BUY_INDEX = good[4];
    r.MS_BUY_PRICE = good[5];
    EXPECT_TRUE(engine.find_first<DataTableManager>()->refMagicshop.add(key, r));
    Btn_Shop_MagicShop2& shop_row = *counter().UI_BTNS_MAGICSHOPS.at(static_cast<std::size_t>(row - 1));
    shop_row.Numb = key;
    shop_row.SetUI();
    return shop_row;
  }
  float face_alpha(const std::string& name) { return object(name)->find<eng::ui::Sprite>()->color.a; }
};

TEST_F(ShopRows, APassRowShowsItsLevelAndBothRewards) {
  open_lobby();
  const DataBaseScript& db = *DataBaseScript::instance;
  for (const int pass : {3, 4}) {
    for (const int tier : {0, 9}) {
      SCOPED_TRACE("pass " + std::to_string(pass) + " tier " + std::to_string(tier));
      Btn_Lvpacks_Pass& row = pass_row(pass, tier);
      row.SetUI();
      const int level = (pass == 3 ? editor::GOAL_LV_3 : editor::GOAL_LV_4)[static_cast<std::size_t>(tier)];
      // Plain text: the level in brackets opens no colour.
      EXPECT_EQ(row.Label_Name->text, "[Lv." + std::to_string(level) + "] " + rule_text(Btn_Lvpacks_Pass::kTitleText));
      const std::array<int, 3> paid = db.Get_LVPACK_GET_ITEM_One(pass, tier, false);
      EXPECT_EQ(number_of(row.Item_Buy), "no." + std::to_string(paid[1]));
      EXPECT_EQ(dynamic_cast<UI_EQ&>(*row.Item_Buy).Label_Numb->text, std::to_string(paid[2]));
    }
  }
}

TEST_F(ShopRows, ARowOfAnotherPassShowsTheDefaultRewardsNeedsNoLevelAndClaimsNothing) {
  record().playerLevel = 0;
  open_lobby();
  Btn_Lvpacks_Pass& row = pass_row(3, 0);
  row.Lvpack_Numb = 5;
  row.SetUI();
  EXPECT_EQ(row.Label_Name->text, "[Lv.0] " + rule_text(Btn_Lvpacks_Pass::kTitleText));
  EXPECT_TRUE(row.can_get());
  EXPECT_EQ(number_of(row.Item_Free), "no.1");
  EXPECT_EQ(dynamic_cast<UI_EQ&>(*row.Item_Free).Label_Numb->text, "1");
  for (const auto& face : row.Sprite_Btn_Get) EXPECT_FLOAT_EQ(face->color.a, 1.0f);
  const GameData before = record();
  row.get_reward_goalpack();
  row.get_reward_goalpack_free();
  EXPECT_TRUE(record() == before);
}

TEST_F(ShopRows, AGoodTheWalletCannotPayIsDimmedAndBuysNothing) {
  record().gem = 999;
  open_lobby();
  open_magic_shop();
  good_on_row(1, 90, {0, 152, 1, 2, 0, 1000});
  EXPECT_FLOAT_EQ(face_alpha(n::kBtnMagicShopBuy(1)), Btn_Shop_MagicShop2::kDimmedAlpha);
  EXPECT_EQ(label(n::kLabelMagicShopPrice(1)), "1,000");
  const double boxes = lobby().Now_Material(152);
  EXPECT_TRUE(try_click(n::kBtnMagicShopBuy(1)));
  EXPECT_EQ(lobby().Now_Gem(), 999);
  EXPECT_EQ(lobby().Now_Material(152), boxes);
  EXPECT_FALSE(record().Oneday_Shop_Buyed[90]);
  EXPECT_TRUE(shown(n::kBtnMagicShopBuy(1)));
}

TEST_F(ShopRows, ASoulGoodShowsItsMonsterAndRarityBadge) {
  open_lobby();
  open_magic_shop();
  Btn_Shop_MagicShop2& row = good_on_row(2, 91, {1, 12, 10, 4, 0, 2000});
  EXPECT_EQ(label(n::kLabelMagicShopNo(2)), "no.12");
  EXPECT_EQ(row.Sprite_Item_Soul->sprite_name,
            "Icon_Soul_" + std::to_string(DataBaseScript_QEL::instance->Get_Rare_by_mon_index(12)));
  EXPECT_EQ(row.Sprite_Item_Icon[1]->sprite_name, "mm_12");
  EXPECT_TRUE(shown(n::kSpriteMagicShopMonster(2)));
  EXPECT_FALSE(shown(n::kSpriteMagicShopMaterial(2)));
  EXPECT_EQ(label(n::kLabelMagicShopNumb(2)), "x10");
}

TEST_F(ShopRows, ABoughtGoodShowsItsBoughtLookUntilTheShopIsReset) {
  record().gem = 5000;
  open_lobby();
  open_magic_shop();
  good_on_row(3, 92, {0, 153, 2, 2, 0, 100});
  ASSERT_FLOAT_EQ(face_alpha(n::kBtnMagicShopBuy(3)), 1.0f);
  EXPECT_EQ(label(n::kLabelMagicShopNo(3)), "");
  const double boxes = lobby().Now_Material(153);
  click(n::kBtnMagicShopBuy(3));
  EXPECT_EQ(lobby().Now_Material(153), boxes + 2);
  EXPECT_EQ(lobby().Now_Gem(), 4900);
  EXPECT_FALSE(shown(n::kBtnMagicShopBuy(3)));
  EXPECT_TRUE(shown(n::kMagicShopBought(3)));
  counter().toreset_magicshop();
  EXPECT_TRUE(shown(n::kBtnMagicShopBuy(3)));
  EXPECT_FALSE(shown(n::kMagicShopBought(3)));
}

}  // namespace
}  // namespace rvd::testing
